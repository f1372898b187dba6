#include "logik/raster/Bild.h"

#include "logik/raster/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

namespace raster {

Bildpuffer rastere(const std::vector<WeltDreieck> &dreiecke, const KameraDaten &kamera, int baender)
{
    KameraDaten k = kamera;
    k.breite = std::max(k.breite, 1);
    k.hoehe = std::max(k.hoehe, 1);
    std::vector<RasterDreieck> bildschirm = pipeline::projiziere(dreiecke, k);
    Bildpuffer puffer(k.breite, k.hoehe);
    puffer.leeren();
    std::vector<RasterDreieck> opak, transparent;
    for (RasterDreieck &d : bildschirm) {
        if (d.opazitaet >= 1 || std::isnan(d.opazitaet))
            opak.push_back(std::move(d));
        else
            transparent.push_back(std::move(d));
    }
    rasterizer::rasterisiereAlle(puffer, opak, TiefeSchreiben::ja, baender);
    if (!transparent.empty()) {
        // stable, so equal depths keep the scene order and every run gives the same frame
        std::stable_sort(transparent.begin(), transparent.end(), [](const RasterDreieck &a, const RasterDreieck &b) {
            const double za = a.z0 + a.z1 + a.z2;
            const double zb = b.z0 + b.z1 + b.z2;
            return za > zb;
        });
        rasterizer::rasterisiereAlle(puffer, transparent, TiefeSchreiben::nein, baender);
    }
    return puffer;
}

} // namespace raster
