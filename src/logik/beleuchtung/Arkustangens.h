#pragma once

#include <cmath>
#include <numbers>

// The arc tangent of the engine's inner loops (solid angles, contour integrals, the gamma of a
// direction). The library's atan2 is exact to the last bit and takes about 130 instructions; this
// one is within a few units in the last place for a third of that, which the flux sums cannot tell.
namespace beleuchtung {

// atan2(y, x) for finite y and x, in (−π, π].
[[nodiscard]] inline double arkustangens2(double y, double x)
{
    const double ay = std::abs(y);
    const double ax = std::abs(x);
    const bool steil = ay > ax;
    const double gross = steil ? ay : ax;
    const double klein = steil ? ax : ay;
    // zeros keep the library's signs
    if (!(gross > 0))
        return std::atan2(y, x);
    double t = klein / gross;
    double basis = 0;
    // Above tan 15° the angle is taken from 30°: atan t = 30° + atan((√3·t − 1) / (t + √3)), so
    // the series below only ever sees |t| ≤ tan 15°.
    constexpr double tan15 = 0.2679491924311227;
    constexpr double wurzel3 = 1.7320508075688772;
    if (t > tan15) {
        t = (t * wurzel3 - 1) / (t + wurzel3);
        basis = std::numbers::pi / 6;
    }
    // atan t = t · Σ (−t²)^k / (2k + 1); with t² ≤ 0.072 the terms up to k = 12 reach below
    // the last bit. Two chains in t⁴ halve the latency of one Horner chain.
    const double t2 = t * t;
    const double t4 = t2 * t2;
    const double gerade = 1.0
        + t4
            * (1.0 / 5
               + t4
                   * (1.0 / 9
                      + t4 * (1.0 / 13 + t4 * (1.0 / 17 + t4 * (1.0 / 21 + t4 * (1.0 / 25))))));
    const double ungerade = -1.0 / 3
        + t4
            * (-1.0 / 7
               + t4 * (-1.0 / 11 + t4 * (-1.0 / 15 + t4 * (-1.0 / 19 + t4 * (-1.0 / 23)))));
    double winkel = basis + t * (gerade + t2 * ungerade);
    if (steil)
        winkel = std::numbers::pi / 2 - winkel;
    if (x < 0)
        winkel = std::numbers::pi - winkel;
    return std::signbit(y) ? -winkel : winkel;
}

} // namespace beleuchtung
