#pragma once

#include "kern/geo3d/Vec2.h"

#include <QList>

// A connected plan area: an outer ring (negative shoelace area) with hole rings (positive), so
// that (Δy, −Δx) of a hole edge points from the hole into the area. Metres.
struct PolygonRegion
{
    QList<geo3d::Vec2> aussen;
    QList<QList<geo3d::Vec2>> loecher;

    bool operator==(const PolygonRegion &) const = default;
};

// Polygon booleans of the scene builders on Clipper.
namespace szene {

// the union of the polygons (non-zero rule); empty when nothing remains
[[nodiscard]] QList<PolygonRegion> polygonVereinigung(const QList<QList<geo3d::Vec2>> &polygone);

// the parts of `polygon` inside `maske`
[[nodiscard]] QList<PolygonRegion> polygonSchnitt(const QList<geo3d::Vec2> &polygon,
                                                  const QList<geo3d::Vec2> &maske);

// the outline minus the rooms: the wall mass of a floor, split into its connected regions
[[nodiscard]] QList<PolygonRegion> extrahiereWandRegionen(const QList<geo3d::Vec2> &umriss,
                                                          const QList<QList<geo3d::Vec2>> &raeume);

} // namespace szene
