#include "logik/szene/PolygonRegion.h"

#include "kern/geo3d/Polygon.h"

#include <algorithm>
#include <array>
#include <clipper.hpp>
#include <cmath>
#include <optional>

using geo3d::Vec2;

namespace szene {
namespace {

// 10 µm: far below any drawn length, far above double noise of plan metres
constexpr double clipperEinheitenJeM = 100000;

ClipperLib::Path pfad(const QList<Vec2> &ring)
{
    ClipperLib::Path p;
    p.reserve(ring.size());
    for (const auto &q : ring)
        p.emplace_back(std::llround(q.x * clipperEinheitenJeM),
                       std::llround(q.y * clipperEinheitenJeM));
    // one winding for every input: under the non-zero rule, overlapping rings of opposite
    // orientation would cancel each other
    if (!ClipperLib::Orientation(p))
        ClipperLib::ReversePath(p);
    return p;
}

QList<Vec2> ring(const ClipperLib::Path &p, bool positiv)
{
    QList<Vec2> r;
    r.reserve(qsizetype(p.size()));
    for (const auto &q : p)
        r.append({double(q.X) / clipperEinheitenJeM, double(q.Y) / clipperEinheitenJeM});
    if ((geo3d::doppelteFlaeche(r) > 0) != positiv)
        std::reverse(r.begin(), r.end());
    return r;
}

void sammle(const ClipperLib::PolyNode &knoten, QList<PolygonRegion> &regionen)
{
    for (const ClipperLib::PolyNode *kind : knoten.Childs) {
        if (kind->IsHole())
            continue;
        PolygonRegion region;
        region.aussen = ring(kind->Contour, false);
        for (const ClipperLib::PolyNode *loch : kind->Childs) {
            region.loecher.append(ring(loch->Contour, true));
            // islands inside a hole are regions of their own
            sammle(*loch, regionen);
        }
        if (region.aussen.size() >= 3)
            regionen.append(std::move(region));
    }
}

// An axis-parallel rectangle in Clipper's units.
struct KlipperRechteck
{
    ClipperLib::cInt x0, y0, x1, y1;
};

// `ring` as such a rectangle when its four corners are one, in any order and either turn; none
// otherwise, and for a rectangle without area.
std::optional<KlipperRechteck> achsenRechteck(const QList<Vec2> &ring)
{
    if (ring.size() != 4)
        return std::nullopt;
    std::array<ClipperLib::cInt, 4> x {}, y {};
    for (int i = 0; i < 4; ++i) {
        x[i] = std::llround(ring[i].x * clipperEinheitenJeM);
        y[i] = std::llround(ring[i].y * clipperEinheitenJeM);
    }
    const auto [xMin, xMax] = std::minmax_element(x.begin(), x.end());
    const auto [yMin, yMax] = std::minmax_element(y.begin(), y.end());
    const KlipperRechteck r {*xMin, *yMin, *xMax, *yMax};
    if (r.x0 == r.x1 || r.y0 == r.y1)
        return std::nullopt;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        // each edge along one axis, each corner one of the rectangle's, no corner twice
        if ((x[i] == x[j]) == (y[i] == y[j]))
            return std::nullopt;
        if ((x[i] != r.x0 && x[i] != r.x1) || (y[i] != r.y0 && y[i] != r.y1))
            return std::nullopt;
        for (int k = i + 1; k < 4; ++k)
            if (x[i] == x[k] && y[i] == y[k])
                return std::nullopt;
    }
    return r;
}

QList<PolygonRegion> ausfuehren(ClipperLib::Clipper &clipper, ClipperLib::ClipType art)
{
    ClipperLib::PolyTree baum;
    if (!clipper.Execute(art, baum, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
        return {};
    QList<PolygonRegion> regionen;
    sammle(baum, regionen);
    return regionen;
}

} // namespace

QList<PolygonRegion> polygonVereinigung(const QList<QList<Vec2>> &polygone)
{
    ClipperLib::Clipper clipper;
    for (const auto &p : polygone)
        if (p.size() >= 3)
            clipper.AddPath(pfad(p), ClipperLib::ptSubject, true);
    return ausfuehren(clipper, ClipperLib::ctUnion);
}

QList<PolygonRegion> polygonSchnitt(const QList<Vec2> &polygon, const QList<Vec2> &maske)
{
    if (polygon.size() < 3 || maske.size() < 3)
        return {};
    // Two axis-parallel rectangles, as a lit floor's tiles over a rectangular room: their
    // overlap on Clipper's grid, with the corners in the order Clipper gives them (checked
    // against it case by case), without building its edges for every tile.
    if (const auto a = achsenRechteck(polygon)) {
        if (const auto b = achsenRechteck(maske)) {
            const ClipperLib::cInt x0 = std::max(a->x0, b->x0), x1 = std::min(a->x1, b->x1);
            const ClipperLib::cInt y0 = std::max(a->y0, b->y0), y1 = std::min(a->y1, b->y1);
            if (x0 >= x1 || y0 >= y1)
                return {};
            const auto ecke = [](ClipperLib::cInt x, ClipperLib::cInt y) {
                return Vec2 {double(x) / clipperEinheitenJeM, double(y) / clipperEinheitenJeM};
            };
            PolygonRegion r;
            r.aussen = {ecke(x1, y0), ecke(x0, y0), ecke(x0, y1), ecke(x1, y1)};
            return {r};
        }
    }
    ClipperLib::Clipper clipper;
    clipper.AddPath(pfad(polygon), ClipperLib::ptSubject, true);
    clipper.AddPath(pfad(maske), ClipperLib::ptClip, true);
    return ausfuehren(clipper, ClipperLib::ctIntersection);
}

QList<PolygonRegion> extrahiereWandRegionen(const QList<Vec2> &umriss,
                                            const QList<QList<Vec2>> &raeume)
{
    if (umriss.size() < 3)
        return {};
    ClipperLib::Clipper clipper;
    clipper.AddPath(pfad(umriss), ClipperLib::ptSubject, true);
    for (const auto &r : raeume)
        if (r.size() >= 3)
            clipper.AddPath(pfad(r), ClipperLib::ptClip, true);
    return ausfuehren(clipper, ClipperLib::ctDifference);
}

} // namespace szene
