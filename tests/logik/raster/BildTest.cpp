#include "logik/raster/Bild.h"

#include "logik/raster/Kamera3D.h"
#include "logik/raster/RasterPipeline.h"
#include "logik/raster/SoftwareRasterizer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <random>
#include <span>
#include <vector>

namespace bildtest {

using namespace raster;
using geo3d::Vec3;

namespace {

KameraDaten
kamera(Vec3 ziel, double azimutGrad, double elevationGrad, double distanz, int breite, int hoehe)
{
    Kamera3D k;
    k.ziel = ziel;
    k.azimutGrad = azimutGrad;
    k.elevationGrad = elevationGrad;
    k.distanz = distanz;
    KameraDaten d;
    d.viewProjektion = k.viewProjektion(double(breite) / hoehe);
    d.kameraPosition = k.kameraPosition();
    d.breite = breite;
    d.hoehe = hoehe;
    return d;
}

// A grid of quads over 16 × 9 m facing the camera at depth x, two triangles a quad.
void schicht(std::vector<WeltDreieck> &welt,
             double x,
             int nx,
             int ny,
             double opazitaet,
             std::mt19937 &zufall)
{
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const double y0 = -8 + 16.0 * i / nx, y1 = -8 + 16.0 * (i + 1) / nx;
            const double z0 = -4.5 + 9.0 * j / ny, z1 = -4.5 + 9.0 * (j + 1) / ny;
            WeltDreieck a;
            a.p0 = {x, y0, z0};
            a.p1 = {x, y1, z0};
            a.p2 = {x, y1, z1};
            a.hell0 = a.hell1 = a.hell2 = 0.5 + double(zufall() % 64) / 64;
            a.farbe = 0xFF000000u | (zufall() & 0xFFFFFF);
            a.opazitaet = opazitaet;
            a.alpha0 = a.alpha1 = a.alpha2 = std::min(opazitaet, 1.0);
            WeltDreieck b = a;
            b.p1 = {x, y1, z1};
            b.p2 = {x, y0, z1};
            welt.push_back(a);
            welt.push_back(b);
        }
}

// Glass in front of opaque layers, the nearest first, and opaque pieces where a run's bounds are
// tested hard: one crossing the camera's plane, small ones at random depths between glass, a
// one-sided overlay on the nearest wall, back faces, pieces beside the frame.
std::vector<WeltDreieck> szene()
{
    std::mt19937 zufall(5);
    std::vector<WeltDreieck> welt;
    schicht(welt, 6, 20, 12, 0.4, zufall);
    schicht(welt, 7, 14, 9, 0.6, zufall);
    std::uniform_real_distribution<double> ort(-9, 9), tiefe(5, 30), groesse(-1.5, 1.5);
    for (int i = 0; i < 300; ++i) {
        const Vec3 p {tiefe(zufall), ort(zufall), ort(zufall) / 2};
        WeltDreieck d;
        d.p0 = p;
        d.p1 = p + Vec3 {groesse(zufall), groesse(zufall), groesse(zufall)};
        d.p2 = p + Vec3 {groesse(zufall), groesse(zufall), groesse(zufall)};
        d.hell0 = 0.7;
        d.hell1 = 1.1;
        d.hell2 = 0.9;
        d.farbe = 0xFF000000u | (zufall() & 0xFFFFFF);
        d.opazitaet = i % 3 == 0 ? 0.5 : 1;
        d.alpha0 = d.alpha1 = d.alpha2 = std::min(d.opazitaet, 1.0);
        if (i % 7 == 0)
            d.normale = Vec3 {i % 2 ? 1.0 : -1.0, 0, 0};
        welt.push_back(d);
    }
    schicht(welt, 12, 24, 14, 1, zufall);
    WeltDreieck ueberlagerung = welt.back();
    ueberlagerung.p0 = {12, -2, -2};
    ueberlagerung.p1 = {12, 2, -2};
    ueberlagerung.p2 = {12, 0, 2};
    ueberlagerung.einseitig = true;
    ueberlagerung.normale = Vec3 {-1, 0, 0};
    ueberlagerung.farbe = 0xFF00FFFFu;
    welt.push_back(ueberlagerung);
    WeltDreieck quer = welt.back();
    quer.einseitig = false;
    quer.normale.reset();
    quer.p0 = {-20, -3, -1};
    quer.p1 = {30, 3, -1};
    quer.p2 = {30, -3, 1};
    welt.push_back(quer);
    for (int k = 0; k < 3; ++k)
        schicht(welt, 14 + 2 * k, 24, 14, 1, zufall);
    schicht(welt, 13, 4, 4, 1, zufall);
    for (WeltDreieck &d : std::span(welt).last(32))
        for (Vec3 *p : {&d.p0, &d.p1, &d.p2})
            p->y += 40;
    return welt;
}

// The frame as drawn before opaque runs were passed over: every triangle projected, the opaque
// ones in list order, the glass sorted far to near.
Bildpuffer
alleProjiziert(const pipeline::Projektionsliste &liste, const KameraDaten &k, int baender)
{
    std::vector<RasterDreieck> bildschirm;
    std::vector<RasterUvs> uvs;
    pipeline::Aufteilung aufteilung;
    pipeline::projiziereIn(liste, 0, liste.dreiecke.size(), k, bildschirm, uvs, &aufteilung);
    std::stable_sort(aufteilung.transparent.begin(),
                     aufteilung.transparent.end(),
                     [](const auto &a, const auto &b) { return a.tiefe > b.tiefe; });
    std::vector<const RasterDreieck *> glas;
    for (const pipeline::Aufteilung::Schluessel &s : aufteilung.transparent)
        glas.push_back(s.d);
    Bildpuffer p;
    rasterizer::rasterisiereBild(p, k.breite, k.hoehe, aufteilung.opak, glas, baender);
    return p;
}

// The frame drawn from the list in each number of bands is `soll`, colour and depth.
void inBaendernWie(const pipeline::Projektionsliste &liste,
                   const KameraDaten &k,
                   const Bildpuffer &soll,
                   std::initializer_list<int> baender)
{
    for (const int b : baender) {
        SCOPED_TRACE(b);
        Bildpuffer ist;
        rastereIn(ist, liste, k, b);
        EXPECT_EQ(ist.farbe, soll.farbe);
        EXPECT_EQ(ist.tiefe, soll.tiefe);
    }
}

// a glass triangle beside the frame, which ends the run of opaque ones before it
WeltDreieck glasDaneben()
{
    WeltDreieck d;
    d.p0 = {8, 100, 0};
    d.p1 = {8, 101, 0};
    d.p2 = {8, 100, 1};
    d.opazitaet = d.alpha0 = d.alpha1 = d.alpha2 = 0.5;
    return d;
}

} // namespace

