#pragma once

#include <optional>

// Illuminance to display brightness for the light view of the 3D scene, relative to a white
// point that follows the calculated light level of the floor or room being built.
namespace lichtansicht {

inline constexpr double standardWeisspunktLux = 500;

// 0..1: full white at the white point, gamma 2.2 for the display.
[[nodiscard]] double lichtShadingFaktor(double lux, double weisspunktLux);

// A candidate white point, clamped to 90..900 lx; 500 lx without one (absent, zero, negative).
[[nodiscard]] double weisspunktAus(std::optional<double> wert);

// The candidate for a set of rooms: 1.5 × the highest room mean, none when no mean is above 0.
[[nodiscard]] std::optional<double> szeneWeisspunktAusMitteln(const double *mittel, int anzahl);

} // namespace lichtansicht
