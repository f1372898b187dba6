#include "logik/plan/Beschriftung.h"

#include "kern/Zahl.h"
#include "logik/plan/Ansicht.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

// Shorter edges are corners of the drawing, not walls worth a label.
constexpr double kantenLabelMinEinheiten = 2;

} // namespace

std::optional<QString> kantenLaengeText(double laengeEinheiten)
{
    if (!(laengeEinheiten >= kantenLabelMinEinheiten))
        return std::nullopt;
    const double t = rundeKaufmaennisch(laengeEinheiten / einheitenProMeter * 10) / 10;
    if (t >= 1)
        return zahl::anzeige(t, 1) + u" m"_s;
    return QString::number(static_cast<qint64>(rundeKaufmaennisch(t * 100))) + u" cm"_s;
}

QString massbandText(double laengeEinheiten)
{
    const double meter = laengeEinheiten / einheitenProMeter;
    if (meter >= 1)
        return zahl::anzeige(meter, 2) + u" m"_s;
    return QString::number(static_cast<qint64>(rundeKaufmaennisch(meter * 100))) + u" cm"_s;
}

QString isoluxText(double lux, bool istSollwert)
{
    const qint64 ganz = std::isfinite(lux) ? static_cast<qint64>(std::trunc(lux)) : 0;
    return QString::number(ganz) + (istSollwert ? u" lx ← Norm"_s : u" lx"_s);
}

std::optional<QString> verwurfHinweis(int verworfeneSchritte)
{
    if (verworfeneSchritte <= 0)
        return std::nullopt;
    return u"Etagenwechsel: %1 %2 im Verlauf verworfen."_s.arg(verworfeneSchritte)
        .arg(verworfeneSchritte == 1 ? u"Schritt"_s : u"Schritte"_s);
}

} // namespace plan
