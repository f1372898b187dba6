#include "oberflaeche/seiten/projekte/ProjektExport.h"

#include "kern/DateiName.h"
#include "kern/Fehler.h"
#include "logik/austausch/DxfExport.h"
#include "logik/austausch/IfcExport.h"
#include "logik/austausch/ProjektMappe.h"
#include "logik/austausch/ZipSchreiber.h"
#include "logik/projektseiten/ProjektSeitenTexte.h"
#include "logik/stueckliste/StuecklisteCsv.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "plattform/BelegAblage.h"

#include <QHash>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace projektexport {

namespace {

struct ArtZeile
{
    ExportArt art;
    QString endung;
    QString dialogTitel;
    // names the kind of export in a failure, once, ahead of the error's own text
    QString fehlerPraefix;
};

const ArtZeile &zeile(ExportArt art)
{
    static const ArtZeile zeilen[] = {
        {ExportArt::projektDatei,
         u".qvz"_s,
         u"Export speichern"_s,
         u"JSON-Export fehlgeschlagen: "_s},
        {ExportArt::projektMappe,
         u".zip"_s,
         u"Projektmappe speichern"_s,
         u"Projektmappe fehlgeschlagen: "_s},
        {ExportArt::dxf, u".dxf"_s, u"Export speichern"_s, u"DXF-Export fehlgeschlagen: "_s},
        {ExportArt::ifc, u".ifc"_s, u"Export speichern"_s, u"IFC-Export fehlgeschlagen: "_s},
        {ExportArt::bestellliste,
         u".csv"_s,
         u"Bestellliste speichern"_s,
         u"Fehler beim Erstellen: "_s},
    };
    for (const auto &z : zeilen)
        if (z.art == art)
            return z;
    return zeilen[0];
}

// The file's bytes and what of the project it could not hold.
struct Gebaut
{
    QByteArray daten;
    QStringList hinweise;
};

Gebaut baue(ExportArt art,
            const ProjektModel &projekt,
            const QList<LeuchteModel> &leuchten,
            const QHash<QString, QByteArray> &ldtDateien,
            const QDateTime &jetzt)
{
    switch (art) {
    case ExportArt::projektDatei:
        return {austausch::projektDatei(projekt, leuchten, jetzt), {}};
    case ExportArt::projektMappe:
        return {austausch::schreibeZip(
                    austausch::projektMappe(projekt, leuchten, jetzt, ldtDateien), jetzt),
                {}};
    case ExportArt::ifc: {
        QHash<QString, LeuchteModel> nachId;
        for (const auto &l : leuchten)
            nachId.insert(l.id, l);
        ifc::IfcDatei datei = ifc::schreibeIfc(
            projekt, nachId, {jetzt, [](int grenze) {
                                  return int(QRandomGenerator::system()->bounded(grenze));
                              }});
        return {std::move(datei.text), std::move(datei.hinweise)};
    }
    case ExportArt::dxf: {
        QHash<QString, LeuchteModel> nachId;
        for (const auto &l : leuchten)
            nachId.insert(l.id, l);
        return {dxf::erstelleDxf(projekt, nachId, jetzt.date()), {}};
    }
    case ExportArt::bestellliste:
        return {stueckliste::erstelleGrosshandelCsv(projekt, leuchten).toUtf8(), {}};
    }
    throw Fehler(u"Unbekanntes Exportformat"_s);
}

void schreibe(const QString &pfad, const QByteArray &daten)
{
    // owner-only, as the project's other papers: it names the customer and his building
    if (const QString fehler = belegablage::schreibe(pfad, daten).fehler; !fehler.isEmpty())
        throw Fehler(u"Schreiben fehlgeschlagen: "_s + fehler);
}

} // namespace

QString dateiName(ExportArt art, const QString &projektName, const QDate &tag)
{
    if (art == ExportArt::bestellliste)
        return projektseiten::bestelllistenDateiname(projektName);
    return dateiname::fuerExport(projektName, tag, zeile(art).endung);
}

