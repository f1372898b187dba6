#pragma once

#include "logik/raster/Bildpuffer.h"
#include "logik/raster/RasterPipeline.h"
#include "logik/raster/WeltDreieck.h"

#include <vector>

namespace raster {

// One frame of the world triangles: opaque ones first with depth writing, then the transparent
// ones farthest first without it. `baender` row bands draw in parallel with the same result.
[[nodiscard]] Bildpuffer
rastere(const std::vector<WeltDreieck> &dreiecke, const KameraDaten &kamera, int baender = 1);

} // namespace raster
