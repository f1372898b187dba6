#include "logik/elektro/EinschaltstromLogik.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace elektro {

namespace {

// multiple of the rated current at which the magnetic release trips at the latest
constexpr double faktorB = 5;
constexpr double faktorC = 10;

} // namespace

const QList<LssTyp> &lssTypen()
{
    static const QList<LssTyp> liste {
        {u"B10"_s, 10, u"B"_s},
        {u"B13"_s, 13, u"B"_s},
        {u"B16"_s, 16, u"B"_s},
        {u"B20"_s, 20, u"B"_s},
        {u"B25"_s, 25, u"B"_s},
        {u"C10"_s, 10, u"C"_s},
        {u"C13"_s, 13, u"C"_s},
        {u"C16"_s, 16, u"C"_s},
        {u"C20"_s, 20, u"C"_s},
        {u"C25"_s, 25, u"C"_s},
    };
    return liste;
}

double maxEinschaltstromA(const LssTyp &lss)
{
    return (lss.charakteristik == u"B"_s ? faktorB : faktorC) * lss.nennstromA;
}

int maxLeuchtenProSicherung(const LssTyp &lss, double iPeakA)
{
    if (!std::isfinite(iPeakA) || !(iPeakA > 0))
        return 0;
    const double quotient = std::floor(maxEinschaltstromA(lss) / iPeakA);
    // casting a quotient beyond int (a peak of 1e-300 A gives infinity) is undefined
    if (!std::isfinite(quotient) || quotient >= maxLeuchtenGrenze)
        return maxLeuchtenGrenze;
    return int(quotient);
}

double EinschaltstromErgebnis::auslastungProzent() const
{
    if (!(magnetausloesungA > 0))
        return 0;
    return std::clamp(
        einschaltstromGesamtA / magnetausloesungA * 100, 0.0, auslastungGrenzeProzent);
}

std::optional<EinschaltstromErgebnis>
berechneEinschaltstrom(const LssTyp &lss, double iPeakA, double impulsdauerUs, int anzahl)
{
    if (!std::isfinite(iPeakA) || !(iPeakA > 0) || !std::isfinite(impulsdauerUs)
        || !(impulsdauerUs > 0) || anzahl <= 0)
        return std::nullopt;
    EinschaltstromErgebnis e;
    e.lss = lss;
    e.iPeakA = iPeakA;
    e.impulsdauerUs = impulsdauerUs;
    e.anzahl = anzahl;
    e.magnetausloesungA = maxEinschaltstromA(lss);
    e.maxLeuchten = maxLeuchtenProSicherung(lss, iPeakA);
    e.einschaltstromGesamtA = anzahl * iPeakA;
    if (!std::isfinite(e.einschaltstromGesamtA))
        return std::nullopt;
    e.ok = e.einschaltstromGesamtA <= e.magnetausloesungA;
    return e;
}

} // namespace elektro
