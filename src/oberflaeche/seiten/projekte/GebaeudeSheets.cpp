#include "oberflaeche/seiten/projekte/GebaeudeSheets.h"

#include "logik/projektseiten/GebaeudeAnlage.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/seiten/projekte/AnlageSheet.h"
#include "provider/projekte/EtageDuplizieren.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/StrukturOperationen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// the colours the plan draws these outlines in
constexpr QRgb grundstueckFarbe = 0xFF2ECC71;
constexpr QRgb gebaeudeFarbe = 0xFF00838F;
constexpr QRgb etageFarbe = 0xFF00ACC1;

void oeffne(AnlageSheet *sheet, std::shared_ptr<QString> neueId, gebaeudesheets::Angelegt angelegt)
{
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(sheet, &QDialog::accepted, sheet, [neueId, angelegt] {
        if (angelegt && !neueId->isEmpty())
            angelegt(*neueId);
    });
    sheet->open();
}

AnlageSheet::Feld bezeichnungsFeld(const QString &hinweis = {})
{
    return {u"anlageBezeichnung"_s, u"Bezeichnung *"_s, hinweis, {}, true, false, {}};
}

} // namespace

namespace gebaeudesheets {

void grundstueckAnlegen(QWidget *eltern,
                        ProjektOperationen &operationen,
                        const QString &projektId,
                        Angelegt angelegt)
{
    auto neueId = std::make_shared<QString>();
    auto *sheet = new AnlageSheet(
        {u"grundstueckAnlegenSheet"_s,
         u"Gelände / Liegenschaft"_s,
         u"terrain"_s,
         grundstueckFarbe,
         {bezeichnungsFeld(),
          {u"anlageBeschreibung"_s, u"Beschreibung (optional)"_s, {}, {}, false, false, {}}},
         u"Anlegen"_s},
        [&operationen, projektId, neueId](
            const QStringList &t) -> std::optional<QFuture<Aenderung>> {
            const auto g = projektseiten::neuesGrundstueck(t.value(0), t.value(1), projektId);
            if (!g)
                return std::nullopt;
            *neueId = g->id;
            return StrukturOperationen(operationen).grundstueckHinzufuegen(projektId, *g);
        },
        eltern);
    oeffne(sheet, neueId, std::move(angelegt));
}

void gebaeudeAnlegen(QWidget *eltern,
                     ProjektOperationen &operationen,
                     const projekte::KnotenPfad &grundstueck,
                     Angelegt angelegt)
{
    auto neueId = std::make_shared<QString>();
    auto *typ = new QComboBox;
    typ->setObjectName(u"anlageNutzungstyp"_s);
    typ->addItem(u"— nicht festgelegt —"_s, -1);
    const std::pair<GebaeudeNutzungstyp, QString> typen[] = {
        {GebaeudeNutzungstyp::efh, u"Einfamilienhaus (EFH)"_s},
        {GebaeudeNutzungstyp::mfhWohnung, u"Mehrfamilienhaus / Wohnung"_s},
        {GebaeudeNutzungstyp::buero, u"Büro"_s},
        {GebaeudeNutzungstyp::gewerbe, u"Gewerbe / Einzelhandel"_s},
        {GebaeudeNutzungstyp::industrie, u"Industrie / Produktion"_s},
        {GebaeudeNutzungstyp::sonderbau, u"Sonderbau"_s},
    };
    for (const auto &[wert, text] : typen)
        typ->addItem(text, int(wert));
    auto *sheet = new AnlageSheet(
        {u"gebaeudeAnlegenSheet"_s,
         u"Gebäude"_s,
         u"apartment"_s,
         gebaeudeFarbe,
         {bezeichnungsFeld(),
          {u"anlageBaujahr"_s, u"Baujahr (optional)"_s, {}, {}, false, true, {}}},
         u"Anlegen"_s},
        [&operationen, grundstueck, neueId, typ](
            const QStringList &t) -> std::optional<QFuture<Aenderung>> {
            const int gewaehlt = typ->currentData().toInt();
            const std::optional<GebaeudeNutzungstyp> nutzung =
                gewaehlt < 0 ? std::nullopt : std::optional(GebaeudeNutzungstyp(gewaehlt));
            const auto b = projektseiten::neuesGebaeude(
                t.value(0), nutzung, t.value(1), grundstueck.grundstueckId.value_or(QString()));
            if (!b)
                return std::nullopt;
            *neueId = b->id;
            return StrukturOperationen(operationen).gebaeudeHinzufuegen(grundstueck, *b);
        },
        eltern);
    typ->setParent(sheet);
    // labelled like the text fields above it
    auto *typLabel = new QLabel(u"Nutzungstyp"_s, sheet);
    typLabel->setProperty("feldLabel", true);
    sheet->zusatz()->addWidget(typLabel);
    sheet->zusatz()->addWidget(typ);
    oeffne(sheet, neueId, std::move(angelegt));
}

void etageAnlegen(QWidget *eltern,
                  ProjektOperationen &operationen,
                  const projekte::KnotenPfad &gebaeude,
                  Angelegt angelegt)
{
    auto neueId = std::make_shared<QString>();
    auto *sheet = new AnlageSheet(
        {u"etageAnlegenSheet"_s,
         u"Etage / Geschoss"_s,
         u"layers"_s,
         etageFarbe,
         {bezeichnungsFeld(u"z. B. Erdgeschoss, 1. OG"_s),
          {u"anlageDeckenhoehe"_s, u"Deckenhöhe (m)"_s, {}, u"2.80"_s, false, true, u"m"_s},
          {u"anlageEtagenNummer"_s, u"Etagen-Nr."_s, {}, u"0"_s, false, true, {}}},
         u"Anlegen"_s},
        [&operationen, gebaeude, neueId](
            const QStringList &t) -> std::optional<QFuture<Aenderung>> {
            const auto e = projektseiten::neueEtage(
                t.value(0), t.value(1), t.value(2), gebaeude.gebaeudeId.value_or(QString()));
            if (!e)
                return std::nullopt;
            *neueId = e->id;
            return StrukturOperationen(operationen).etageHinzufuegen(gebaeude, *e);
        },
        eltern);
    oeffne(sheet, neueId, std::move(angelegt));
}

void etageDuplizieren(QWidget *eltern,
                      ProjektOperationen &operationen,
                      const projekte::KnotenPfad &etage,
                      Angelegt angelegt)
{
    const EtageModel *quelle = projekte::findeEtage(operationen.projekte(), etage);
    if (!quelle)
        return;
    const bool hatRaeume = !quelle->raeume.isEmpty();
    auto neueId = std::make_shared<QString>();
    auto auswahl = std::make_shared<projektseiten::KopieAuswahl>();
    auto *sheet = new AnlageSheet(
        {u"etageDuplizierenSheet"_s,
         u"Etage duplizieren"_s,
         u"content_copy"_s,
         etageFarbe,
         {{u"kopieName"_s,
           u"Name der neuen Etage"_s,
           {},
           projektseiten::etagenKopieName(quelle->bezeichnung),
           true,
           false,
           {}}},
         u"Duplizieren"_s},
        [&operationen, etage, neueId, auswahl](
            const QStringList &t) -> std::optional<QFuture<Aenderung>> {
            const QString name = t.value(0).trimmed();
            if (name.isEmpty())
                return std::nullopt;
            EtageDuplizierOptionen optionen;
            optionen.bezeichnung = name;
            optionen.raeume = auswahl->raeume;
            optionen.leuchten = auswahl->raeume && auswahl->leuchten;
            optionen.oeffnungen = auswahl->raeume && auswahl->oeffnungen;
            return StrukturOperationen(operationen)
                .etageDuplizieren(etage, optionen)
                .then([neueId](const EtagenKopie &k) {
                    if (k.etage)
                        *neueId = k.etage->id;
                    return k.aenderung;
                });
        },
        eltern);
    if (hatRaeume) {
        QVBoxLayout *zusatz = sheet->zusatz();
        zusatz->addWidget(design::text(u"Was soll kopiert werden?"_s, TextStil::hinweis, sheet));
        const auto zeile = [&](const QString &name, const QString &titel, const QString &unter) {
            auto *box = new QCheckBox(titel, sheet);
            box->setObjectName(name);
            zusatz->addWidget(box);
            if (!unter.isEmpty())
                zusatz->addWidget(design::text(unter, TextStil::klein, sheet));
            return box;
        };
        QCheckBox *pflicht = zeile(u"kopieEtage"_s, u"Etage (Pflicht)"_s, {});
        pflicht->setChecked(true);
        pflicht->setEnabled(false);
        QCheckBox *raeume =
            zeile(u"kopieRaeume"_s, u"Räume"_s, u"Raum-Stammdaten ohne Berechnungsergebnisse"_s);
        QCheckBox *leuchten =
            zeile(u"kopieLeuchten"_s, u"Leuchten"_s, u"Leuchten-Instanzen aus den Räumen"_s);
        QCheckBox *oeffnungen = zeile(u"kopieOeffnungen"_s,
                                      u"Türen / Fenster / Durchbrüche"_s,
                                      u"Wandöffnungen aus den Räumen mitkopieren"_s);
        const auto zeigen = [=] {
            const QSignalBlocker a(raeume);
            const QSignalBlocker b(leuchten);
            const QSignalBlocker c(oeffnungen);
            raeume->setChecked(auswahl->raeume);
            leuchten->setChecked(auswahl->leuchten);
            oeffnungen->setChecked(auswahl->oeffnungen);
            leuchten->setEnabled(auswahl->raeume);
            oeffnungen->setEnabled(auswahl->raeume);
        };
        zeigen();
        QObject::connect(raeume, &QCheckBox::toggled, sheet, [=](bool an) {
            *auswahl = projektseiten::kopieRaeumeSetzen(*auswahl, an);
            zeigen();
        });
        QObject::connect(
            leuchten, &QCheckBox::toggled, sheet, [=](bool an) { auswahl->leuchten = an; });
        QObject::connect(
            oeffnungen, &QCheckBox::toggled, sheet, [=](bool an) { auswahl->oeffnungen = an; });
    }
    oeffne(sheet, neueId, std::move(angelegt));
}

} // namespace gebaeudesheets
