#pragma once

#include "kern/geo3d/Vec3.h"

#include <optional>

// Segment tests against boxes and triangles. A segment runs from `start` (t = 0) to
// `start + d` (t = 1); only hits inside a parameter window count, so that the surface a light
// path starts on and the light it ends at never block it.
namespace geo3d {

struct ParameterFenster
{
    double von = 0;
    double bis = 1;
};

// light paths of the engine, the raster shading and the direct-light sums
inline constexpr ParameterFenster fensterLichtweg {1e-4, 0.9999};
// the exact test against a rotated furniture body, which may touch the luminaire itself
inline constexpr ParameterFenster fensterKoerper {1e-4, 0.999999};
// the triangle hierarchy of a placed mesh
inline constexpr ParameterFenster fensterMesh {0.001, 0.9999};

// Whether a segment that only grazes a box (entry and exit parameter equal) hits it.
enum class Streifen {
    trifft,
    trifftNicht,
};

// Axis-aligned box between `min` and `max`.
struct Box
{
    Vec3 min;
    Vec3 max;

    bool operator==(const Box &) const = default;
};

// Slab test. Axes on which |d| < 1e-9 only check that the start lies within the box (bounds
// included).
[[nodiscard]] inline bool segmentTrifftBox(const Vec3 &start,
                                           const Vec3 &d,
                                           const Box &box,
                                           ParameterFenster fenster,
                                           Streifen streifen = Streifen::trifft)
{
    double tmin = fenster.von;
    double tmax = fenster.bis;
    const double s[3] = {start.x, start.y, start.z};
    const double r[3] = {d.x, d.y, d.z};
    const double lo[3] = {box.min.x, box.min.y, box.min.z};
    const double hi[3] = {box.max.x, box.max.y, box.max.z};
    for (int a = 0; a < 3; ++a) {
        if (r[a] > -1e-9 && r[a] < 1e-9) {
            if (s[a] < lo[a] || s[a] > hi[a])
                return false;
            continue;
        }
        double t1 = (lo[a] - s[a]) / r[a];
        double t2 = (hi[a] - s[a]) / r[a];
        if (t1 > t2) {
            const double t = t1;
            t1 = t2;
            t2 = t;
        }
        if (t1 > tmin)
            tmin = t1;
        if (t2 < tmax)
            tmax = t2;
        if (tmin > tmax)
            return false;
    }
    return streifen == Streifen::trifft || tmin < tmax;
}

// Möller–Trumbore: the parameter t of the segment's crossing with triangle a, b, c when it lies
// strictly inside the window; none for a triangle seen edge-on or degenerate (|det| < 1e-9).
// Both sides of the triangle count.
[[nodiscard]] inline std::optional<double> segmentTrifftDreieck(const Vec3 &start,
                                                                const Vec3 &d,
                                                                const Vec3 &a,
                                                                const Vec3 &b,
                                                                const Vec3 &c,
                                                                ParameterFenster fenster)
{
    const Vec3 e1 = b - a;
    const Vec3 e2 = c - a;
    const Vec3 h = d.kreuz(e2);
    const double det = e1.dot(h);
    if (det > -1e-9 && det < 1e-9)
        return std::nullopt;
    const double inv = 1 / det;
    const Vec3 s = start - a;
    const double u = s.dot(h) * inv;
    if (u < 0 || u > 1)
        return std::nullopt;
    const Vec3 q = s.kreuz(e1);
    const double v = d.dot(q) * inv;
    if (v < 0 || u + v > 1)
        return std::nullopt;
    const double t = e2.dot(q) * inv;
    if (t > fenster.von && t < fenster.bis)
        return t;
    return std::nullopt;
}

} // namespace geo3d
