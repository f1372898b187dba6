#pragma once

#include "logik/raster/RasterTextur.h"

#include <cstdint>

namespace raster {

struct Uv
{
    double u = 0;
    double v = 0;
};

// The texture coordinates of a screen triangle's corners, for its texture and its lightmap.
struct RasterUvs
{
    Uv uv0, uv1, uv2;
    Uv lmUv0, lmUv1, lmUv2;
};

// One triangle in pixels, ready for the rasterizer: x to the right, y downwards from the
// frame's top-left corner, depth z / w and 1 / w per corner for perspective-correct attributes.
struct RasterDreieck
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double z0 = 0, z1 = 0, z2 = 0;
    double invW0 = 1, invW1 = 1, invW2 = 1;
    double hell0 = 1, hell1 = 1, hell2 = 1;
    // ARGB
    std::uint32_t farbe = 0xFFFFFFFFu;
    double opazitaet = 1;
    double alpha0 = 1, alpha1 = 1, alpha2 = 1;
    // Textures belong to the scene's projection list, which outlives every frame drawn from it;
    // a pointer keeps the per-frame triangles small and free of reference counting.
    const RasterTextur *textur = nullptr;
    const RasterTextur *lightmapTextur = nullptr;
    // The corners' texture coordinates where either texture is set, kept apart: most triangles
    // have none, and a frame writes and reads each of its triangles, so their size is time.
    const RasterUvs *uvs = nullptr;
};

} // namespace raster
