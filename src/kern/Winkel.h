#pragma once

#include <numbers>

// Conversion factors between degrees, in which photometric tables and orientations are given,
// and radians, in which the trigonometry works.
namespace winkel {

// one degree in radians
inline constexpr double rad = std::numbers::pi / 180.0;
// one radian in degrees
inline constexpr double grad = 180.0 / std::numbers::pi;

} // namespace winkel
