#include "logik/planung/SchnellRaumplanungLogik.h"

#include "kern/Id.h"
#include "logik/beleuchtung/BeleuchtungsEngine.h"
#include "logik/beleuchtung/ModellEingaben.h"
#include "logik/normen/DinNormenDaten.h"

#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

constexpr double srEinheitenJeMeter = 50;
// luminaires hang this far below the ceiling, and at least this far above the work plane
constexpr double deckenAbstandM = 0.05;
constexpr double ueberNutzebeneM = 0.3;

} // namespace

std::optional<double> SchnellRaumplanungLogik::montagehoeheM(double raumHoeheM, double nutzebeneM)
{
    const double unten = nutzebeneM + ueberNutzebeneM;
    if (!(unten <= raumHoeheM))
        return std::nullopt;
    return std::clamp(raumHoeheM - deckenAbstandM, unten, raumHoeheM);
}

QList<QPointF> SchnellRaumplanungLogik::umriss(double laengeM, double breiteM)
{
    const double x = breiteM * srEinheitenJeMeter;
    const double y = laengeM * srEinheitenJeMeter;
    return {{0, 0}, {x, 0}, {x, y}, {0, y}};
}

Ergebnis<SchnellRaumplanungErgebnis>
SchnellRaumplanungLogik::berechne(const SchnellRaumplanungParameter &p,
                                  const beleuchtung::Rueckmeldung &rueckmeldung)
{
    using E = Ergebnis<SchnellRaumplanungErgebnis>;
    if (!std::isfinite(p.laengeM) || !std::isfinite(p.breiteM) || !(p.laengeM > 0)
        || !(p.breiteM > 0))
        return E::fehlgeschlagen(u"Länge und Breite müssen größer als 0 sein."_s);
    const std::optional<double> montage = montagehoeheM(p.raumHoeheM, p.nutzebeneM);
    if (!montage)
        return E::fehlgeschlagen(
            u"Die Nutzebene liegt zu hoch: zwischen Nutzebene + 0,3 m und Raumhöhe bleibt kein Platz für die Leuchten."_s);
    try {
        beleuchtung::AnordnungsRaum raum;
        raum.polygon = umriss(p.laengeM, p.breiteM);
        raum.raumHoeheM = p.raumHoeheM;
        raum.montagehoeheM = *montage;
        raum.nutzebeneM = p.nutzebeneM;
        raum.reflexionBoden = p.reflexionBoden;
        raum.reflexionDecke = p.reflexionDecke;
        raum.reflexionWaende = p.reflexionWand;
        beleuchtung::AnordnungsOptionen optionen;
        optionen.typ = p.anordnung;
        const beleuchtung::AnordnungsErgebnis anordnung = beleuchtung::LeuchtenAnordnung::berechne(
            p.emSoll, p.leuchte, raum, optionen, rueckmeldung);

        SchnellRaumplanungErgebnis e;
        e.leuchten = anordnung.instanzen;
        e.anzahlLeuchten = static_cast<int>(e.leuchten.size());
        e.gesamtLeistungW = e.anzahlLeuchten * p.leuchte.leistungW;
        e.emSoll = p.emSoll;

        RaumModel &r = e.raum;
        r.id = ids::uuid();
        r.bezeichnung = p.raumName;
        r.normBereich = p.normAufgabe;
        r.laengeM = p.laengeM;
        r.breiteM = p.breiteM;
        r.flaeche = p.laengeM * p.breiteM;
        r.deckenhoehe = p.raumHoeheM;
        r.reflexionsgradDecke = p.reflexionDecke;
        r.reflexionsgradWand = p.reflexionWand;
        r.reflexionsgradBoden = p.reflexionBoden;
        r.nutzebeneM = p.nutzebeneM;
        r.leuchten = e.leuchten;
        r.polygon = raum.polygon;

        if (!e.leuchten.isEmpty() && !rueckmeldung.abbrechen()) {
            beleuchtung::RaumEingabe eingabe;
            eingabe.id = r.id;
            eingabe.normBereich = r.normBereich;
            eingabe.laengeM = r.laengeM;
            eingabe.breiteM = r.breiteM;
            eingabe.flaeche = r.flaeche;
            eingabe.deckenhoehe = r.deckenhoehe;
            eingabe.reflexionsgradDecke = r.reflexionsgradDecke;
            eingabe.reflexionsgradWand = r.reflexionsgradWand;
            eingabe.reflexionsgradBoden = r.reflexionsgradBoden;
            eingabe.wartungsfaktor = r.wartungsfaktor;
            eingabe.nutzebeneM = r.nutzebeneM;
            eingabe.leuchten = beleuchtung::eingabenAus(r.leuchten);
            eingabe.polygon = r.polygon;
            const beleuchtung::BerechnungsErgebnis b =
                beleuchtung::BeleuchtungsEngine::berechneRaum({{p.leuchte.id, p.leuchte}}, eingabe);
            e.emMittel = b.emMittelwert;
            e.emMin = b.emMinimum;
            e.uniformitaet = b.uniformitaet;
        }
        e.normErfuellt = e.emMittel >= e.emSoll;
        E ergebnis;
        ergebnis.wert = std::move(e);
        return ergebnis;
    } catch (const std::exception &f) {
        return E::fehlgeschlagen(QString::fromUtf8(f.what()));
    }
}

QList<NormaufgabeEintrag> SchnellRaumplanungLogik::alleNormaufgaben()
{
    QList<NormaufgabeEintrag> alle;
    for (const NormEintrag &e : DinNormenDaten::alleAufgaben())
        alle.append(
            {e.aufgabe.bezeichnung, e.bereich.bezeichnung, static_cast<int>(e.aufgabe.emSoll)});
    return alle;
}

QList<int> SchnellRaumplanungLogik::passendeAufgaben(const QList<NormaufgabeEintrag> &aufgaben,
                                                     const QString &suche)
{
    QList<int> treffer;
    for (int i = 0; i < aufgaben.size(); ++i)
        if (suche.isEmpty() || aufgaben[i].aufgabeBezeichnung.contains(suche, Qt::CaseInsensitive)
            || aufgaben[i].bereichBezeichnung.contains(suche, Qt::CaseInsensitive))
            treffer.append(i);
    return treffer;
}

QList<int> SchnellRaumplanungLogik::passendeLeuchten(const QList<LeuchteModel> &leuchten,
                                                     const QString &suche)
{
    QList<int> treffer;
    for (int i = 0; i < leuchten.size(); ++i)
        if (suche.isEmpty()
            || (leuchten[i].hersteller + u' ' + leuchten[i].modellName)
                   .contains(suche, Qt::CaseInsensitive))
            treffer.append(i);
    return treffer;
}

QFuture<Ergebnis<SchnellRaumplanungErgebnis>>
SchnellRaumplanungLogik::imHintergrund(const SchnellRaumplanungParameter &parameter)
{
    return QtConcurrent::run(
        [parameter](QPromise<Ergebnis<SchnellRaumplanungErgebnis>> &versprechen) {
            versprechen.addResult(berechne(parameter, beleuchtung::rueckmeldungAus(versprechen)));
        });
}
