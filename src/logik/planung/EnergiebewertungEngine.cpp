#include "logik/planung/EnergiebewertungEngine.h"

#include "kern/Runden.h"
#include "logik/planung/TageslichtEngine.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double leniEinheitenJeMeter = 50;

struct Bereichszeile
{
    const char16_t *id;
    // hours of use in daylight time and in non-daylight time per year
    double tD;
    double tN;
    double grenzwert;
};

// DIN EN 15193-1 hours and the reference limits per usage area
constexpr Bereichszeile leniBereiche[] = {
    {u"buero", 2250, 250, 9},
    {u"bildung", 1800, 100, 7},
    {u"gesundheit", 3000, 2000, 14},
    {u"hotel", 3000, 1000, 11},
    {u"restaurant", 2500, 500, 11},
    {u"einzelhandel", 3500, 0, 14},
    {u"sport", 1500, 500, 7},
    {u"industrie", 2500, 250, 7},
    {u"lager", 1500, 100, 5},
    {u"verkehr", 4000, 2000, 5},
    {u"wohnen", 2000, 500, 5},
    {u"aussen", 0, 4000, 3},
};
constexpr double grenzwertSonst = 9;

const Bereichszeile &leniZeile(const QString &id)
{
    for (const Bereichszeile &z : leniBereiche)
        if (id == QStringView(z.id))
            return z;
    return leniBereiche[0];
}

struct Schlagwort
{
    const char16_t *wort;
    const char16_t *bereich;
};

// First keyword contained decides; the order matters ("zimmer" before anything later).
constexpr Schlagwort leniSchlagworte[] = {
    {u"büro", u"buero"},          {u"buero", u"buero"},          {u"lager", u"lager"},
    {u"flur", u"verkehr"},        {u"korridor", u"verkehr"},     {u"treppe", u"verkehr"},
    {u"verkehr", u"verkehr"},     {u"schule", u"bildung"},       {u"bildung", u"bildung"},
    {u"unterricht", u"bildung"},  {u"sport", u"sport"},          {u"halle", u"sport"},
    {u"hotel", u"hotel"},         {u"zimmer", u"hotel"},         {u"restaurant", u"restaurant"},
    {u"küche", u"restaurant"},    {u"kantine", u"restaurant"},   {u"industrie", u"industrie"},
    {u"werkstatt", u"industrie"}, {u"produktion", u"industrie"}, {u"außen", u"aussen"},
    {u"aussen", u"aussen"},       {u"parkplatz", u"aussen"},     {u"straße", u"aussen"},
};

bool leniIstBewegungsSensor(const SensorInstanz &s, SensorProtokoll protokoll)
{
    return s.protokoll == protokoll
        && (s.typ == SensorTyp::praesenzmelder || s.typ == SensorTyp::bewegungsmelder);
}

bool leniHatSensor(const RaumModel &raum, SensorProtokoll protokoll)
{
    return std::any_of(raum.sensoren.cbegin(), raum.sensoren.cend(), [&](const SensorInstanz &s) {
        return leniIstBewegungsSensor(s, protokoll);
    });
}

} // namespace

double EnergiebewertungEngine::flaecheErmitteln(const RaumModel &raum)
{
    if (raum.flaeche > 0)
        return raum.flaeche;
    if (raum.laengeM > 0 && raum.breiteM > 0)
        return raum.laengeM * raum.breiteM;
    const QList<QPointF> &p = raum.polygon;
    if (p.isEmpty())
        return 0;
    double summe = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF &a = p[i];
        const QPointF &b = p[(i + 1) % p.size()];
        summe += a.x() * b.y() - b.x() * a.y();
    }
    if (summe == 0)
        return 0;
    return std::abs(summe) / 2 / (leniEinheitenJeMeter * leniEinheitenJeMeter);
}

double EnergiebewertungEngine::berechneFc(const RaumModel &raum)
{
    if (!raum.steuerungsTyp)
        return 1.0;
    switch (*raum.steuerungsTyp) {
    case SteuerungsTyp::wippschalter:
    case SteuerungsTyp::serienschalter:
        return 1.0;
    case SteuerungsTyp::phasendimmer:
        return 0.95;
    case SteuerungsTyp::einZehnV:
        return 0.92;
    case SteuerungsTyp::dali:
        return leniHatSensor(raum, SensorProtokoll::dali) ? 0.85 : 0.9;
    case SteuerungsTyp::daliMitKnxGateway:
    case SteuerungsTyp::knx:
        return leniHatSensor(raum, SensorProtokoll::knx) ? 0.8 : 0.88;
    }
    return 1.0;
}

double EnergiebewertungEngine::berechneFoMitTq(const RaumModel &raum)
{
    const double q = TageslichtEngine::tageslichtquotientBerechnen(raum);
    if (q <= 0)
        return 1.0;
    if (q >= 5)
        return 0.5;
    if (q >= 3)
        return 0.65;
    if (q >= 2)
        return 0.8;
    if (q >= 1)
        return 0.9;
    return 1.0;
}

QString EnergiebewertungEngine::bereichIdAusNormBereich(const QString &normBereich,
                                                        const QList<NormBereichName> &normBereiche)
{
    if (normBereich.isEmpty())
        return {};
    const QString text = normBereich.toLower();
    for (const NormBereichName &b : normBereiche)
        if ((!b.bezeichnung.isEmpty() && text.contains(b.bezeichnung.toLower()))
            || (!b.id.isEmpty() && text.startsWith(b.id)))
            return b.id;
    for (const Schlagwort &s : leniSchlagworte)
        if (text.contains(QStringView(s.wort)))
            return QString::fromUtf16(s.bereich);
    return u"buero"_s;
}

