#pragma once

#include "kern/geo3d/Vec2.h"

#include <QPointF>

#include <cmath>
#include <cstddef>
#include <iterator>

// Plane polygon helpers shared by the lighting engine, the scene builder and the renderer. A
// polygon is any random-access range of Vec2 or QPointF, read as a closed ring.
namespace geo3d {

namespace detail {
[[nodiscard]] constexpr double xVon(const Vec2 &p)
{
    return p.x;
}
[[nodiscard]] constexpr double yVon(const Vec2 &p)
{
    return p.y;
}
[[nodiscard]] inline double xVon(const QPointF &p)
{
    return p.x();
}
[[nodiscard]] inline double yVon(const QPointF &p)
{
    return p.y();
}
} // namespace detail

// How the even-odd test treats nearly horizontal edges. Each caller pins one rule so that
// points on or near an edge fall the same way as they always did for it.
struct PolygonRegel
{
    // an edge whose ends differ in y by less than this never flips the state
    double minKantenHoehe = 0;
};

// plan tests of the lighting engine, picking, furniture in rooms, light surfaces
inline constexpr PolygonRegel regelEbene {};
// the triangulator's 2D frame, where a sliver edge must not divide by almost nothing
inline constexpr PolygonRegel regelTriangulierung {1e-12};

// Even-odd crossing test with a ray towards growing x. An edge flips the state when exactly one
// of its ends lies above the point's y and the point lies left of the edge at that y. A point
// exactly on an edge may count either way; fewer than three corners are never inside.
template <typename Ring>
[[nodiscard]] bool punktInPolygon(const Vec2 &p, const Ring &ring, PolygonRegel regel = regelEbene)
{
    const auto n = static_cast<std::ptrdiff_t>(std::size(ring));
    if (n < 3)
        return false;
    const auto anfang = std::begin(ring);
    bool innen = false;
    for (std::ptrdiff_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = detail::xVon(anfang[i]);
        const double yi = detail::yVon(anfang[i]);
        const double xj = detail::xVon(anfang[j]);
        const double yj = detail::yVon(anfang[j]);
        if ((yi > p.y) == (yj > p.y))
            continue;
        if (std::abs(yj - yi) < regel.minKantenHoehe)
            continue;
        const double x = xi + (p.y - yi) / (yj - yi) * (xj - xi);
        if (p.x < x)
            innen = !innen;
    }
    return innen;
}

// Twice the signed area by the shoelace formula: > 0 for a counter-clockwise ring with y up
// (clockwise on a y-down screen); 0 for fewer than three corners.
template <typename Ring> [[nodiscard]] double doppelteFlaeche(const Ring &ring)
{
    const auto n = static_cast<std::ptrdiff_t>(std::size(ring));
    if (n < 3)
        return 0;
    const auto anfang = std::begin(ring);
    double summe = 0;
    for (std::ptrdiff_t i = 0, j = n - 1; i < n; j = i++)
        summe += detail::xVon(anfang[j]) * detail::yVon(anfang[i])
            - detail::xVon(anfang[i]) * detail::yVon(anfang[j]);
    return summe;
}

// > 0 when a, b, c turn counter-clockwise (y up), < 0 clockwise, 0 when collinear
[[nodiscard]] constexpr double orientierung(const Vec2 &a, const Vec2 &b, const Vec2 &c)
{
    return (b - a).kreuz(c - a);
}

// the parameter 0..1 of the point of segment a–b nearest to p; 0 for a degenerate segment
[[nodiscard]] constexpr double naechsterParameter(const Vec2 &p, const Vec2 &a, const Vec2 &b)
{
    const Vec2 d = b - a;
    const double l2 = d.laengeQuadrat();
    if (l2 <= 0)
        return 0;
    const double t = (p - a).dot(d) / l2;
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

[[nodiscard]] inline double abstandPunktStrecke(const Vec2 &p, const Vec2 &a, const Vec2 &b)
{
    return (p - (a + (b - a) * naechsterParameter(p, a, b))).laenge();
}

} // namespace geo3d
