#pragma once

#include <QtGlobal>

#include <optional>

namespace material {

// The relative luminance of an sRGB colour (IEC 61966-2-1 transfer, BT.709 weights), taken
// as the reflectance of a surface in that colour. Only the low 24 bits count, so an ARGB
// value gives the same result.
[[nodiscard]] double reflexionsgradAusRgb(qint64 farbe);

// CIE L*a*b* (D65) to a 24-bit sRGB colour; none when the colour lies outside the sRGB gamut.
[[nodiscard]] std::optional<qint64> labZuSrgbHex(double l, double a, double b);

// Rounded to three decimals, as the catalogues store reflectances.
[[nodiscard]] double aufDreiStellen(double wert);

} // namespace material
