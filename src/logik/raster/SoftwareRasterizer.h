#pragma once

#include "logik/raster/Bildpuffer.h"
#include "logik/raster/OpakeLaeufe.h"
#include "logik/raster/RasterDreieck.h"

#include <vector>

namespace raster {

enum class TiefeSchreiben { nein, ja };

// Fills screen triangles into a frame buffer. Every pixel's value depends only on the triangles
// covering it and their order, so the frame may be split into row bands drawn in parallel and
// the result is the same bit for bit as on one core.
namespace rasterizer {

// Draws the triangles in list order. `baender` row bands run in parallel; 1 draws on the
// calling thread.
void rasterisiereAlle(Bildpuffer &puffer,
                      const std::vector<RasterDreieck> &dreiecke,
                      TiefeSchreiben tiefeSchreiben,
                      int baender = 1);
void rasterisiereAlle(Bildpuffer &puffer,
                      const std::vector<const RasterDreieck *> &dreiecke,
                      TiefeSchreiben tiefeSchreiben,
                      int baender = 1);

// A frame of `breite` × `hoehe` in `puffer`, cleared, then its two lists: the opaque triangles
// in list order writing depth, then the transparent ones in list order over them without; the
// same frame as cleared and the two drawn one after the other. Each strip of rows is cleared
// and takes both lists while its colour and depth are in the cache.
void rasterisiereBild(Bildpuffer &puffer,
                      int breite,
                      int hoehe,
                      const std::vector<const RasterDreieck *> &opak,
                      const std::vector<const RasterDreieck *> &transparent,
                      int baender = 1);
// The same frame with its opaque triangles in runs: a run whose bounds lie behind what a strip
// drew before is passed over there, and its triangles are projected only if some strip draws it.
void rasterisiereBild(Bildpuffer &puffer,
                      int breite,
                      int hoehe,
                      const OpakeLaeufe &opak,
                      const std::vector<const RasterDreieck *> &transparent,
                      int baender = 1);

// One triangle, restricted to the rows zeileVon ≤ row < zeileBis.
void dreiecksRaster(Bildpuffer &puffer,
                    const RasterDreieck &d,
                    TiefeSchreiben tiefeSchreiben,
                    int zeileVon,
                    int zeileBis);
// The same with the edges tested at every pixel of the row's window: the way frames were drawn
// before rows became spans, kept to hold the two against each other.
void dreiecksRasterJePixel(Bildpuffer &puffer,
                           const RasterDreieck &d,
                           TiefeSchreiben tiefeSchreiben,
                           int zeileVon,
                           int zeileBis);

// The colour `neu` (0xAABBGGRR) written over `alt`: alpha 255 replaces, 0 leaves it, anything
// else blends with integer arithmetic.
[[nodiscard]] std::uint32_t mische(std::uint32_t alt, std::uint32_t neu);

} // namespace rasterizer
} // namespace raster
