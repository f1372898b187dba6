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
// The same into `puffer`, whose memory is used again where it is large enough: a worker that
// hands the colour on with each frame keeps the depth buffer from frame to frame.
void rastereIn(Bildpuffer &puffer,
               const std::vector<WeltDreieck> &dreiecke,
               const KameraDaten &kamera,
               int baender = 1);
// The same from the scene's projection list, which one who draws many frames keeps.
void rastereIn(Bildpuffer &puffer,
               const pipeline::Projektionsliste &dreiecke,
               const KameraDaten &kamera,
               int baender = 1);

} // namespace raster
