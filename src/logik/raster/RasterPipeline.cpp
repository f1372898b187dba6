#include "logik/raster/RasterPipeline.h"

#include "logik/beleuchtung/Doppelwert.h"
#include "logik/raster/GrosseSeiten.h"
#include "logik/raster/KleinsteGroesste.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

namespace raster::pipeline {

using geo3d::Vec3;

namespace {

using Vier = double __attribute__((vector_size(32)));
using VierMaske = std::int64_t __attribute__((vector_size(32)));

// Nearer than this the homogeneous divide blows up; there is no other clip plane, so geometry
// inside the camera's near distance is still drawn.
constexpr double wGrenze = 1e-5;
// the share of its distance by which a light overlay is drawn nearer to the camera
constexpr double ueberlagerungVorzug = 0.002;

struct ClipVertex
{
    double x = 0, y = 0, z = 0, w = 0;
    double hell = 0;
    double alpha = 0;
    Uv uv;
    Uv lmUv;

    [[nodiscard]] ClipVertex interpoliere(const ClipVertex &b, double t) const
    {
        const auto l = [t](double a, double bw) { return a + (bw - a) * t; };
        return {l(x, b.x),
                l(y, b.y),
                l(z, b.z),
                l(w, b.w),
                l(hell, b.hell),
                l(alpha, b.alpha),
                {l(uv.u, b.uv.u), l(uv.v, b.uv.v)},
                {l(lmUv.u, b.lmUv.u), l(lmUv.v, b.lmUv.v)}};
    }
};

[[gnu::always_inline]] inline ClipVertex
transformiere(const geo3d::Mat4 &vp, const Vec3 &p, double hell, double alpha, Uv uv, Uv lmUv)
{
    const geo3d::Vec4 c = vp * geo3d::Vec4 {p.x, p.y, p.z, 1};
    return {c.x, c.y, c.z, c.w, hell, alpha, uv, lmUv};
}

// at most four vertices come out of a triangle
struct Polygon
{
    ClipVertex v[4];
    int n = 0;
};

Polygon clippeNearPlane(const ClipVertex (&ecken)[3])
{
    Polygon aus;
    for (int i = 0; i < 3; ++i) {
        const ClipVertex &a = ecken[i];
        const ClipVertex &b = ecken[(i + 1) % 3];
        const bool aInnen = a.w > wGrenze;
        const bool bInnen = b.w > wGrenze;
        if (aInnen)
            aus.v[aus.n++] = a;
        if (aInnen != bInnen && std::abs(b.w - a.w) >= 1e-12)
            aus.v[aus.n++] = a.interpoliere(b, (wGrenze - a.w) / (b.w - a.w));
    }
    return aus;
}

// run `lauf`'s box grown by the corners of `d`
void nimmAuf(Projektionsliste::OpakerLauf &lauf, const ProjektionsDreieck &d)
{
    lauf.begrenzt = lauf.begrenzt && !(d.merkmale & ProjektionsDreieck::einseitig);
    for (const Vec3 *p : {&d.p0, &d.p1, &d.p2}) {
        // z − z is zero exactly for a finite z
        lauf.begrenzt = lauf.begrenzt && p->x - p->x == 0 && p->y - p->y == 0 && p->z - p->z == 0;
        lauf.min = {
            std::min(lauf.min.x, p->x), std::min(lauf.min.y, p->y), std::min(lauf.min.z, p->z)};
        lauf.max = {
            std::max(lauf.max.x, p->x), std::max(lauf.max.y, p->y), std::max(lauf.max.z, p->z)};
    }
}

// run `lauf`'s box around the corners of its triangles, worked out anew
void umfasse(Projektionsliste::OpakerLauf &lauf, std::span<const ProjektionsDreieck> dreiecke)
{
    lauf.min = {INFINITY, INFINITY, INFINITY};
    lauf.max = {-INFINITY, -INFINITY, -INFINITY};
    lauf.begrenzt = true;
    for (std::uint32_t i = lauf.von; i < lauf.bis; ++i)
        nimmAuf(lauf, dreiecke[i]);
}

} // namespace

void Projektionsliste::leeren(std::size_t anzahl)
{
    dreiecke.clear();
    texturen.clear();
    opakeLaeufe.clear();
    // read from one end to the other every frame: on huge pages the fetching ahead is not cut
    // off at every small page's end
    reserviereGrossSeitig(dreiecke, anzahl);
}

void Projektionsliste::anhaengen(WeltDreieck &&w)
{
    // a scene of four billion triangles would not fit any memory long before
    if (dreiecke.size() >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many triangles for one scene");
    // past the room taken first, growing on huge pages as well
    if (dreiecke.size() == dreiecke.capacity())
        reserviereGrossSeitig(dreiecke, std::max<std::size_t>(2 * dreiecke.capacity(), 1024));
    ProjektionsDreieck &d = dreiecke.emplace_back();
    d.p0 = w.p0;
    d.p1 = w.p1;
    d.p2 = w.p2;
    d.hell0 = w.hell0;
    d.hell1 = w.hell1;
    d.hell2 = w.hell2;
    d.alpha0 = w.alpha0;
    d.alpha1 = w.alpha1;
    d.alpha2 = w.alpha2;
    d.opazitaet = w.opazitaet;
    d.normale = w.normale.value_or(Vec3 {});
    d.aussenNormale = w.aussenNormale.value_or(Vec3 {});
    d.farbe = w.farbe;
    d.texturPlatz = 0;
    const bool texturiert = w.textur || w.lightmapTextur;
    using M = ProjektionsDreieck::Merkmal;
    d.merkmale =
        std::uint8_t((w.ausblendbar ? M::ausblendbar : 0)
                     | (w.cutawayNurEinzelraum ? M::cutawayNurEinzelraum : 0)
                     | (w.normale ? M::mitNormale : 0) | (w.aussenNormale ? M::mitAussenNormale : 0)
                     | (w.einseitig ? M::einseitig : 0) | (texturiert ? M::texturiert : 0));
    if (texturiert) {
        d.texturPlatz = std::uint32_t(texturen.size());
        texturen.push_back({std::move(w.textur),
                            std::move(w.lightmapTextur),
                            {w.uv0, w.uv1, w.uv2, w.lmUv0, w.lmUv1, w.lmUv2}});
    }
    if (!opak(d.opazitaet))
        return;
    const auto i = std::uint32_t(dreiecke.size() - 1);
    if (opakeLaeufe.empty() || opakeLaeufe.back().bis != i
        || opakeLaeufe.back().bis - opakeLaeufe.back().von >= lauflaenge)
        opakeLaeufe.push_back(
            {i, i, {INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}, true});
    opakeLaeufe.back().bis = i + 1;
    nimmAuf(opakeLaeufe.back(), d);
}

Projektionsliste projektionslisteVon(std::span<const WeltDreieck> welt)
{
    Projektionsliste liste;
    liste.leeren(welt.size());
    for (const WeltDreieck &w : welt)
        liste.anhaengen(WeltDreieck(w));
    return liste;
}

void eckenVerschieben(Projektionsliste &liste,
                      std::size_t von,
                      std::span<const std::array<Vec3, 3>> original,
                      const Vec3 &versatz)
{
    for (std::size_t i = 0; i < original.size(); ++i) {
        ProjektionsDreieck &d = liste.dreiecke[von + i];
        d.p0 = original[i][0] + versatz;
        d.p1 = original[i][1] + versatz;
        d.p2 = original[i][2] + versatz;
    }
    // the boxes of the runs holding moved triangles
    const auto erster = std::partition_point(liste.opakeLaeufe.begin(),
                                             liste.opakeLaeufe.end(),
                                             [von](const auto &l) { return l.bis <= von; });
    for (auto l = erster; l != liste.opakeLaeufe.end() && l->von < von + original.size(); ++l)
        umfasse(*l, liste.dreiecke);
}

Projektion projiziere(const std::vector<WeltDreieck> &dreiecke, const KameraDaten &kamera)
{
    Projektion p;
    p.liste = projektionslisteVon(dreiecke);
    projiziereIn(p.liste, 0, p.liste.dreiecke.size(), kamera, p.dreiecke, p.uvs);
    return p;
}

QV_AUCH_AVX2 void projiziereIn(const Projektionsliste &liste,
                               std::size_t von,
                               std::size_t bis,
                               const KameraDaten &kamera,
                               std::vector<RasterDreieck> &ausgabe,
                               std::vector<RasterUvs> &uvs,
                               Aufteilung *aufteilung,
                               bool ohneOpake)
{
    const std::size_t menge = bis - von;
    // the list keeps its triangles from the last call, to be written over
    std::size_t anzahl = 0;
    ausgabe.reserve((aufteilung ? 2 : 1) * menge);
    if (aufteilung) {
        aufteilung->opak.clear();
        aufteilung->transparent.clear();
    }
    // Sorted while its values are at hand: a pass of its own fetched every triangle from
    // memory once more.
    const auto einordnen = [aufteilung](const RasterDreieck &r) __attribute__((always_inline))
    {
        if (!aufteilung)
            return;
        if (opak(r.opazitaet)) {
            aufteilung->opak.push_back(&r);
        } else {
            const double tiefe = r.z0 + r.z1 + r.z2;
            aufteilung->transparent.push_back({std::isnan(tiefe) ? -INFINITY : tiefe, &r});
        }
    };
    // Room for every triangle a call can give (two for each world triangle), so the list never
    // moves while its places are handed out.
    uvs.clear();
    uvs.reserve(2 * menge);
    const double breite = kamera.breite;
    const double hoehe = kamera.hoehe;
    using M = ProjektionsDreieck::Merkmal;
    static constexpr Uv keinUv {};
    // Without the opaque triangles their runs are stepped over, not read: fetching the scene's
    // opaque triangles from memory only to pass them over was most of what leaving them cost.
    auto lauf = ohneOpake ? std::partition_point(liste.opakeLaeufe.begin(),
                                                 liste.opakeLaeufe.end(),
                                                 [von](const auto &l) { return l.bis <= von; })
                          : liste.opakeLaeufe.end();
    for (std::size_t i = von; i < bis; ++i) {
        if (lauf != liste.opakeLaeufe.end() && i >= lauf->von) {
            i = lauf->bis - 1;
            ++lauf;
            continue;
        }
        const ProjektionsDreieck &d = liste.dreiecke[i];
        const Vec3 *normale = d.merkmale & M::mitNormale ? &d.normale : nullptr;
        if (verborgen(d.p0,
                      d.p1,
                      d.p2,
                      d.merkmale & M::ausblendbar,
                      d.merkmale & M::cutawayNurEinzelraum,
                      normale,
                      d.merkmale & M::mitAussenNormale ? &d.aussenNormale : nullptr,
                      d.opazitaet,
                      kamera))
            continue;
        // textures and their coordinates only from a textured triangle's world triangle
        const TexturEcken *w =
            d.merkmale & M::texturiert ? &liste.texturen[d.texturPlatz] : nullptr;
        Vec3 p0 = d.p0, p1 = d.p1, p2 = d.p2;
        if (d.merkmale & M::einseitig) {
            if (normale && normale->dot(kamera.kameraPosition - (p0 + p1 + p2) / 3.0) <= 0)
                continue;
            // A few millimetres off its surface are lost in the depth buffer's steps a few
            // metres away: each corner moves a small share of its distance towards the camera,
            // along its own line of sight, so it lands on the same pixel in front of the surface.
            const auto vor = [&](Vec3 &p) {
                p += (kamera.kameraPosition - p) * ueberlagerungVorzug;
            };
            vor(p0);
            vor(p1);
            vor(p2);
        }
        // The three corners side by side in the lanes of a vector, one vector per clip-space
        // coordinate: each lane does the operations of the matrix product and of the screen
        // mapping below in their order, so the values are those of one corner at a time.
        const Vier px = {p0.x, p1.x, p2.x, p2.x}, py = {p0.y, p1.y, p2.y, p2.y},
                   pz = {p0.z, p1.z, p2.z, p2.z};
        // (by reference: the build without AVX passes vectors of 32 bytes otherwise)
        const auto zeile = [&](Vier &c, std::size_t i) {
            const std::array<double, 16> &m = kamera.viewProjektion.m;
            // m[12 + i] · w with w = 1 is m[12 + i] exactly
            c = m[i] * px + m[4 + i] * py + m[8 + i] * pz + m[12 + i];
        };
        Vier cx, cy, cz, cw;
        zeile(cx, 0);
        zeile(cy, 1);
        zeile(cz, 2);
        zeile(cw, 3);
        const VierMaske vorNah = cw > wGrenze;
        // Most triangles lie wholly before the near plane: they are their own polygon, mapped
        // to the screen all three corners at once.
        if (vorNah[0] && vorNah[1] && vorNah[2]) {
            const Vier sxV = (cx / cw * 0.5 + 0.5) * breite;
            const Vier syV = (1 - (cy / cw * 0.5 + 0.5)) * hoehe;
            const double sx[3] = {sxV[0], sxV[1], sxV[2]}, sy[3] = {syV[0], syV[1], syV[2]};
            if (groesste(sx[0], sx[1], sx[2]) < 0 || kleinste(sx[0], sx[1], sx[2]) > breite
                || groesste(sy[0], sy[1], sy[2]) < 0 || kleinste(sy[0], sy[1], sy[2]) > hoehe)
                continue;
            const Vier tiefe = cz / cw, kehrW = 1 / cw;
            RasterDreieck &r = anzahl < ausgabe.size() ? ausgabe[anzahl] : ausgabe.emplace_back();
            ++anzahl;
            r.x0 = sx[0];
            r.y0 = sy[0];
            r.x1 = sx[1];
            r.y1 = sy[1];
            r.x2 = sx[2];
            r.y2 = sy[2];
            r.z0 = tiefe[0];
            r.z1 = tiefe[1];
            r.z2 = tiefe[2];
            r.invW0 = kehrW[0];
            r.invW1 = kehrW[1];
            r.invW2 = kehrW[2];
            r.hell0 = d.hell0;
            r.hell1 = d.hell1;
            r.hell2 = d.hell2;
            r.farbe = d.farbe;
            r.opazitaet = d.opazitaet;
            r.alpha0 = d.alpha0;
            r.alpha1 = d.alpha1;
            r.alpha2 = d.alpha2;
            r.textur = w && w->textur ? &*w->textur : nullptr;
            r.lightmapTextur = w && w->lightmapTextur ? &*w->lightmapTextur : nullptr;
            r.uvs = nullptr;
            if (r.textur || r.lightmapTextur)
                r.uvs = &uvs.emplace_back(w->uvs);
            einordnen(r);
            continue;
        }
        const auto ecke =
            [&](const Vec3 &p, double hell, double alpha, Uv RasterUvs::*uv, Uv RasterUvs::*lmUv) {
                return transformiere(kamera.viewProjektion,
                                     p,
                                     hell,
                                     alpha,
                                     w ? w->uvs.*uv : keinUv,
                                     w ? w->uvs.*lmUv : keinUv);
            };
        const ClipVertex ecken[3] = {
            ecke(p0, d.hell0, d.alpha0, &RasterUvs::uv0, &RasterUvs::lmUv0),
            ecke(p1, d.hell1, d.alpha1, &RasterUvs::uv1, &RasterUvs::lmUv1),
            ecke(p2, d.hell2, d.alpha2, &RasterUvs::uv2, &RasterUvs::lmUv2),
        };
        // the screen triangle of three clip-space corners, unless it lies wholly beside the frame
        const auto ausgeben = [&](const ClipVertex *v0, const ClipVertex *v1, const ClipVertex *v2)
            __attribute__((always_inline))
        {
            const ClipVertex *v[3] = {v0, v1, v2};
            double sx[3], sy[3];
            for (int k = 0; k < 3; ++k) {
                sx[k] = (v[k]->x / v[k]->w * 0.5 + 0.5) * breite;
                sy[k] = (1 - (v[k]->y / v[k]->w * 0.5 + 0.5)) * hoehe;
            }
            if (groesste(sx[0], sx[1], sx[2]) < 0 || kleinste(sx[0], sx[1], sx[2]) > breite
                || groesste(sy[0], sy[1], sy[2]) < 0 || kleinste(sy[0], sy[1], sy[2]) > hoehe)
                return;
            // Filled in place, every member: the triangle is large, and most of a frame's are
            // kept. The places of the last frame are written over, so in a steady view none is
            // built anew.
            RasterDreieck &r = anzahl < ausgabe.size() ? ausgabe[anzahl] : ausgabe.emplace_back();
            ++anzahl;
            r.x0 = sx[0];
            r.y0 = sy[0];
            r.x1 = sx[1];
            r.y1 = sy[1];
            r.x2 = sx[2];
            r.y2 = sy[2];
            r.z0 = v[0]->z / v[0]->w;
            r.z1 = v[1]->z / v[1]->w;
            r.z2 = v[2]->z / v[2]->w;
            r.invW0 = 1 / v[0]->w;
            r.invW1 = 1 / v[1]->w;
            r.invW2 = 1 / v[2]->w;
            r.hell0 = v[0]->hell;
            r.hell1 = v[1]->hell;
            r.hell2 = v[2]->hell;
            r.farbe = d.farbe;
            r.opazitaet = d.opazitaet;
            r.alpha0 = v[0]->alpha;
            r.alpha1 = v[1]->alpha;
            r.alpha2 = v[2]->alpha;
            r.textur = w && w->textur ? &*w->textur : nullptr;
            r.lightmapTextur = w && w->lightmapTextur ? &*w->lightmapTextur : nullptr;
            r.uvs = nullptr;
            if (r.textur || r.lightmapTextur)
                r.uvs = &uvs.emplace_back(
                    RasterUvs {v[0]->uv, v[1]->uv, v[2]->uv, v[0]->lmUv, v[1]->lmUv, v[2]->lmUv});
            einordnen(r);
        };
        // a corner behind the near plane: the triangle is cut there
        const Polygon poly = clippeNearPlane(ecken);
        for (int i = 1; i + 1 < poly.n; ++i)
            ausgeben(&poly.v[0], &poly.v[i], &poly.v[i + 1]);
    }
    ausgabe.resize(anzahl);
}

} // namespace raster::pipeline
