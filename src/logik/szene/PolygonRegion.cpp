#include "logik/szene/PolygonRegion.h"

#include "kern/geo3d/Polygon.h"

#include <algorithm>
#include <clipper.hpp>
#include <cmath>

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
