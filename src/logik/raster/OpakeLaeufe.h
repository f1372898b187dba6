#pragma once

#include "logik/raster/RasterDreieck.h"

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace raster::rasterizer {

// A frame's opaque triangles in runs of consecutive ones, in list order, each with bounds on its
// screen triangles known before they are projected: a strip passes over a run lying behind what
// it drew before, and a run's triangles are projected when a strip first finds that they may
// show (once a frame, whichever thread that is).
struct OpakeLaeufe
{
    struct Lauf
    {
        // every row and column a screen triangle of the run may touch (rows von > bis: none)
        int zeileVon = 0, zeileBis = -1, spalteVon = 0, spalteBis = -1;
        // no corner of a screen triangle of the run lies nearer than `tiefe`, none has a depth
        // larger than `betrag` in magnitude; no number: no bound, the run is never passed over
        double tiefe = 0, betrag = 0;
    };
    std::vector<Lauf> laeufe;
    // the screen triangles of run i in list order, which stay where they are for the frame;
    // asked once for each run at most, from any thread
    std::function<std::span<const RasterDreieck>(std::size_t)> projiziere;
};

} // namespace raster::rasterizer
