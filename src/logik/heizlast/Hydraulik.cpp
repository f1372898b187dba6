#include "logik/heizlast/Hydraulik.h"

#include "kern/Id.h"
#include "models/elemente/StrangAbschnitt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

constexpr double staudruckFaktor = hydraulik::dichte / 2;
constexpr double laminarBis = 2300;
constexpr double turbulentAb = 5000;
constexpr double mindestLaengeM = 4;
constexpr double laengenZuschlag = 1.15;

const QString fehlerKeineStraenge = u"FEHLER: Keine Stränge definiert."_s;

double zetaSumme(const StrangAbschnitt &a)
{
    return 1.3 * a.anzahlBoegen90 + 0.7 * a.anzahlBoegen45 + 1.5 * a.anzahlTStueckeTrennung
        + 0.5 * a.anzahlTStueckeDurchgang + a.weitereZetaSumme;
}

StrangAbschnitt pauschalAbschnitt(RohrTyp typ, double laengeM)
{
    StrangAbschnitt a;
    a.rohrTyp = typ;
    a.laengeM = laengeM;
    a.anzahlBoegen90 = 4;
    a.anzahlTStueckeTrennung = 1;
    return a;
}

} // namespace

json::Json Pumpe::toJson() const
{
    json::Json j = json::Json::object();
    j["foerderhoeheM"] = foerderhoeheM;
    j["volumenstromGesamtM3H"] = volumenstromGesamtM3H;
    j["leistungW"] = leistungW;
    if (empfehlung)
        j["empfehlung"] = json::utf8(*empfehlung);
    return j;
}

bool HydraulischerAbgleichErgebnis::ausgeglichen() const
{
    for (const QString &h : hinweise)
        if (h.startsWith(u"FEHLER"_s))
            return false;
    return std::any_of(strangErgebnisse.begin(), strangErgebnisse.end(), [](const auto &s) {
        return s.volumenstromLh > 0;
    });
}

