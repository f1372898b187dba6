#include "logik/raster/RasterPipeline.h"

#include "logik/raster/Bild.h"
#include "logik/raster/Kamera3D.h"
#include "logik/raster/RasterTextur.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace rasterpipelinetest {

using namespace raster;
using geo3d::Vec3;

namespace {

WeltDreieck dreieck(Vec3 a, Vec3 b, Vec3 c)
{
    WeltDreieck d;
    d.p0 = a;
    d.p1 = b;
    d.p2 = c;
    return d;
}

// looking from (0, 0, 0) along +x, 100 × 100 pixels
KameraDaten blickEntlangX()
{
    Kamera3D k;
    k.ziel = {0, 0, 0};
    k.azimutGrad = 180;
    k.elevationGrad = 0;
    k.distanz = 1;
    KameraDaten d;
    d.viewProjektion = k.viewProjektion(1);
    d.kameraPosition = k.kameraPosition();
    d.breite = 100;
    d.hoehe = 100;
    return d;
}

} // namespace

TEST(RasterPipeline, NahebeneSchneidetUndAusserhalbFaelltWeg)
{
    const KameraDaten k = blickEntlangX(); // the eye is at (−1, 0, 0)
    struct Fall
    {
        const char *name;
        WeltDreieck d;
        std::size_t soll;
    };
    const Fall faelle[] = {
        {"in front", dreieck({3, -1, -1}, {3, 1, -1}, {3, 0, 1}), 1},
        {"one corner behind the eye", dreieck({3, -1, -1}, {3, 1, -1}, {-3, 0, 1}), 2},
        {"two corners behind", dreieck({3, -1, -1}, {-3, 1, -1}, {-3, 0, 1}), 1},
        {"wholly behind", dreieck({-3, -1, -1}, {-3, 1, -1}, {-3, 0, 1}), 0},
        {"left of the frame", dreieck({3, 20, -1}, {3, 22, -1}, {3, 21, 1}), 0},
        {"over the frame edge", dreieck({3, 1, -1}, {3, 22, -1}, {3, 21, 1}), 1},
        // nearer than the camera's near distance but in front of the eye
        {"inside the near distance",
         dreieck({-0.99, -0.01, -0.01}, {-0.99, 0.01, -0.01}, {-0.99, 0, 0.01}),
         1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(pipeline::projiziere({f.d}, k).dreiecke.size(), f.soll);
    }
    // the clipped quad keeps brightness interpolated along its cut edges
    WeltDreieck halb = dreieck({3, -1, -1}, {3, 1, -1}, {-3, 0, 1});
    halb.hell2 = 0;
    for (const RasterDreieck &r : pipeline::projiziere({halb}, k).dreiecke) {
        for (double h : {r.hell0, r.hell1, r.hell2}) {
            EXPECT_GE(h, 0);
            EXPECT_LE(h, 1);
        }
    }
}

// Textures and their coordinates come from the world triangle each screen triangle stands for
// (the same texels, shared),
// with untextured ones before and between, and a triangle cut at the near plane carries its
// corners' coordinates onto the cut edges.
TEST(RasterPipeline, TexturUndKoordinatenVomEigenenWeltdreieck)
{
    const KameraDaten k = blickEntlangX();
    const WeltDreieck ohne = dreieck({3, -1, -1}, {3, 1, -1}, {3, 0, 1});
    WeltDreieck mit = ohne;
    mit.textur = texturAus(1, 1, {0xFF0000FFu});
    mit.uv0 = {0.1, 0.2};
    mit.uv1 = {0.9, 0.2};
    mit.uv2 = {0.5, 0.8};
    WeltDreieck lichtkarte = ohne;
    lichtkarte.lightmapTextur = texturAus(1, 1, {0xFFFFFFFFu});
    lichtkarte.lmUv0 = {0.3, 0.4};
    lichtkarte.lmUv1 = {0.6, 0.4};
    lichtkarte.lmUv2 = {0.3, 0.7};
    // one corner behind the eye: the quad v0, v1, cut on v1–v2, cut on v2–v0, drawn as a fan
    WeltDreieck geschnitten = dreieck({3, -1, -1}, {3, 1, -1}, {-3, 0, 1});
    geschnitten.textur = texturAus(1, 1, {0xFF00FF00u});
    geschnitten.uv0 = {0, 0};
    geschnitten.uv1 = {1, 0};
    geschnitten.uv2 = {0, 1};
    const std::vector<WeltDreieck> welt = {ohne, mit, ohne, lichtkarte, geschnitten};
    const pipeline::Projektion p = pipeline::projiziere(welt, k);
    ASSERT_EQ(p.dreiecke.size(), 6u);
    for (std::size_t i : {0u, 2u}) {
        EXPECT_EQ(p.dreiecke[i].textur, nullptr);
        EXPECT_EQ(p.dreiecke[i].lightmapTextur, nullptr);
        EXPECT_EQ(p.dreiecke[i].uvs, nullptr);
    }
    const auto gleich = [](Uv a, Uv b) { return a.u == b.u && a.v == b.v; };
    const RasterDreieck &t = p.dreiecke[1];
    const auto texelVon = [](const RasterTextur *t) { return t ? t->pixel.get() : nullptr; };
    EXPECT_EQ(texelVon(t.textur), welt[1].textur->pixel.get());
    EXPECT_EQ(t.lightmapTextur, nullptr);
    ASSERT_NE(t.uvs, nullptr);
    EXPECT_TRUE(gleich(t.uvs->uv0, mit.uv0) && gleich(t.uvs->uv1, mit.uv1)
                && gleich(t.uvs->uv2, mit.uv2));
    const RasterDreieck &l = p.dreiecke[3];
    EXPECT_EQ(l.textur, nullptr);
    EXPECT_EQ(texelVon(l.lightmapTextur), welt[3].lightmapTextur->pixel.get());
    ASSERT_NE(l.uvs, nullptr);
    EXPECT_TRUE(gleich(l.uvs->lmUv0, lichtkarte.lmUv0) && gleich(l.uvs->lmUv1, lichtkarte.lmUv1)
                && gleich(l.uvs->lmUv2, lichtkarte.lmUv2));
    const RasterDreieck &g0 = p.dreiecke[4], &g1 = p.dreiecke[5];
    EXPECT_EQ(texelVon(g0.textur), welt[4].textur->pixel.get());
    EXPECT_EQ(texelVon(g1.textur), welt[4].textur->pixel.get());
    ASSERT_NE(g0.uvs, nullptr);
    ASSERT_NE(g1.uvs, nullptr);
    EXPECT_TRUE(gleich(g0.uvs->uv0, geschnitten.uv0) && gleich(g0.uvs->uv1, geschnitten.uv1));
    // the cut on v1–v2 lies between (1, 0) and (0, 1), the one on v2–v0 between (0, 1) and (0, 0)
    const Uv c12 = g0.uvs->uv2, c20 = g1.uvs->uv2;
    EXPECT_TRUE(gleich(g1.uvs->uv1, c12));
    EXPECT_NEAR(c12.u + c12.v, 1, 1e-12);
    EXPECT_GT(c12.u, 0);
    EXPECT_LT(c12.u, 1);
    EXPECT_EQ(c20.u, 0);
    EXPECT_GT(c20.v, 0);
    EXPECT_LT(c20.v, 1);
}

TEST(RasterPipeline, RueckseitenUndAusschnitt)
{
    KameraDaten k = blickEntlangX();
    // a face above the eye whose normal points up: the camera sees its back
    WeltDreieck decke = dreieck({2, -1, 1}, {4, -1, 1}, {3, 1, 1});
    decke.normale = Vec3 {0, 0, 1};
    EXPECT_TRUE(pipeline::projiziere({decke}, k).dreiecke.empty()) << "opaque back face";
    decke.opazitaet = 0.99;
    EXPECT_EQ(pipeline::projiziere({decke}, k).dreiecke.size(), 1u)
        << "transparent faces show both sides";

    // a wall at x = 2 between the eye (x = −1) and the room centre (x = 4)
    const WeltDreieck vorn = [] {
        WeltDreieck d = dreieck({2, -1, -1}, {2, 1, -1}, {2, 0, 1});
        d.ausblendbar = true;
        return d;
    }();
    WeltDreieck hinten = vorn;
    hinten.p0.x = hinten.p1.x = hinten.p2.x = 6;
    EXPECT_EQ(pipeline::projiziere({vorn, hinten}, k).dreiecke.size(), 2u)
        << "no centre, no cut-away";
    k.raumZentrum = Vec3 {4, 0, 0};
    const std::vector<RasterDreieck> geschnitten = pipeline::projiziere({vorn, hinten}, k).dreiecke;
    ASSERT_EQ(geschnitten.size(), 1u);
    EXPECT_GT(geschnitten[0].z0, 0) << "only the far wall stays";

    // a ceiling above the camera with an outward normal up: hidden only in a single-room view
    WeltDreieck oben = dreieck({2, -1, 3}, {4, -1, 3}, {3, 1, 3});
    oben.ausblendbar = true;
    oben.cutawayNurEinzelraum = true;
    oben.aussenNormale = Vec3 {0, 0, 1};
    KameraDaten vonOben = k;
    vonOben.kameraPosition = {3, 0, 10};
    EXPECT_TRUE(pipeline::verborgen(
        oben.p0, oben.p1, oben.p2, true, true, std::nullopt, oben.aussenNormale, 1, [&] {
            KameraDaten e = vonOben;
            e.einzelraum = true;
            return e;
        }()));
    EXPECT_FALSE(pipeline::verborgen(
        oben.p0, oben.p1, oben.p2, true, true, std::nullopt, oben.aussenNormale, 1, vonOben));
    // without the outward normal the plane test applies, again only in a single-room view
    vonOben.raumZentrum = Vec3 {3, 0, 1.5};
    EXPECT_FALSE(pipeline::verborgen(
        oben.p0, oben.p1, oben.p2, true, true, std::nullopt, std::nullopt, 1, vonOben));
    vonOben.einzelraum = true;
    EXPECT_TRUE(pipeline::verborgen(
        oben.p0, oben.p1, oben.p2, true, true, std::nullopt, std::nullopt, 1, vonOben));
}

// A large scene is projected in parts on several threads at once; taken in order the parts are
// the one list, so the frame is the same bit for bit, including triangles cut at the near plane
// and transparent ones sorted by depth: each part sorts its own, and the sorted parts are merged
// in pieces at once. A sixth of the glass lies in one plane facing the camera, overlapping in
// every part with equal depths, where only the scene order decides which is blended last.
TEST(RasterPipeline, ProjektionInTeilenGleichEinemDurchgang)
{
    std::mt19937 zufall(9);
    std::uniform_real_distribution<double> x(-1.5, 6), yz(-2, 2), t(0, 1);
    std::vector<WeltDreieck> welt;
    for (int i = 0; i < 20000; ++i) {
        const bool ebene = i % 6 == 0;
        const Vec3 a {ebene ? 2.5 : x(zufall), yz(zufall), yz(zufall)};
        WeltDreieck d = dreieck(a,
                                a + Vec3 {ebene ? 0 : 0.1 * t(zufall), 0.3 * t(zufall), 0.05},
                                a + Vec3 {ebene ? 0 : 0.1 * t(zufall), -0.05, 0.3 * t(zufall)});
        d.farbe = zufall() | 0xFF000000u;
        d.hell1 = t(zufall);
        if (i % 3 == 0)
            d.opazitaet = d.alpha0 = d.alpha1 = d.alpha2 = 0.5;
        welt.push_back(d);
    }
    const KameraDaten k = blickEntlangX();
    const Bildpuffer eins = rastere(welt, k, 1);
    for (int baender : {2, 3, 7, 16}) {
        SCOPED_TRACE(baender);
        const Bildpuffer viele = rastere(welt, k, baender);
        EXPECT_EQ(viele.farbe, eins.farbe);
        EXPECT_EQ(viele.tiefe, eins.tiefe);
    }
}

} // namespace rasterpipelinetest
