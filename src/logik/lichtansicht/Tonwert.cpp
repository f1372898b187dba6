#include "logik/lichtansicht/Tonwert.h"

#include <algorithm>
#include <cmath>

namespace lichtansicht {

namespace {
// the curve reaches 1 at x = 2.5, that is at the white point
constexpr double knie = 0.4;
constexpr double schulter = 6.25;
constexpr double gamma = 2.2;
constexpr double minWeisspunktLux = 90;
constexpr double maxWeisspunktLux = 900;
// the brightest room shows a little below full white
constexpr double weisspunktUeberMittel = 1.5;
} // namespace

double lichtShadingFaktor(double lux, double weisspunktLux)
{
    if (!(lux > 0) || !(weisspunktLux > 0))
        return 0;
    const double x = lux / (knie * weisspunktLux);
    const double y = std::clamp(x * (1 + x / schulter) / (1 + x), 0.0, 1.0);
    return std::pow(y, 1 / gamma);
}

double weisspunktAus(std::optional<double> wert)
{
    if (wert && *wert > 0)
        return std::clamp(*wert, minWeisspunktLux, maxWeisspunktLux);
    return standardWeisspunktLux;
}

std::optional<double> szeneWeisspunktAusMitteln(const double *mittel, int anzahl)
{
    double hoechstes = 0;
    for (int i = 0; i < anzahl; ++i)
        if (mittel[i] > hoechstes)
            hoechstes = mittel[i];
    if (!(hoechstes > 0))
        return std::nullopt;
    return hoechstes * weisspunktUeberMittel;
}

} // namespace lichtansicht
