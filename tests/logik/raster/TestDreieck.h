#pragma once

#include "logik/raster/RasterDreieck.h"

#include <vector>

// A flat screen triangle of the rasterizer's tests at one depth, opaque or as glass of 0.4.
namespace rastertest {

inline raster::RasterDreieck dreieck(double x0,
                                     double y0,
                                     double x1,
                                     double y1,
                                     double x2,
                                     double y2,
                                     double z = 0.5,
                                     bool glas = false)
{
    raster::RasterDreieck d;
    d.x0 = x0;
    d.y0 = y0;
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    d.z0 = d.z1 = d.z2 = z;
    if (glas) {
        d.opazitaet = 0.4;
        d.alpha0 = d.alpha1 = d.alpha2 = 0.4;
    }
    return d;
}

// The rasterizer takes its triangles by pointer: a test's list handed over as it stands.
inline std::vector<const raster::RasterDreieck *>
zeiger(const std::vector<raster::RasterDreieck> &dreiecke)
{
    std::vector<const raster::RasterDreieck *> z;
    for (const raster::RasterDreieck &d : dreiecke)
        z.push_back(&d);
    return z;
}

} // namespace rastertest