// Every opaque triangle lies in one run of consecutive ones; glass breaks a run.
TEST(Bild, OpakeDreieckeInLaeufen)
{
    const std::vector<WeltDreieck> welt = szene();
    const pipeline::Projektionsliste liste = pipeline::projektionslisteVon(welt);
    std::vector<int> lauf(welt.size(), -1);
    for (std::size_t l = 0; l < liste.opakeLaeufe.size(); ++l) {
        const auto &r = liste.opakeLaeufe[l];
        ASSERT_LT(r.von, r.bis);
        ASSERT_LE(r.bis - r.von, pipeline::Projektionsliste::lauflaenge);
        if (l > 0) {
            ASSERT_GE(r.von, liste.opakeLaeufe[l - 1].bis);
        }
        for (std::uint32_t i = r.von; i < r.bis; ++i)
            lauf[i] = int(l);
    }
    for (std::size_t i = 0; i < welt.size(); ++i)
        EXPECT_EQ(lauf[i] >= 0, welt[i].opazitaet >= 1) << i;
}

// Hidden runs passed over before they are projected, the others projected where a strip first
// reaches them: the same frame bit for bit as with every triangle projected, on one core and in
// bands, from in front, at a slant, and from between the layers (runs cut by the near plane).
TEST(Bild, VerdeckteLaeufeWieAlleProjiziert)
{
    const pipeline::Projektionsliste liste = pipeline::projektionslisteVon(szene());
    struct Fall
    {
        const char *name;
        KameraDaten k;
    };
    const Fall faelle[] = {
        {"in front", kamera({10, 0, 0}, 180, 0, 10, 160, 90)},
        {"slanted", kamera({10, 0, 0}, 150, 20, 12, 97, 61)},
        {"between the layers", kamera({20, 0, 0}, 180, 5, 7, 120, 80)},
        {"from behind", kamera({10, 0, 0}, 0, 10, 15, 64, 40)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const Bildpuffer soll = alleProjiziert(liste, f.k, 1);
        EXPECT_GT(std::count_if(soll.farbe.begin(), soll.farbe.end(), [](auto c) { return c; }),
                  f.k.breite * f.k.hoehe / 2);
        for (const int baender : {1, 3, 8}) {
            SCOPED_TRACE(baender);
            Bildpuffer ist;
            // twice into the same buffer: the second frame starts from the first one's depths
            rastereIn(ist, liste, f.k, baender);
            rastereIn(ist, liste, f.k, baender);
            EXPECT_EQ(ist.farbe, soll.farbe);
            EXPECT_EQ(ist.tiefe, soll.tiefe);
        }
    }
}

// An object moved by its corners, from behind the wall to before it: its runs' bounds move with
// it, so it shows where it stands now.
TEST(Bild, VerschobeneEckenVerschiebenIhreLaeufe)
{
    std::vector<WeltDreieck> welt = szene();
    welt.push_back(glasDaneben());
    const std::size_t anfang = welt.size();
    std::mt19937 zufall(9);
    schicht(welt, 25, 6, 4, 1, zufall);
    pipeline::Projektionsliste liste = pipeline::projektionslisteVon(welt);
    std::vector<std::array<Vec3, 3>> original;
    for (std::size_t i = anfang; i < welt.size(); ++i)
        original.push_back({welt[i].p0, welt[i].p1, welt[i].p2});
    const KameraDaten k = kamera({10, 0, 0}, 180, 0, 10, 160, 90);
    Bildpuffer vorher;
    rastereIn(vorher, liste, k, 1);
    EXPECT_EQ(vorher.farbe, alleProjiziert(liste, k, 1).farbe);
    pipeline::eckenVerschieben(liste, anfang, original, {-16.5, 0, 0});
    for (std::size_t i = anfang; i < welt.size(); ++i)
        for (Vec3 *p : {&welt[i].p0, &welt[i].p1, &welt[i].p2})
            p->x -= 16.5;
    const Bildpuffer soll = alleProjiziert(pipeline::projektionslisteVon(welt), k, 1);
    EXPECT_NE(soll.farbe, vorher.farbe);
    inBaendernWie(liste, k, soll, {1, 4});
}

// Small pieces drawn after a wall, each a run of its own, ever nearer to the wall and at the
// frame's edges: those in front show whole, those behind stay hidden.
TEST(Bild, LaeufeKnappVorDerWandZeigenSich)
{
    std::mt19937 zufall(3);
    std::vector<WeltDreieck> welt;
    schicht(welt, 12, 8, 6, 1, zufall);
    struct Stueck
    {
        double y, z, groesse;
    };
    // the centre, beside the left and top edges, over the bottom right corner
    const Stueck stuecke[] = {{0, 0, 1}, {-7.9, 1, 0.4}, {2, 4.3, 0.5}, {7.5, -4.2, 1.5}};
    std::vector<std::uint32_t> davor;
    // the nearer to the wall the larger, so each shows around the ones before it
    const double abstaende[] = {1.0, 0.1, 0.01, 0.001, -0.001, -0.1};
    for (std::size_t n = 0; n < std::size(abstaende); ++n) {
        const double abstand = abstaende[n];
        for (const Stueck &s : stuecke) {
            welt.push_back(glasDaneben());
            WeltDreieck a = welt.front();
            const double g = s.groesse * (0.3 + 0.25 * double(n));
            a.p0 = {12 - abstand, s.y - g, s.z - g};
            a.p1 = {12 - abstand, s.y + g, s.z - g};
            a.p2 = {12 - abstand, s.y + g, s.z + g};
            // grey, so the pixel is the colour whatever the channels' order
            a.hell0 = a.hell1 = a.hell2 = 1;
            a.farbe = 0xFF000000u | 0x010101u * std::uint32_t(10 + 9 * (davor.size() % 27));
            WeltDreieck b = a;
            b.p1 = a.p2;
            b.p2 = {12 - abstand, s.y - g, s.z + g};
            welt.push_back(a);
            welt.push_back(b);
            // a millimetre before the wall is below the depth test's margin at this distance
            davor.push_back(abstand >= 0.01 ? a.farbe : 0);
        }
    }
    const pipeline::Projektionsliste liste = pipeline::projektionslisteVon(welt);
    const KameraDaten k = kamera({10, 0, 0}, 180, 0, 10, 320, 180);
    const Bildpuffer soll = alleProjiziert(liste, k, 1);
    // every piece in front shows
    for (const std::uint32_t farbe : davor) {
        if (farbe) {
            EXPECT_NE(std::find(soll.farbe.begin(), soll.farbe.end(), farbe), soll.farbe.end())
                << std::hex << farbe;
        }
    }
    inBaendernWie(liste, k, soll, {1, 5});
}

} // namespace bildtest
