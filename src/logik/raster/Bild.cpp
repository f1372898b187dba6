#include "logik/raster/Bild.h"

#include "logik/raster/GrosseSeiten.h"
#include "logik/raster/OpakeLaeufe.h"
#include "logik/raster/SoftwareRasterizer.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace raster {

namespace {

// Bounds on the screen triangles of a run of opaque triangles from the corners of its box: with
// every corner before the camera, each of the run's corners (and a near-plane cut of them) lies
// in the box, and a quotient of two linear functions over a box takes its extremes at the
// corners. Widened by far more than the rounding of either way of working them out.
rasterizer::OpakeLaeufe::Lauf grenzenVon(const pipeline::Projektionsliste::OpakerLauf &lauf,
                                         const KameraDaten &k)
{
    const rasterizer::OpakeLaeufe::Lauf alle {0, k.hoehe - 1, 0, k.breite - 1, NAN, NAN};
    if (!lauf.begrenzt)
        return alle;
    const std::array<double, 16> &m = k.viewProjektion.m;
    double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY;
    double zMin = INFINITY, betrag = 0, rand = 0;
    for (int ecke = 0; ecke < 8; ++ecke) {
        const double px = ecke & 1 ? lauf.max.x : lauf.min.x;
        const double py = ecke & 2 ? lauf.max.y : lauf.min.y;
        const double pz = ecke & 4 ? lauf.max.z : lauf.min.z;
        double c[4], groesse[4];
        for (int i = 0; i < 4; ++i) {
            c[i] = m[i] * px + m[4 + i] * py + m[8 + i] * pz + m[12 + i];
            groesse[i] = std::abs(m[i] * px) + std::abs(m[4 + i] * py) + std::abs(m[8 + i] * pz)
                + std::abs(m[12 + i]);
        }
        // before the near plane (w > 1e-5) with room to spare for the rounding of w
        if (!(c[3] > 1e-4 + 1e-12 * groesse[3]))
            return alle;
        const double x = c[0] / c[3], y = c[1] / c[3], z = c[2] / c[3];
        const auto fehler = [&](int i, double wert) {
            return 1e-12 * (groesse[i] + std::abs(wert) * groesse[3]) / c[3];
        };
        const double sx = (x * 0.5 + 0.5) * k.breite, sy = (1 - (y * 0.5 + 0.5)) * k.hoehe;
        // as far from the frame as the tiles trust a triangle
        if (!(sx >= -4.0 * k.breite && sx <= 5.0 * k.breite && sy >= -4.0 * k.hoehe
              && sy <= 5.0 * k.hoehe))
            return alle;
        rand = std::max({rand, fehler(0, x) * k.breite, fehler(1, y) * k.hoehe});
        xMin = std::min(xMin, sx);
        xMax = std::max(xMax, sx);
        yMin = std::min(yMin, sy);
        yMax = std::max(yMax, sy);
        const double fz = fehler(2, z);
        zMin = std::min(zMin, z - fz);
        betrag = std::max(betrag, std::abs(z) + fz);
    }
    rand += 2;
    const auto spanneVon = [](double lo, double hi, int groesse) {
        const double a = std::floor(lo), b = std::ceil(hi);
        return std::pair<int, int>(int(std::max(a, 0.0)), int(std::min(b, double(groesse - 1))));
    };
    const auto [zeileVon, zeileBis] = spanneVon(yMin - rand, yMax + rand, k.hoehe);
    const auto [spalteVon, spalteBis] = spanneVon(xMin - rand, xMax + rand, k.breite);
    // beside the frame: no triangle of the run covers a pixel
    if (zeileVon > zeileBis || spalteVon > spalteBis)
        return {0, -1, 0, -1, zMin, betrag};
    return {zeileVon, zeileBis, spalteVon, spalteBis, zMin, betrag};
}

} // namespace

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
    // part order they are the same list as from one pass. The parts project the glass alone
    // and sort it farthest first; the opaque triangles wait in their runs for the strips.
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
            projektionsliste, von, bis, k, teil.bildschirm, teil.uvs, &teil.aufteilung, true);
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
    // The list handed to the rasterizer, kept from frame to frame like the parts.
    thread_local std::vector<const RasterDreieck *> eigeneTransparent;
    std::vector<const RasterDreieck *> &transparent = eigeneTransparent;
    std::size_t anzahl = 0;
    for (std::size_t t = 0; t < teile; ++t)
        anzahl += liste[t].aufteilung.transparent.size();
    transparent.resize(anzahl);
    // The parts' sorted runs merged in part order, which keeps equal depths in the order of the
    // parts: the same list as one sort. Each of as many pieces of the merged list as parts is
    // found and merged at once, in one pass of the pool: the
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
    // The opaque triangles go run by run, each projected where a strip first finds it may show,
    // into places of its own kept from frame to frame.
    struct LaufProjektion
    {
        std::vector<RasterDreieck> bildschirm;
        std::vector<RasterUvs> uvs;
    };
    thread_local std::vector<LaufProjektion> eigeneLaeufe;
    std::vector<LaufProjektion> &laufProjektionen = eigeneLaeufe;
    const std::vector<pipeline::Projektionsliste::OpakerLauf> &laeufe =
        projektionsliste.opakeLaeufe;
    laufProjektionen.resize(std::max(laufProjektionen.size(), laeufe.size()));
    thread_local rasterizer::OpakeLaeufe eigeneOpake;
    rasterizer::OpakeLaeufe &opak = eigeneOpake;
    opak.laeufe.resize(laeufe.size());
    for (std::size_t i = 0; i < laeufe.size(); ++i)
        opak.laeufe[i] = grenzenVon(laeufe[i], k);
    opak.projiziere = [&](std::size_t i) {
        LaufProjektion &p = laufProjektionen[i];
        pipeline::projiziereIn(
            projektionsliste, laeufe[i].von, laeufe[i].bis, k, p.bildschirm, p.uvs);
        return std::span<const RasterDreieck>(p.bildschirm);
    };
    rasterizer::rasterisiereBild(puffer, k.breite, k.hoehe, opak, transparent, baender);
    opak.projiziere = nullptr;
}

} // namespace raster
