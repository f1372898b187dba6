#pragma once

#include "kern/geo3d/Vec2.h"

#include <QList>

#include <functional>

// Lit surfaces drawn as rectangles whose size follows how fast the light changes.
namespace szene {

// A rectangle of a polygon's plane, metres.
struct Kachel
{
    double xMinM = 0;
    double xMaxM = 0;
    double yMinM = 0;
    double yMaxM = 0;

    bool operator==(const Kachel &) const = default;
};
struct KachelRegeln
{
    double feinMinM = 0.05;
    double grobM = 0.3;
    int maxTiefe = 3;
    double schwelleLux = 30;
};
// The bounds of `polygonM` in a coarse grid (at most 200 per direction), each cell split into
// quarters while the spread of its four corners and centre exceeds the threshold and half its
// width is still at least `feinMinM`. Empty for bounds under 1 cm.
[[nodiscard]] QList<Kachel> kachelePolygonAdaptiv(const std::function<double(double, double)> &lux,
                                                  const QList<geo3d::Vec2> &polygonM,
                                                  const KachelRegeln &regeln = {});

} // namespace szene
