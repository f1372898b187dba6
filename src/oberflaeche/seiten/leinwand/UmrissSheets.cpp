#include "oberflaeche/seiten/leinwand/UmrissSheets.h"

#include "kern/Id.h"
#include "kern/Zahl.h"
#include "logik/normen/DinNormenDaten.h"
#include "logik/projektseiten/GebaeudeAnlage.h"
#include "models/normen/NormBereich.h"
#include "oberflaeche/seiten/projekte/AnlageSheet.h"
#include "oberflaeche/seiten/projekte/ArbeitsplatzSheet.h"

#include <QFuture>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// the colours the plan draws these outlines in
constexpr QRgb grundstueckFarbe = 0xFF2ECC71;
constexpr QRgb gebaeudeFarbe = 0xFF00838F;
constexpr QRgb zonenFarbe = 0xFFE74C3C;
constexpr double standardHoeheM = 2.8;
// above every maintained illuminance the norm table asks for
constexpr double emSollMaxLx = 10000;

QString flaecheText(double flaecheM2)
{
    return u"Gezeichnete Fläche: %1 m²"_s.arg(zahl::anzeige(flaecheM2, 1));
}

// Nothing is stored by the sheet itself: a valid entry confirms at once.
std::optional<QFuture<Aenderung>> sofort()
{
    return QtFuture::makeReadyFuture(Aenderung {});
}

// Answers once: the value kept by the confirm, none on every other close.
template <typename T>
void oeffne(AnlageSheet *sheet,
            std::shared_ptr<std::optional<T>> wert,
            std::function<void(std::optional<T>)> antwort)
{
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(sheet, &QDialog::finished, sheet, [wert, antwort](int ergebnis) {
        if (antwort)
            antwort(ergebnis == QDialog::Accepted ? *wert : std::nullopt);
    });
    sheet->open();
}

void flaecheZeigen(AnlageSheet *sheet, double flaecheM2)
{
    auto *text = new QLabel(flaecheText(flaecheM2), sheet);
    text->setObjectName(u"umrissFlaeche"_s);
    text->setProperty("feldLabel", true);
    sheet->zusatz()->addWidget(text);
}

AnlageSheet::Feld bezeichnungsFeld(const QString &text = {})
{
    return {u"anlageBezeichnung"_s, u"Bezeichnung *"_s, {}, text, true, false, {}, {}};
}

} // namespace

