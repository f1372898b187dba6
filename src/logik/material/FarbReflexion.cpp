#include "logik/material/FarbReflexion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double srgbKnick = 0.04045;
constexpr double linearKnick = 0.0031308;
constexpr double labDelta = 6.0 / 29.0;
// D65 white point of the CIE 1931 2° observer, Y normalised to 100
constexpr double weissX = 95.047;
constexpr double weissZ = 108.883;
// colours this far outside 0 ... 1 after the matrix still count as inside, against rounding
constexpr double gamutToleranz = 0.001;

double linear(double kanal)
{
    return kanal > srgbKnick ? std::pow((kanal + 0.055) / 1.055, 2.4) : kanal / 12.92;
}

double labF(double f)
{
    return f > labDelta ? f * f * f : (f - 4.0 / 29.0) * 3.0 * labDelta * labDelta;
}

qint64 kodiere(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    const double s = v > linearKnick ? 1.055 * std::pow(v, 1.0 / 2.4) - 0.055 : 12.92 * v;
    return std::clamp<qint64>(std::llround(s * 255.0), 0, 255);
}

} // namespace

namespace material {

double reflexionsgradAusRgb(qint64 farbe)
{
    const double r = linear(static_cast<double>((farbe >> 16) & 0xFF) / 255.0);
    const double g = linear(static_cast<double>((farbe >> 8) & 0xFF) / 255.0);
    const double b = linear(static_cast<double>(farbe & 0xFF) / 255.0);
    return std::clamp(0.2126 * r + 0.7152 * g + 0.0722 * b, 0.0, 1.0);
}

std::optional<qint64> labZuSrgbHex(double l, double a, double b)
{
    const double fy = (l + 16.0) / 116.0;
    const double fx = fy + a / 500.0;
    const double fz = fy - b / 200.0;
    const double x = labF(fx) * weissX / 100.0;
    const double y = labF(fy);
    const double z = labF(fz) * weissZ / 100.0;
    const double rot = 3.2406 * x - 1.5372 * y - 0.4986 * z;
    const double gruen = -0.9689 * x + 1.8758 * y + 0.0415 * z;
    const double blau = 0.0557 * x - 0.2040 * y + 1.0570 * z;
    for (const double v : {rot, gruen, blau})
        if (v < -gamutToleranz || v > 1.0 + gamutToleranz)
            return std::nullopt;
    return kodiere(rot) * 65536 + kodiere(gruen) * 256 + kodiere(blau);
}

double aufDreiStellen(double wert)
{
    return std::round(wert * 1000.0) / 1000.0;
}

} // namespace material
