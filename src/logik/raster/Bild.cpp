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
    // part order they are the same list as from one pass. Each part also sorts its own
    // triangles into opaque and transparent ones while they are still in the cache, and its
    // transparent ones farthest first.
    const std::size_t teile = std::clamp<std::size_t>(
        std::size_t(std::max(baender, 1)), 1, std::max<std::size_t>(dreiecke.size() / 4096, 1));
    // The transparent sort is stable, so equal depths keep the scene order and every run gives
    // the same frame. The keys sit beside their triangles' places: comparing through the
    // pointers fetched two triangles from memory for every comparison. A depth that is no
    // number sorts last, so the order is a true ordering and the same however the sort is split.
    struct Schluessel
    {
        double tiefe;
        const RasterDreieck *d;
    };
    struct Teil
    {
        std::vector<RasterDreieck> bildschirm;
        std::vector<const RasterDreieck *> opak;
        std::vector<Schluessel> transparent;
    };
    thread_local std::vector<Teil> eigene;
    // the pool's threads fill this thread's lists: a name of the thread-local would be theirs
    std::vector<Teil> &liste = eigene;
    liste.resize(std::max(liste.size(), teile));
    const auto ferner = [](const Schluessel &a, const Schluessel &b) { return a.tiefe > b.tiefe; };
    const auto projiziereTeil = [&](std::size_t t) {
        const std::size_t von = dreiecke.size() * t / teile;
        const std::size_t bis = dreiecke.size() * (t + 1) / teile;
        Teil &teil = liste[t];
        pipeline::projiziereIn(
            std::span<const WeltDreieck>(dreiecke).subspan(von, bis - von), k, teil.bildschirm);
        teil.opak.clear();
        teil.transparent.clear();
        teil.opak.reserve(teil.bildschirm.size());
        for (const RasterDreieck &d : teil.bildschirm) {
            if (d.opazitaet >= 1 || std::isnan(d.opazitaet)) {
                teil.opak.push_back(&d);
            } else {
                const double tiefe = d.z0 + d.z1 + d.z2;
                teil.transparent.push_back({std::isnan(tiefe) ? -INFINITY : tiefe, &d});
            }
        }
        std::stable_sort(teil.transparent.begin(), teil.transparent.end(), ferner);
    };
    const auto parallel = [](std::size_t anzahl, const auto &aufgabe) {
        if (anzahl == 1) {
            aufgabe(std::size_t(0));
            return;
        }
        std::vector<std::size_t> nummern(anzahl);
        std::iota(nummern.begin(), nummern.end(), std::size_t(0));
        QtConcurrent::blockingMap(nummern, aufgabe);
    };
    parallel(teile, projiziereTeil);
    std::vector<const RasterDreieck *> opak, transparent;
    std::size_t anzahlOpak = 0;
    std::vector<std::size_t> grenzen(teile + 1, 0);
    for (std::size_t t = 0; t < teile; ++t) {
        anzahlOpak += liste[t].opak.size();
        grenzen[t + 1] = grenzen[t] + liste[t].transparent.size();
    }
    opak.reserve(anzahlOpak);
    for (std::size_t t = 0; t < teile; ++t)
        opak.insert(opak.end(), liste[t].opak.begin(), liste[t].opak.end());
    // The parts' sorted runs merged in order, which keeps equal depths in the order of the
    // parts: the same list as one sort. The merges of one level run at once.
    std::vector<Schluessel> folge;
    folge.reserve(grenzen[teile]);
    for (std::size_t t = 0; t < teile; ++t)
        folge.insert(folge.end(), liste[t].transparent.begin(), liste[t].transparent.end());
    for (std::size_t breite = 1; breite < teile; breite *= 2)
        parallel((teile - breite + 2 * breite - 1) / (2 * breite), [&](std::size_t m) {
            const std::size_t t = 2 * breite * m;
            std::inplace_merge(folge.begin() + std::ptrdiff_t(grenzen[t]),
                               folge.begin() + std::ptrdiff_t(grenzen[t + breite]),
                               folge.begin()
                                   + std::ptrdiff_t(grenzen[std::min(t + 2 * breite, teile)]),
                               ferner);
        });
    transparent.resize(folge.size());
    for (std::size_t i = 0; i < folge.size(); ++i)
        transparent[i] = folge[i].d;
    rasterizer::rasterisiereBild(puffer, k.breite, k.hoehe, opak, transparent, baender);
}

} // namespace raster