namespace umrisssheets {

void grundstueck(QWidget *eltern,
                 double flaecheM2,
                 std::function<void(std::optional<GrundstueckModel>)> antwort)
{
    auto wert = std::make_shared<std::optional<GrundstueckModel>>();
    auto *sheet = new AnlageSheet(
        {u"grundstueckZeichnenSheet"_s,
         u"Gelände / Liegenschaft"_s,
         u"terrain"_s,
         grundstueckFarbe,
         {bezeichnungsFeld(),
          {u"anlageBeschreibung"_s, u"Beschreibung (optional)"_s, {}, {}, false, false, {}, {}}},
         u"Anlegen"_s},
        [wert](const QStringList &t) -> std::optional<QFuture<Aenderung>> {
            *wert = projektseiten::neuesGrundstueck(t.value(0), t.value(1), {});
            return *wert ? sofort() : std::nullopt;
        },
        eltern);
    flaecheZeigen(sheet, flaecheM2);
    oeffne(sheet, wert, std::move(antwort));
}

void gebaeude(QWidget *eltern,
              double flaecheM2,
              std::function<void(std::optional<PlanBedienung::GebaeudeAntwort>)> antwort)
{
    auto wert = std::make_shared<std::optional<PlanBedienung::GebaeudeAntwort>>();
    auto *sheet = new AnlageSheet(
        {u"gebaeudeZeichnenSheet"_s,
         u"Gebäude"_s,
         u"apartment"_s,
         gebaeudeFarbe,
         {bezeichnungsFeld(),
          {u"anlageDeckenhoehe"_s,
           u"Deckenhöhe Erdgeschoss (m)"_s,
           {},
           u"2,80"_s,
           false,
           true,
           u"m"_s,
           projektseiten::deckenhoeheBereich()}},
         u"Anlegen"_s},
        [wert](const QStringList &t) -> std::optional<QFuture<Aenderung>> {
            const auto b = projektseiten::neuesGebaeude(t.value(0), std::nullopt, {}, {});
            if (!b)
                return std::nullopt;
            // an empty height takes the usual storey; the field refuses any other outside
            const std::optional<double> h = zahl::lese(t.value(1));
            *wert = PlanBedienung::GebaeudeAntwort {*b, h && *h > 0 ? *h : standardHoeheM};
            return sofort();
        },
        eltern);
    flaecheZeigen(sheet, flaecheM2);
    oeffne(sheet, wert, std::move(antwort));
}

void zone(QWidget *eltern,
          const std::optional<RaumModel> &raum,
          double flaecheM2,
          std::function<void(std::optional<ZonenModel>)> antwort)
{
    auto wert = std::make_shared<std::optional<ZonenModel>>();
    ZonenModel vorlage;
    if (raum) {
        vorlage.parameter.hoeheM = raum->deckenhoehe > 0 ? raum->deckenhoehe : standardHoeheM;
        vorlage.parameter.wartungsfaktor = raum->wartungsfaktor;
        vorlage.parameter.reflexionDecke = raum->reflexionsgradDecke;
        vorlage.parameter.reflexionWaende = raum->reflexionsgradWand;
        vorlage.parameter.reflexionBoden = raum->reflexionsgradBoden;
        vorlage.normBereich = raum->normBereich;
        if (const auto ziel = DinNormenDaten::emSollFuer(raum->normBereich))
            vorlage.emSoll = static_cast<int>(*ziel);
    }
    auto *sheet = new AnlageSheet(
        {u"zoneZeichnenSheet"_s,
         u"Berechnungszone"_s,
         u"grid_view"_s,
         zonenFarbe,
         {bezeichnungsFeld(u"Zone"_s),
          {u"zoneEmSoll"_s,
           u"Wartungswert Ē (lx)"_s,
           {},
           QString::number(vorlage.emSoll),
           true,
           true,
           u"lx"_s,
           zahl::Bereich {u"Wartungswert"_s, 1, emSollMaxLx, u"lx"_s, 0, {}}},
          {u"zoneNutzebene"_s,
           u"Nutzebene (m)"_s,
           {},
           zahl::anzeige(vorlage.parameter.nutzebeneM, 2),
           false,
           true,
           u"m"_s,
           zahl::Bereich {u"Nutzebene"_s,
                          0,
                          vorlage.parameter.hoeheM > 0 ? vorlage.parameter.hoeheM : standardHoeheM,
                          u"m"_s,
                          2,
                          u"bis zur Raumhöhe"_s}}},
         u"Anlegen"_s},
        [wert, vorlage](const QStringList &t) -> std::optional<QFuture<Aenderung>> {
            const std::optional<double> em = zahl::lese(t.value(1));
            const std::optional<double> ebene = zahl::lese(t.value(2));
            if (t.value(0).trimmed().isEmpty() || !em || *em <= 0)
                return std::nullopt;
            ZonenModel z = vorlage;
            z.id = ids::uuid();
            z.name = t.value(0).trimmed();
            z.emSoll = static_cast<int>(std::lround(*em));
            if (ebene && *ebene >= 0)
                z.parameter.nutzebeneM = *ebene;
            *wert = z;
            return sofort();
        },
        eltern);
    flaecheZeigen(sheet, flaecheM2);
    oeffne(sheet, wert, std::move(antwort));
}

void arbeitsplatz(QWidget *eltern,
                  std::function<void(std::optional<PlanBedienung::ArbeitsplatzAntwort>)> antwort)
{
    auto *sheet = new ArbeitsplatzSheet(
        [antwort = std::move(antwort)](std::optional<ArbeitsplatzConfig> c) {
            if (!antwort)
                return;
            if (!c) {
                antwort(std::nullopt);
                return;
            }
            const NormAufgabe &a = c->norm.aufgabe;
            PlanBedienung::ArbeitsplatzAntwort w;
            w.norm = {c->norm.bereich.bezeichnung,
                      a.bezeichnung,
                      static_cast<int>(a.emSoll),
                      static_cast<int>(a.emUmgebung),
                      static_cast<int>(a.emHintergrund),
                      static_cast<int>(a.ugrMax),
                      a.uoMin};
            w.nutzebeneM = c->nutzebeneM;
            w.label = c->bezeichnung;
            antwort(w);
        },
        eltern);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

} // namespace umrisssheets