double EnergiebewertungEngine::leniGrenzwert(const QString &bereichId)
{
    for (const Bereichszeile &z : leniBereiche)
        if (bereichId == QStringView(z.id))
            return z.grenzwert;
    return grenzwertSonst;
}

std::optional<QString> EnergiebewertungEngine::optimierungsHinweis(const QString &bereichId,
                                                                   double leni)
{
    const double g = leniGrenzwert(bereichId);
    if (leni <= g)
        return std::nullopt;
    const qint64 p = runden::ganz((leni - g) / g * 100);
    return u"LENI "_s + QString::number(p)
        + (p <= 50 ? u"% über Normgrenze – Präsenzmelder oder Tageslichtregelung empfohlen"_s
                   : u"% über Normgrenze – effizientere Leuchten und Präsenzmelder empfohlen"_s);
}

QString EnergiebewertungEngine::energieklasse(double l)
{
    if (l <= 3)
        return u"A"_s;
    if (l <= 5)
        return u"B"_s;
    if (l <= 7)
        return u"C"_s;
    if (l <= 9)
        return u"D"_s;
    if (l <= 11)
        return u"E"_s;
    if (l <= 14)
        return u"F"_s;
    return u"G"_s;
}

quint32 EnergiebewertungEngine::klasseFarbe(const QString &klasse)
{
    static const QHash<QString, quint32> farben {{u"A"_s, 0xFF2E7D32},
                                                 {u"B"_s, 0xFF558B2F},
                                                 {u"C"_s, 0xFF8BC34A},
                                                 {u"D"_s, 0xFFCDDC39},
                                                 {u"E"_s, 0xFFFF9800},
                                                 {u"F"_s, 0xFFE64A19},
                                                 {u"G"_s, 0xFF8B0000}};
    return farben.value(klasse, 0xFF95A5B5);
}

std::optional<RaumEnergieergebnis>
EnergiebewertungEngine::berechneRaum(const QHash<QString, LeuchteModel> &leuchtenNachId,
                                     const RaumModel &raum,
                                     const QList<NormBereichName> &normBereiche)
{
    bool hatAllgemeine = false;
    double p = 0;
    for (const LeuchtenInstanz &l : raum.leuchten) {
        if (l.kontext != LeuchtenKontext::allgemein)
            continue;
        hatAllgemeine = true;
        if (const auto it = leuchtenNachId.constFind(l.leuchtenId); it != leuchtenNachId.constEnd())
            p += it->leistungW * l.dimmlevel;
    }
    if (!hatAllgemeine)
        return std::nullopt;
    const double a = flaecheErmitteln(raum);
    if (!(a > 0) || !(p > 0))
        return std::nullopt;

    const QString bereich = bereichIdAusNormBereich(raum.normBereich, normBereiche);
    const Bereichszeile &stunden = leniZeile(bereich);
    RaumEnergieergebnis e;
    e.raumBezeichnung = raum.bezeichnung;
    e.normBereich = raum.normBereich;
    e.leistungW = p;
    e.flaecheM2 = a;
    e.fC = berechneFc(raum);
    e.fO = berechneFoMitTq(raum);
    const double pKw = p / 1000;
    e.leniMitTageslicht = pKw * e.fC * (stunden.tD + stunden.tN * e.fO) / a;
    e.leniOhneTageslicht = (stunden.tD + stunden.tN) * (pKw * e.fC) / a;
    e.tageslichtWirksam = e.fO < 1;
    e.energieklasse = energieklasse(e.leniMitTageslicht);
    e.grenzwertEingehalten = e.leniMitTageslicht <= leniGrenzwert(bereich);
    e.hinweis = optimierungsHinweis(bereich, e.leniMitTageslicht);
    return e;
}

ProjektEnergieergebnis
EnergiebewertungEngine::berechneProjekt(const QHash<QString, LeuchteModel> &leuchtenNachId,
                                        const ProjektModel &projekt,
                                        const QList<NormBereichName> &normBereiche)
{
    ProjektEnergieergebnis e;
    for (const auto &g : projekt.grundstuecke)
        for (const auto &b : g.gebaeude)
            for (const auto &et : b.etagen)
                for (const RaumModel &r : et.raeume)
                    if (auto raum = berechneRaum(leuchtenNachId, r, normBereiche))
                        e.raeume.append(std::move(*raum));
    if (e.raeume.isEmpty())
        return e;
    double mit = 0;
    double ohne = 0;
    for (const RaumEnergieergebnis &r : std::as_const(e.raeume)) {
        e.flaecheGesamtM2 += r.flaecheM2;
        e.leistungGesamtW += r.leistungW;
        mit += r.leniMitTageslicht * r.flaecheM2;
        ohne += r.leniOhneTageslicht * r.flaecheM2;
        e.tageslichtBonus = e.tageslichtBonus || r.tageslichtWirksam;
    }
    if (e.flaecheGesamtM2 > 0) {
        e.leniMitTageslicht = mit / e.flaecheGesamtM2;
        e.leniOhneTageslicht = ohne / e.flaecheGesamtM2;
    }
    e.energieklasse = energieklasse(e.leniMitTageslicht);
    return e;
}
