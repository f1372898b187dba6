#include "logik/beleuchtung/LeuchtenOrientierung.h"

#include "kern/Winkel.h"
#include "logik/beleuchtung/Arkustangens.h"
#include "logik/beleuchtung/Eingaben.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace beleuchtung {
namespace {
using winkel::grad;
using winkel::rad;

// cos and sin of an angle in radians; an unturned luminaire (the usual case, several hundred
// thousand directions per room) skips the library calls, with the same values they return.
double cosVon(double w)
{
    return w == 0 ? 1.0 : std::cos(w);
}
double sinVon(double w)
{
    // sin(±0) is ±0
    return w == 0 ? w : std::sin(w);
}
} // namespace

LeuchtenOrientierung::Lvk LeuchtenOrientierung::weltRichtungZuLvk(const LeuchtenInstanz &instanz,
                                                                  double dx,
                                                                  double dy,
                                                                  double dz)
{
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d < 1e-9)
        return {0, 0};
    const double nx = dx / d;
    const double ny = dy / d;
    const double nz = dz / d;
    const double r = instanz.rotationZ * rad;
    const double t = instanz.neigungTilt * rad;
    const double e = instanz.eigendrehungGrad * rad;
    const double cr = cosVon(r), sr = sinVon(r);
    const double ct = cosVon(t), st = sinVon(t);
    const double ce = cosVon(e), se = sinVon(e);
    const double x1 = nx * cr + ny * sr;
    const double y1 = -nx * sr + ny * cr;
    const double z1 = nz;
    const double x2 = x1 * ct + z1 * st;
    const double z2 = -x1 * st + z1 * ct;
    const double gamma = std::acos(std::clamp(-z2, -1.0, 1.0)) * grad;
    const double x3 = x2 * ce + y1 * se;
    const double y3 = -x2 * se + y1 * ce;
    // atan2 stays within ±180°, where fmod by 360 would return the value unchanged
    double c = std::atan2(y3, x3) * grad;
    if (c < 0)
        c += 360.0;
    if (c >= 360.0)
        c = 0;
    return {c, gamma};
}

double LeuchtenOrientierung::weltRichtungZuGamma(const LeuchtenInstanz &instanz,
                                                 double dx,
                                                 double dy,
                                                 double dz)
{
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d < 1e-9)
        return 0;
    // Upright, the turn about the vertical leaves gamma alone: the angle from the downward axis
    // (an arc tangent, which unlike the arc cosine stays exact next to the axis).
    if (instanz.neigungTilt == 0)
        return arkustangens2(std::sqrt(dx * dx + dy * dy), -dz) * grad;
    // the steps of weltRichtungZuLvk up to gamma
    const double nx = dx / d;
    const double ny = dy / d;
    const double nz = dz / d;
    const double r = instanz.rotationZ * rad;
    const double t = instanz.neigungTilt * rad;
    const double cr = cosVon(r), sr = sinVon(r);
    const double ct = cosVon(t), st = sinVon(t);
    const double x1 = nx * cr + ny * sr;
    const double z2 = -x1 * st + nz * ct;
    return std::acos(std::clamp(-z2, -1.0, 1.0)) * grad;
}

Vec3 LeuchtenOrientierung::lvkRichtungZuWelt(const LeuchtenInstanz &instanz, double gamma, double c)
{
    const double g = gamma * rad;
    const double cr = c * rad;
    const double e = instanz.eigendrehungGrad * rad;
    const double t = instanz.neigungTilt * rad;
    const double r = instanz.rotationZ * rad;
    const double lx = std::sin(g) * (std::cos(cr) * std::cos(e) - std::sin(cr) * std::sin(e));
    const double ly = std::sin(g) * (std::cos(cr) * std::sin(e) + std::sin(cr) * std::cos(e));
    const double lz = -std::cos(g);
    const double xs = lx * std::cos(t) - lz * std::sin(t);
    const double z = lx * std::sin(t) + lz * std::cos(t);
    return {xs * std::cos(r) - ly * std::sin(r), xs * std::sin(r) + ly * std::cos(r), z};
}

} // namespace beleuchtung
