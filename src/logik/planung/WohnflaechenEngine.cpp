#include "logik/planung/WohnflaechenEngine.h"

#include "models/projekt/Dachschraege.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/RaumWohnflaecheDaten.h"

#include <algorithm>
#include <cmath>

namespace {

// drawing units per metre, squared
constexpr double wfEinheitenProM2 = 50.0 * 50.0;
// WoFlV § 4 Nr. 1 and 2: clear heights from which an area counts half, and in full
constexpr double wfHalbAbM = 1.0;
constexpr double wfVollAbM = 2.0;
constexpr double wfHalb = 0.5;
// § 4 Nr. 4: balconies, loggias and terraces count at most half
constexpr double wfBalkonHoechstens = 0.5;

double wfAnteil(double wert)
{
    return std::clamp(wert, 0.0, 1.0);
}

double wfMitSchraegen(const QList<Dachschraege> &schraegen, double brutto)
{
    if (schraegen.isEmpty())
        return brutto;
    double flaeche = 0;
    double abzug = 0;
    for (const Dachschraege &s : schraegen) {
        // a stored null reads as no number; such an area cannot be measured and is left out
        // rather than turning the room's and every sum's living area into no number
        if (!std::isfinite(s.minHoeheM) || !std::isfinite(s.maxHoeheM)
            || !std::isfinite(s.grundflaecheM2))
            continue;
        flaeche += s.grundflaecheM2;
        abzug += WohnflaechenEngine::schraegenAbzugM2(s);
    }
    // the level area never falls below nothing; sloped areas entered larger than the room
    // still count with what they were measured
    return std::clamp(brutto - flaeche, 0.0, std::max(brutto, 0.0)) + (flaeche - abzug);
}

} // namespace

double WohnflaechenEngine::schraegenAbzugM2(const Dachschraege &schraege)
{
    const double a = schraege.grundflaecheM2;
    if (!(a > 0))
        return 0;
    const double lo = std::min(schraege.minHoeheM, schraege.maxHoeheM);
    const double hi = std::max(schraege.minHoeheM, schraege.maxHoeheM);
    if (hi == lo) {
        if (lo < wfHalbAbM)
            return a;
        return lo < wfVollAbM ? a * wfHalb : 0;
    }
    const double spanne = hi - lo;
    const double unter = lo < wfHalbAbM ? wfAnteil((wfHalbAbM - lo) / spanne) : 0;
    const double von = std::max(lo, wfHalbAbM);
    const double bis = std::min(hi, wfVollAbM);
    const double halb = von < bis ? wfAnteil((bis - von) / spanne) : 0;
    return a * unter + a * halb * wfHalb;
}

double WohnflaechenEngine::wohnflaecheM2(const RaumModel &raum,
                                         const std::optional<RaumWohnflaecheDaten> &daten)
{
    const RaumWohnflaecheDaten d = daten.value_or(RaumWohnflaecheDaten {});
    if (d.manuelleWohnflaecheM2)
        return *d.manuelleWohnflaecheM2;
    const double brutto = bgfM2(raum, d);
    switch (d.woflvTyp) {
    case WoFlVRaumTyp::wohnraum:
        return wfMitSchraegen(d.schraegen, brutto);
    case WoFlVRaumTyp::balkonLoggia:
        return brutto
            * std::clamp(std::isfinite(d.balkonAnrechnung)
                             ? d.balkonAnrechnung
                             : RaumWohnflaecheDaten {}.balkonAnrechnung,
                         0.0,
                         wfBalkonHoechstens);
    case WoFlVRaumTyp::wintergartenKalt:
    case WoFlVRaumTyp::schwimmbad:
        // § 4 Nr. 3: unheatable winter gardens, swimming pools and like rooms closed on all
        // sides count half
        return brutto * wfHalb;
    case WoFlVRaumTyp::wintergartenWarm:
        return brutto;
    case WoFlVRaumTyp::kellerAbseits:
    case WoFlVRaumTyp::garage:
    case WoFlVRaumTyp::treppenhaus:
    case WoFlVRaumTyp::sonstigeNutzflaeche:
        break;
    }
    return 0;
}

double WohnflaechenEngine::etageWohnflaecheM2(const EtageModel &etage)
{
    double summe = 0;
    for (const RaumModel &r : etage.raeume)
        summe += wohnflaecheM2(r, r.wohnflaecheDaten);
    return summe;
}

double WohnflaechenEngine::gebaeudeWohnflaecheM2(const GebaeudeModel &gebaeude)
{
    double summe = 0;
    for (const EtageModel &e : gebaeude.etagen)
        summe += etageWohnflaecheM2(e);
    return summe;
}

double WohnflaechenEngine::polygonFlaecheM2(const QList<QPointF> &punkte)
{
    if (punkte.size() < 3)
        return 0;
    double summe = 0;
    for (qsizetype i = 0; i < punkte.size(); ++i) {
        const QPointF &a = punkte[i];
        const QPointF &b = punkte[(i + 1) % punkte.size()];
        summe += a.x() * b.y() - b.x() * a.y();
    }
    if (summe == 0)
        return 0;
    return std::abs(summe) / 2 / wfEinheitenProM2;
}

double WohnflaechenEngine::bgfM2(const RaumModel &raum,
                                 const std::optional<RaumWohnflaecheDaten> &daten)
{
    if (daten && daten->manuelleBgfM2)
        return *daten->manuelleBgfM2;
    if (raum.polygon.size() >= 3)
        return polygonFlaecheM2(raum.polygon);
    if (raum.laengeM > 0 && raum.breiteM > 0)
        return raum.laengeM * raum.breiteM;
    return raum.flaeche;
}
