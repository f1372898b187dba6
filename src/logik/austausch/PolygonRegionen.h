#pragma once

#include <QList>
#include <QPointF>

// Union and difference of polygon sets, and the area the walls of a floor cover, as regions of
// an outer ring with its holes.
namespace polygone {

struct PolygonRegion
{
    QList<QPointF> aussen;
    QList<QList<QPointF>> loecher;
    bool operator==(const PolygonRegion &) const = default;
};

// Overlaps count once (non-zero fill): two wall squares sharing a corner make one area, not a
// hole where they overlap. Coordinates are resolved to 0.01; values that cannot be (not finite,
// beyond 1e12) give no region.
[[nodiscard]] QList<PolygonRegion> vereinige(const QList<QList<QPointF>> &polygone);
[[nodiscard]] QList<PolygonRegion> differenz(const QList<QList<QPointF>> &subjekt,
                                             const QList<QList<QPointF>> &abzug);
// The outline minus the rooms: where the walls stand.
[[nodiscard]] QList<PolygonRegion> wandRegionen(const QList<QPointF> &aussenhuelle,
                                                const QList<QList<QPointF>> &raeume);

} // namespace polygone
