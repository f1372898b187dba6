#include "logik/raster/Bild.h"

#include "logik/raster/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

namespace raster {

Bildpuffer rastere(const std::vector<WeltDreieck> &dreiecke, const KameraDaten &kamera, int baender)
{
    Bildpuffer puffer;
    rastereIn(puffer, dreiecke, kamera, baender);
    return puffer;
}

void rastereIn(Bildpuffer &puffer,
               const std::vector<WeltDreieck> &dreiecke,
               const KameraDaten &kamera,
               int baender)
{
    KameraDaten k = kamera;
    k.breite = std::max(k.breite, 1);
    k.hoehe = std::max(k.hoehe, 1);
    // The screen triangles of the last frame on this thread keep their memory: a frame of
    // 200,000 triangles would otherwise fault in some 50 MB anew every time.
    thread_local std::vector<RasterDreieck> bildschirm;
    pipeline::projiziereIn(dreiecke, k, bildschirm);
    puffer.neueGroesse(k.breite, k.hoehe);
    std::vector<const RasterDreieck *> opak, transparent;
    opak.reserve(bildschirm.size());
    for (const RasterDreieck &d : bildschirm) {
        if (d.opazitaet >= 1 || std::isnan(d.opazitaet))
            opak.push_back(&d);
        else
            transparent.push_back(&d);
    }
    rasterizer::rasterisiereAlle(puffer, opak, TiefeSchreiben::ja, baender);
    if (!transparent.empty()) {
        // stable, so equal depths keep the scene order and every run gives the same frame
        std::stable_sort(transparent.begin(),
                         transparent.end(),
                         [](const RasterDreieck *a, const RasterDreieck *b) {
                             return a->z0 + a->z1 + a->z2 > b->z0 + b->z1 + b->z2;
                         });
        rasterizer::rasterisiereAlle(puffer, transparent, TiefeSchreiben::nein, baender);
    }
}

} // namespace raster