void exportiere(QWidget *eltern,
                DateiWahl &dateiWahl,
                const QDateTime &jetzt,
                ExportArt art,
                const ProjektModel &projekt,
                const QList<LeuchteModel> &leuchten,
                const QHash<QString, QByteArray> &ldtDateien,
                std::function<void(const ExportErgebnis &)> fertig)
{
    const ArtZeile &z = zeile(art);
    dateiWahl.speichern(
        eltern,
        z.dialogTitel,
        dateiName(art, projekt.name, jetzt.date()),
        [art, z, projekt, leuchten, ldtDateien, jetzt, fertig](const std::optional<QString> &pfad) {
            // A dismissed dialog of the project folder cancels too: writing into the documents
            // folder unasked would leave a file the user said no to.
            if (!pfad || pfad->isEmpty()) {
                fertig(ExportErgebnis::abgebrochen());
                return;
            }
            try {
                const Gebaut gebaut = baue(art, projekt, leuchten, ldtDateien, jetzt);
                schreibe(*pfad, gebaut.daten);
                fertig(ExportErgebnis::geschrieben(*pfad, gebaut.hinweise));
            } catch (const std::exception &e) {
                fertig(ExportErgebnis::fehlgeschlagen(z.fehlerPraefix + fehlerText(e)));
            }
        });
}

void exportiereNacheinander(QWidget *eltern,
                            DateiWahl &dateiWahl,
                            const QDateTime &jetzt,
                            const QList<ProjektModel> &projekte,
                            const QList<LeuchteModel> &leuchten,
                            std::function<void(int, const std::optional<QString> &)> fertig)
{
    struct Lauf
    {
        QList<ProjektModel> offen;
        int erfolge = 0;
        std::optional<QString> fehler;
    };
    auto lauf = std::make_shared<Lauf>(Lauf {projekte, 0, {}});
    QPointer<QWidget> e(eltern);
    auto naechstes = std::make_shared<std::function<void()>>();
    // The step holds itself only through a weak handle, so the run ends without a cycle.
    std::weak_ptr<std::function<void()>> schwach = naechstes;
    *naechstes = [lauf, e, &dateiWahl, jetzt, leuchten, fertig, schwach] {
        if (lauf->offen.isEmpty() || !e) {
            fertig(lauf->erfolge, lauf->fehler);
            return;
        }
        const ProjektModel p = lauf->offen.takeFirst();
        auto weiter = schwach.lock();
        exportiere(e,
                   dateiWahl,
                   jetzt,
                   ExportArt::projektDatei,
                   p,
                   leuchten,
                   {},
                   [lauf, weiter](const ExportErgebnis &ergebnis) {
                       if (ergebnis.erfolg)
                           ++lauf->erfolge;
                       else
                           lauf->fehler = ergebnis.fehler;
                       if (weiter)
                           (*weiter)();
                   });
    };
    (*naechstes)();
}

void zeigeErgebnis(QWidget *seite, const ExportErgebnis &ergebnis)
{
    if (!seite || ergebnis.istAbgebrochen())
        return;
    if (ergebnis.erfolg && !ergebnis.hinweise.isEmpty())
        Hinweisleiste::zeigeIn(seite,
                               u"Gespeichert: "_s + ergebnis.pfad.value_or(QString()) + u" — "_s
                                   + ergebnis.hinweise.join(u" · "_s),
                               Hinweisleiste::Art::warnung);
    else if (ergebnis.erfolg)
        Hinweisleiste::zeigeIn(seite,
                               u"Gespeichert: "_s + ergebnis.pfad.value_or(QString()),
                               Hinweisleiste::Art::erfolg);
    else
        Hinweisleiste::zeigeIn(seite,
                               ergebnis.fehler.value_or(u"Export fehlgeschlagen"_s),
                               Hinweisleiste::Art::fehler);
}

} // namespace projektexport
