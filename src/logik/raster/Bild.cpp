#include "logik/raster/Bild.h"

#include "logik/raster/GrosseSeiten.h"
#include "logik/raster/SoftwareRasterizer.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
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
    rastereIn(puffer, pipeline::projektionslisteVon(dreiecke), kamera, baender);
}

void rastereIn(Bildpuffer &puffer,
               const pipeline::Projektionsliste &projektionsliste,
               const KameraDaten &kamera,
               int baender)
{
    const std::vector<pipeline::ProjektionsDreieck> &dreiecke = projektionsliste.dreiecke;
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
    using Schluessel = pipeline::Aufteilung::Schluessel;
    struct Teil
    {
        std::vector<RasterDreieck> bildschirm;
        std::vector<RasterUvs> uvs;
        pipeline::Aufteilung aufteilung;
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
        // the room the projection takes for its sorting, on huge pages
        reserviereGrossSeitig(teil.bildschirm, 2 * (bis - von));
        pipeline::projiziereIn(
            projektionsliste, von, bis, k, teil.bildschirm, teil.uvs, &teil.aufteilung);
        std::vector<Schluessel> &transparent = teil.aufteilung.transparent;
        std::stable_sort(transparent.begin(), transparent.end(), ferner);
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
    // The lists handed to the rasterizer, kept from frame to frame like the parts.
    thread_local std::vector<const RasterDreieck *> eigeneOpak, eigeneTransparent;
    std::vector<const RasterDreieck *> &opak = eigeneOpak, &transparent = eigeneTransparent;
    std::vector<std::size_t> opakAb(teile + 1, 0);
    std::size_t anzahl = 0;
    for (std::size_t t = 0; t < teile; ++t) {
        opakAb[t + 1] = opakAb[t] + liste[t].aufteilung.opak.size();
        anzahl += liste[t].aufteilung.transparent.size();
    }
    opak.resize(opakAb[teile]);
    transparent.resize(anzahl);
    // The parts' sorted runs merged in part order, which keeps equal depths in the order of the
    // parts: the same list as one sort. Each of as many pieces of the merged list as parts is
    // found and merged at once, with the opaque lists' copying, in one pass of the pool: the
    // first p keys of the merge hold a run's key when fewer than p keys go before it, and a
    // key goes after the nearer keys of every run and after equal keys of earlier runs.
    const auto rang = [&](std::size_t lauf, std::size_t i) {
        const Schluessel &x = liste[lauf].aufteilung.transparent[i];
        std::size_t r = i;
        for (std::size_t l = 0; l < teile; ++l) {
            if (l == lauf)
                continue;
            const std::vector<Schluessel> &y = liste[l].aufteilung.transparent;
            r +=
                std::size_t(std::partition_point(y.begin(),
                                                 y.end(),
                                                 [&](const Schluessel &z) {
                                                     return l < lauf ? !ferner(x, z) : ferner(z, x);
                                                 })
                            - y.begin());
        }
        return r;
    };
    // how many keys of run `lauf` lie among the merge's first p
    const auto davon = [&](std::size_t lauf, std::size_t p) {
        std::size_t lo = 0, hi = std::min(p, liste[lauf].aufteilung.transparent.size());
        while (lo < hi) {
            const std::size_t i = (lo + hi + 1) / 2;
            if (rang(lauf, i - 1) < p)
                lo = i;
            else
                hi = i - 1;
        }
        return lo;
    };
    parallel(teile, [&](std::size_t t) {
        std::copy(liste[t].aufteilung.opak.begin(),
                  liste[t].aufteilung.opak.end(),
                  opak.begin() + std::ptrdiff_t(opakAb[t]));
        const std::size_t von = anzahl * t / teile, bis = anzahl * (t + 1) / teile;
        if (teile == 1) {
            for (std::size_t i = 0; i < anzahl; ++i)
                transparent[i] = liste[0].aufteilung.transparent[i].d;
            return;
        }
        thread_local std::vector<Schluessel> eigenesStueck;
        std::vector<Schluessel> &stueck = eigenesStueck;
        stueck.clear();
        for (std::size_t l = 0; l < teile; ++l) {
            const std::vector<Schluessel> &lauf = liste[l].aufteilung.transparent;
            stueck.insert(stueck.end(),
                          lauf.begin() + std::ptrdiff_t(davon(l, von)),
                          lauf.begin() + std::ptrdiff_t(davon(l, bis)));
        }
        // the runs' keys of the piece, in run order: sorted stably, they are the merge's
        std::stable_sort(stueck.begin(), stueck.end(), ferner);
        for (std::size_t i = 0; i < stueck.size(); ++i)
            transparent[von + i] = stueck[i].d;
    });
    rasterizer::rasterisiereBild(puffer, k.breite, k.hoehe, opak, transparent, baender);
}

} // namespace raster
