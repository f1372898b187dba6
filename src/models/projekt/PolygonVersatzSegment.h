#pragma once

#include <QPointF>

#include <optional>

// One piece of an offset outline: the offset of a polygon edge, or the bevel that closes a
// sharp corner between two such offsets.
struct PolygonVersatzSegment
{
    QPointF start;
    QPointF ende;
    // the polygon edge this segment offsets; none for a corner segment
    std::optional<int> kantenIndex;
    // the vertex whose corner this segment closes; none for an edge segment
    std::optional<int> eckIndex;

    bool operator==(const PolygonVersatzSegment &) const = default;
};
