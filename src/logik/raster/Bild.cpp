#include "logik/raster/Bild.h"

#include "logik/raster/SoftwareRasterizer.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <span>
#include <vector>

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
    // 200,000 triangles would otherwise fault in some 50 MB anew every time. With several
    // bands the world triangles are projected in as many consecutive parts at once; taken in
    // part order they are the same list as from one pass.
    const std::size_t teile = std::clamp<std::size_t>(
        std::size_t(std::max(baender, 1)), 1, std::max<std::size_t>(dreiecke.size() / 4096, 1));
    thread_local std::vector<std::vector<RasterDreieck>> eigene;
    // the pool's threads fill this thread's lists: a name of the thread-local would be theirs
    std::vector<std::vector<RasterDreieck>> &bildschirm = eigene;
    bildschirm.resize(std::max(bildschirm.size(), teile));
    const auto projiziereTeil = [&](std::size_t t) {
        const std::size_t von = dreiecke.size() * t / teile;
        const std::size_t bis = dreiecke.size() * (t + 1) / teile;
        pipeline::projiziereIn(
            std::span<const WeltDreieck>(dreiecke).subspan(von, bis - von), k, bildschirm[t]);
    };
    if (teile == 1) {
        projiziereTeil(0);
    } else {
        std::vector<std::size_t> nummern(teile);
        std::iota(nummern.begin(), nummern.end(), std::size_t(0));
        QtConcurrent::blockingMap(nummern, projiziereTeil);
    }
    puffer.neueGroesse(k.breite, k.hoehe);
    std::vector<const RasterDreieck *> opak, transparent;
    std::size_t anzahl = 0;
    for (std::size_t t = 0; t < teile; ++t)
        anzahl += bildschirm[t].size();
    opak.reserve(anzahl);
    for (std::size_t t = 0; t < teile; ++t)
        for (const RasterDreieck &d : bildschirm[t]) {
            if (d.opazitaet >= 1 || std::isnan(d.opazitaet))
                opak.push_back(&d);
            else
                transparent.push_back(&d);
        }
    rasterizer::rasterisiereAlle(puffer, opak, TiefeSchreiben::ja, baender);
    if (!transparent.empty()) {
        // Stable, so equal depths keep the scene order and every run gives the same frame. The
        // keys sit beside their triangles' places: comparing through the pointers fetched two
        // triangles from memory for every comparison. A depth that is no number sorts last, so
        // the order is a true ordering and the same however the sort is split.
        struct Schluessel
        {
            double tiefe;
            const RasterDreieck *d;
        };
        std::vector<Schluessel> folge;
        folge.reserve(transparent.size());
        for (const RasterDreieck *d : transparent) {
            const double tiefe = d->z0 + d->z1 + d->z2;
            folge.push_back({std::isnan(tiefe) ? -INFINITY : tiefe, d});
        }
        const auto ferner = [](const Schluessel &a, const Schluessel &b) {
            return a.tiefe > b.tiefe;
        };
        // with bands, consecutive parts are sorted at once and merged in order, which keeps
        // equal depths in the order of the parts: the same list as one sort
        const std::size_t teile =
            baender > 1 ? std::clamp<std::size_t>(folge.size() / 8192, 1, std::size_t(baender)) : 1;
        const auto grenze = [&](std::size_t t) { return folge.begin() + folge.size() * t / teile; };
        if (teile == 1) {
            std::stable_sort(folge.begin(), folge.end(), ferner);
        } else {
            std::vector<std::size_t> nummern(teile);
            std::iota(nummern.begin(), nummern.end(), std::size_t(0));
            QtConcurrent::blockingMap(nummern, [&](std::size_t t) {
                std::stable_sort(grenze(t), grenze(t + 1), ferner);
            });
            for (std::size_t breite = 1; breite < teile; breite *= 2)
                for (std::size_t t = 0; t + breite < teile; t += 2 * breite)
                    std::inplace_merge(grenze(t),
                                       grenze(t + breite),
                                       grenze(std::min(t + 2 * breite, teile)),
                                       ferner);
        }
        for (std::size_t i = 0; i < folge.size(); ++i)
            transparent[i] = folge[i].d;
        rasterizer::rasterisiereAlle(puffer, transparent, TiefeSchreiben::nein, baender);
    }
}

} // namespace raster
