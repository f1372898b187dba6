#pragma once

#include <QList>
#include <QPointF>

#include <optional>

// Plane geometry of the drawing canvas. Points are in drawing units (50 per metre, y growing
// downwards) unless a name says metres.
namespace zeichnen {

constexpr double einheitenProMeter = 50;

// Even-odd ray crossing: of an axis-parallel square the edge with the smaller y counts as
// inside, the one with the larger y as outside. An empty polygon holds nothing.
[[nodiscard]] bool punktInPolygon(QPointF p, const QList<QPointF> &polygon);

struct SegmentProjektion
{
    QPointF punkt;
    // from the segment start, in metres
    double abstandM = 0;

    bool operator==(const SegmentProjektion &) const = default;
};

// The point of segment a–b nearest to p.
[[nodiscard]] SegmentProjektion projiziereAufSegment(QPointF p, QPointF a, QPointF b);

// Inside the closed polygon or at most `rand` from one of its edges, the closing edge included;
// a polygon of fewer than three corners holds nothing.
[[nodiscard]] bool punktInOderAmPolygon(QPointF p, const QList<QPointF> &polygon, double rand);

// Every corner of a closed polygon moved inwards by `abstand` (mitre corners), whatever the
// drawing direction; none for fewer than three corners or degenerate edges.
[[nodiscard]] std::optional<QList<QPointF>> polygonEinruecken(const QList<QPointF> &punkte,
                                                              double abstand);

// Area in m² of the closed polygon; 0 below three points.
[[nodiscard]] double flaecheQm(const QList<QPointF> &punkte);

// Direction of edge `kantenIndex` (from that corner to the next, both taken modulo the count)
// of a closed outline in radians, in drawing coordinates; 0 below two points.
[[nodiscard]] double kantenWinkel(const QList<QPointF> &umriss, int kantenIndex);

// Luminaire drags move in steps of 0.1 m, halves away from zero.
[[nodiscard]] double aufZehntelMeter(double meter);
[[nodiscard]] QPointF aufZehntelMeter(QPointF meter);

} // namespace zeichnen
