#pragma once

#include <QString>

#include <functional>

// An axis-aligned box that blocks point-light rays. With `feinTest`, a ray crossing the box is
// blocked only when the exact test of the body inside says so. Rays cast for the object `id`
// ignore the box.
struct RasterAabb
{
    double minX = 0;
    double minY = 0;
    double minZ = 0;
    double maxX = 0;
    double maxY = 0;
    double maxZ = 0;
    // segment start x, y, z and end x, y, z
    std::function<bool(double, double, double, double, double, double)> feinTest;
    QString id;
};
