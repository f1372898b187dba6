#pragma once

#include "logik/raster/RasterDreieck.h"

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

} // namespace rastertest