namespace hydraulik {

double volumenstromLh(double lastW, double spreizungK)
{
    if (!(lastW > 0) || !(spreizungK > 0) || !std::isfinite(lastW) || !std::isfinite(spreizungK))
        return 0;
    return lastW / (dichte * waermekapazitaet * spreizungK) * 3600 * 1000;
}

double swameeJain(double reynoldszahl, double rauheitM, double innendurchmesserM)
{
    const double x =
        std::log10(rauheitM / (3.7 * innendurchmesserM) + 5.74 / std::pow(reynoldszahl, 0.9));
    if (!std::isfinite(x) || std::abs(x) < 1e-10)
        return 0.04;
    return 0.25 / (x * x);
}

double reibungsbeiwert(double innendurchmesserM, double rauheitM, double reynoldszahl)
{
    if (!(reynoldszahl > 0))
        return 0.04;
    const double laminar = 64 / reynoldszahl;
    if (reynoldszahl <= laminarBis)
        return laminar;
    const double turbulent = swameeJain(reynoldszahl, rauheitM, innendurchmesserM);
    if (reynoldszahl > turbulentAb)
        return turbulent;
    return laminar
        + (reynoldszahl - laminarBis) / (turbulentAb - laminarBis) * (turbulent - laminar);
}

double rohrreibungPaProM(double innendurchmesserM,
                         double rauheitM,
                         double volumenstromLh,
                         double dichteKgM3,
                         double viskositaetM2S)
{
    if (!(innendurchmesserM > 0) || !(volumenstromLh > 0) || !(viskositaetM2S > 0))
        return 0;
    const double strom = volumenstromLh / 3600 / 1000;
    const double v = strom / (std::numbers::pi / 4 * innendurchmesserM * innendurchmesserM);
    const double re = v * innendurchmesserM / viskositaetM2S;
    return reibungsbeiwert(innendurchmesserM, rauheitM, re) / innendurchmesserM * dichteKgM3 / 2 * v
        * v;
}

double strangDruckverlustPa(const HydraulischerStrang &strang, double volumenstromLh)
{
    if (!(volumenstromLh > 0))
        return 0;
    const double strom = volumenstromLh / 3600 / 1000;
    double summe = 0;
    for (const StrangAbschnitt &a : strang.abschnitte) {
        const double d = elemente::innendurchmesserM(a.rohrTyp);
        if (!(d > 0))
            continue;
        const double k = elemente::rauheitMm(a.rohrTyp) / 1000;
        const double v = strom / (std::numbers::pi / 4 * d * d);
        summe += rohrreibungPaProM(d, k, volumenstromLh) * std::max(0.0, a.laengeM);
        const double zeta = zetaSumme(a);
        if (zeta > 0)
            summe += zeta * staudruckFaktor * v * v;
    }
    return summe;
}

Pumpe pumpeAuslegen(double volumenstromGesamtLh, double maxDruckverlustPa)
{
    Pumpe p;
    p.volumenstromGesamtM3H = volumenstromGesamtLh / 1000;
    p.foerderhoeheM = maxDruckverlustPa / (dichte * erdbeschleunigung);
    p.leistungW = p.volumenstromGesamtM3H > 0
        ? maxDruckverlustPa * (p.volumenstromGesamtM3H / 3600) / pumpenWirkungsgrad
        : 0;
    const double h = p.foerderhoeheM, v = p.volumenstromGesamtM3H;
    if (h <= 2 && v <= 1)
        p.empfehlung = u"Wilo Para 15/7 oder Grundfos Alpha 3 25-60 (≤ 2 m, ≤ 1 m³/h)"_s;
    else if (h <= 4 && v <= 2.5)
        p.empfehlung = u"Wilo Para 25/6 oder Grundfos Alpha 3 25-40 (≤ 4 m, ≤ 2,5 m³/h)"_s;
    else if (h <= 6 && v <= 4)
        p.empfehlung = u"Wilo Para 25/7 oder Grundfos Alpha 3 32-60 (≤ 6 m, ≤ 4 m³/h)"_s;
    else
        p.empfehlung = u"Größenberechnung individuell erforderlich (H > 6 m oder V̇ > 4 m³/h)"_s;
    return p;
}

double erforderlicherKv(double volumenstromLh, double drosselDruckPa)
{
    return (volumenstromLh / 1000) / std::sqrt(drosselDruckPa / 100000);
}

HydraulischerAbgleichErgebnis verfahrenB(const QList<HydraulischerStrang> &straenge,
                                         double spreizungK)
{
    HydraulischerAbgleichErgebnis e;
    e.verfahrenB = true;
    if (straenge.isEmpty()) {
        e.hinweise = {fehlerKeineStraenge};
        return e;
    }
    double spreizung = spreizungK;
    if (!(spreizung > 0) || !std::isfinite(spreizung)) {
        e.hinweise.append(u"FEHLER: Temperaturspreizung muss > 0 K sein (Wärmeerzeuger prüfen)."_s);
        spreizung = ersatzSpreizungK;
    }
    // per position, not per id: two circuits that share an id are still two circuits
    QList<double> stroeme, verluste;
    for (const HydraulischerStrang &s : straenge) {
        if (s.bedarfW > 0) {
            stroeme.append(volumenstromLh(s.bedarfW, spreizung));
        } else {
            stroeme.append(0);
            e.hinweise.append(u"Hinweis: Strang \""_s + s.bezeichnung
                              + u"\" hat Bedarf 0 W → wird übersprungen."_s);
        }
        const double strom = stroeme.back();
        verluste.append(strom > 0 && !s.abschnitte.isEmpty() ? strangDruckverlustPa(s, strom) : 0);
    }
    e.maxDruckverlustPa = std::max(0.0, *std::max_element(verluste.begin(), verluste.end()));
    qsizetype kritisch = 0;
    for (qsizetype i = 0; i < verluste.size(); ++i)
        if (verluste[i] == e.maxDruckverlustPa) {
            kritisch = i;
            break;
        }
    double summe = 0;
    for (qsizetype i = 0; i < straenge.size(); ++i) {
        const HydraulischerStrang &s = straenge[i];
        const QList<double> kv = elemente::kvWerte(s.ventilTyp);
        const double groesster = kv.isEmpty() ? 0 : kv.back();
        StrangErgebnis r {s.bezeichnung, stroeme[i], verluste[i], 0, 8, groesster, i == kritisch};
        if (i != kritisch && stroeme[i] > 0) {
            r.drosselDruckPa = e.maxDruckverlustPa - verluste[i];
            if (r.drosselDruckPa > 0) {
                const auto [stufe, wert] = ventilVoreinstellung(
                    s.ventilTyp, erforderlicherKv(stroeme[i], r.drosselDruckPa));
                r.voreinstellung = stufe;
                r.kvWert = wert;
            }
        }
        summe += stroeme[i];
        e.strangErgebnisse.append(r);
    }
    e.pumpe = pumpeAuslegen(summe, e.maxDruckverlustPa);
    return e;
}

HydraulischerAbgleichErgebnis verfahrenA(const QList<RaumLast> &raumLasten, double spreizungK)
{
    if (raumLasten.isEmpty()) {
        HydraulischerAbgleichErgebnis e;
        e.verfahrenB = false;
        e.hinweise = {u"FEHLER: Keine Raumheizlasten übergeben (Verfahren A)."_s};
        return e;
    }
    QList<HydraulischerStrang> straenge;
    for (const RaumLast &r : raumLasten) {
        if (!(r.lastW > 0))
            continue;
        HydraulischerStrang s;
        s.bezeichnung = r.bezeichnung;
        s.bedarfW = r.lastW;
        s.abschnitte = {pauschalAbschnitt(RohrTyp::mehrschicht16, 10)};
        straenge.append(s);
    }
    HydraulischerAbgleichErgebnis e = verfahrenB(straenge, spreizungK);
    e.verfahrenB = false;
    return e;
}

HydraulischerStrang autoStrangErzeugen(const QString &raumId,
                                       const QString &bezeichnung,
                                       const QPointF &raumPunkt,
                                       const QPointF &bezugsPunkt,
                                       double bedarfW,
                                       double spreizungK)
{
    double laenge =
        (std::abs(raumPunkt.x() - bezugsPunkt.x()) + std::abs(raumPunkt.y() - bezugsPunkt.y())) * 2
        * laengenZuschlag;
    if (!std::isfinite(laenge) || laenge < mindestLaengeM)
        laenge = mindestLaengeM;
    const double strom = volumenstromLh(bedarfW, spreizungK);
    const RohrTyp typ = strom <= 40 ? RohrTyp::mehrschicht16
        : strom <= 100              ? RohrTyp::mehrschicht20
                                    : RohrTyp::mehrschicht26;
    StrangAbschnitt a = pauschalAbschnitt(typ, laenge);
    a.bezeichnung = u"Vorlauf + Rücklauf pauschal"_s;
    HydraulischerStrang s;
    s.id = ids::uuid();
    s.raumId = raumId;
    s.bezeichnung = bezeichnung;
    s.bedarfW = bedarfW;
    s.abschnitte = {a};
    return s;
}

} // namespace hydraulik
