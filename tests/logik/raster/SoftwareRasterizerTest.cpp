#include "logik/raster/SoftwareRasterizer.h"

#include "Farbabstand.h"
#include "TestDreieck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace softwarerasterizertest {

using namespace raster;
using rasterizer::mische;
using rasterizer::rasterisiereAlle;
using rastertest::dreieck;

namespace {

Bildpuffer leer(int b, int h)
{
    Bildpuffer p(b, h);
    p.leeren();
    return p;
}

// the opaque triangles with depth, then the transparent ones over them, as a frame draws them
Bildpuffer beideDurchgaenge(int b,
                            int h,
                            const std::vector<RasterDreieck> &opak,
                            const std::vector<RasterDreieck> &transparent,
                            int baender)
{
    Bildpuffer p = leer(b, h);
    rasterisiereAlle(p, opak, TiefeSchreiben::ja, baender);
    rasterisiereAlle(p, transparent, TiefeSchreiben::nein, baender);
    return p;
}

std::uint32_t rgba(int r, int g, int b, int a)
{
    return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16
        | std::uint32_t(a) << 24;
}

int gedeckt(const Bildpuffer &p)
{
    int n = 0;
    for (std::uint32_t c : p.farbe)
        n += c != 0;
    return n;
}

} // namespace

TEST(SoftwareRasterizer, MischenMitGanzzahligerDeckung)
{
    struct Fall
    {
        std::uint32_t alt, neu, soll;
    };
    const Fall faelle[] = {
        // half-transparent white over opaque white stays opaque white: 128 + 255 · 127 / 255
        {rgba(255, 255, 255, 255), rgba(255, 255, 255, 128), rgba(255, 255, 255, 255)},
        // over a cleared pixel it keeps its own colour and alpha
        {0, rgba(255, 255, 255, 128), rgba(255, 255, 255, 128)},
        {rgba(10, 20, 30, 255), rgba(200, 0, 0, 255), rgba(200, 0, 0, 255)},
        {rgba(10, 20, 30, 255), rgba(200, 0, 0, 0), rgba(10, 20, 30, 255)},
        // q = 255 · 155 / 255 = 155, out alpha 255: (255 · 155) / 255 and (200 · 100) / 255
        {rgba(255, 0, 0, 255), rgba(0, 200, 0, 100), rgba(155, 78, 0, 255)},
        // q = 100 · 155 / 255 = 60.78 rounds up to 61, out alpha 161: (255 · 61) / 161 and
        // (200 · 100) / 161
        {rgba(255, 0, 0, 100), rgba(0, 200, 0, 100), rgba(96, 124, 0, 161)},
        // q = 3 · 254 / 255 = 2.988 rounds to 3: the faint old pixel is not lost
        {rgba(0, 0, 255, 3), rgba(0, 0, 0, 1), rgba(0, 0, 191, 4)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << std::hex << f.alt << " " << f.neu);
        EXPECT_EQ(mische(f.alt, f.neu), f.soll);
    }
}

TEST(SoftwareRasterizer, MischenTeiltExaktFuerJedeDeckung)
{
    // every new and stored alpha, at the channel values where rounding would show, in each
    // of the three channels (they are blended side by side in one word)
    for (std::uint32_t a = 1; a < 255; ++a)
        for (std::uint32_t altA = 0; altA < 256; ++altA)
            for (std::uint32_t k : {0u, 1u, 127u, 128u, 254u, 255u}) {
                // the old alpha's share altA · (255 − a) / 255 rounded to the nearest integer
                // (never half way, 255 being odd)
                const std::uint32_t q = (2 * altA * (255 - a) + 255) / 510;
                const std::uint32_t aus = a + q;
                const std::uint32_t n[3] = {k, 255 - k, 255 - k / 2};
                const std::uint32_t o[3] = {255 - k, k, k / 3};
                const std::uint32_t ist = mische(rgba(int(o[0]), int(o[1]), int(o[2]), int(altA)),
                                                 rgba(int(n[0]), int(n[1]), int(n[2]), int(a)));
                for (int c = 0; c < 3; ++c) {
                    const std::uint32_t soll = (n[c] * a + o[c] * q) / aus;
                    ASSERT_EQ((ist >> (8 * c)) & 0xFF, soll)
                        << a << " " << altA << " " << k << " channel " << c;
                }
                ASSERT_EQ(ist >> 24, aus) << a << " " << altA;
                // glass over an opaque pixel leaves it opaque
                if (altA == 255) {
                    ASSERT_EQ(ist >> 24, 255u) << a;
                }
            }
}

TEST(SoftwareRasterizer, LeeresBildUndUngueltigeDreiecke)
{
    Bildpuffer p = leer(8, 6);
    rasterisiereAlle(p, std::vector<RasterDreieck> {}, TiefeSchreiben::ja);
    EXPECT_EQ(gedeckt(p), 0);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double riesig = 1e300;
    rasterisiereAlle(p,
                     {
                         dreieck(1, 1, 1.2, 5, 1.4, 1), // thinner than a pixel, no centre
                         dreieck(0, 0, 4, 4, 8, 8), // no area
                         dreieck(nan, 0, 4, 4, 0, 6), // NaN corner
                         dreieck(-riesig, 0, riesig, 3, 0, riesig),
                     },
                     TiefeSchreiben::ja);
    // the huge one covers the frame partly, the others nothing, and nothing crashes
    Bildpuffer nurRiesig = leer(8, 6);
    rasterisiereAlle(nurRiesig, {dreieck(-riesig, 0, riesig, 3, 0, riesig)}, TiefeSchreiben::ja);
    EXPECT_EQ(p.farbe, nurRiesig.farbe);
}

TEST(SoftwareRasterizer, BeideWindungenUndGeteilteKantenEinmal)
{
    Bildpuffer gegen = leer(16, 16);
    Bildpuffer mit = leer(16, 16);
    rasterisiereAlle(gegen, {dreieck(1, 1, 13, 2, 4, 14)}, TiefeSchreiben::ja);
    rasterisiereAlle(mit, {dreieck(1, 1, 4, 14, 13, 2)}, TiefeSchreiben::ja);
    EXPECT_GT(gedeckt(gegen), 50);
    EXPECT_EQ(gegen.farbe, mit.farbe);

    // A quad split on its diagonal, with pixel centres exactly on every edge: drawn
    // half-transparent, each pixel is blended once, so all carry the same alpha.
    Bildpuffer quad = leer(8, 8);
    RasterDreieck a = dreieck(0.5, 0.5, 6.5, 0.5, 6.5, 6.5);
    RasterDreieck b = dreieck(0.5, 0.5, 6.5, 6.5, 0.5, 6.5);
    a.alpha0 = a.alpha1 = a.alpha2 = b.alpha0 = b.alpha1 = b.alpha2 = 0.5;
    rasterisiereAlle(quad, {a, b}, TiefeSchreiben::nein);
    int gezaehlt = 0;
    for (std::uint32_t c : quad.farbe) {
        if (c == 0)
            continue;
        ++gezaehlt;
        EXPECT_EQ(c >> 24, 128u);
    }
    // the top-left rule takes the top row and the left column of the 7 × 7 centres
    EXPECT_EQ(gezaehlt, 36);
}

TEST(SoftwareRasterizer, TiefeUndTransparenz)
{
    // on equal depth the first triangle keeps the pixel
    Bildpuffer p = leer(10, 10);
    RasterDreieck rot = dreieck(0, 0, 10, 0, 0, 10);
    rot.farbe = 0xFFFF0000u;
    RasterDreieck blau = rot;
    blau.farbe = 0xFF0000FFu;
    rasterisiereAlle(p, {rot, blau}, TiefeSchreiben::ja);
    EXPECT_EQ(p.farbe[2 * 10 + 2], rgba(255, 0, 0, 255));
    // nearer by more than 1e-6 wins
    blau.z0 = blau.z1 = blau.z2 = 0.5 - 1e-5;
    rasterisiereAlle(p, {blau}, TiefeSchreiben::ja);
    EXPECT_EQ(p.farbe[2 * 10 + 2], rgba(0, 0, 255, 255));

    // transparent behind the opaque one is hidden; two in front both blend in list order
    RasterDreieck hinten = dreieck(0, 0, 10, 0, 0, 10, 0.9);
    hinten.farbe = 0xFF00FF00u;
    hinten.alpha0 = hinten.alpha1 = hinten.alpha2 = 0.5;
    rasterisiereAlle(p, {hinten}, TiefeSchreiben::nein);
    EXPECT_EQ(p.farbe[2 * 10 + 2], rgba(0, 0, 255, 255));
    RasterDreieck vorn1 = hinten;
    vorn1.z0 = vorn1.z1 = vorn1.z2 = 0.1;
    RasterDreieck vorn2 = vorn1;
    vorn2.farbe = 0xFFFF0000u;
    rasterisiereAlle(p, {vorn1, vorn2}, TiefeSchreiben::nein);
    const std::uint32_t erwartet =
        mische(mische(rgba(0, 0, 255, 255), rgba(0, 255, 0, 128)), rgba(255, 0, 0, 128));
    EXPECT_EQ(p.farbe[2 * 10 + 2], erwartet);
    // depth was not written by the transparent pass
    EXPECT_FLOAT_EQ(p.tiefe[2 * 10 + 2], 0.5f - 1e-5f);
}

TEST(SoftwareRasterizer, HelligkeitTexturUndLightmap)
{
    const auto pixelMit = [](RasterDreieck d) {
        Bildpuffer p = leer(4, 4);
        rasterisiereAlle(p, {d}, TiefeSchreiben::ja);
        return p.farbe[1 * 4 + 1];
    };
    RasterDreieck flach = dreieck(0, 0, 8, 0, 0, 8);
    flach.farbe = 0xFF6496C8u; // r 100, g 150, b 200
    flach.hell0 = flach.hell1 = flach.hell2 = 1.3;
    EXPECT_EQ(pixelMit(flach), rgba(100, 150, 200, 255)) << "untextured is capped at its colour";

    RasterDreieck texturiert = flach;
    const RasterTextur texel = texturAus(1, 1, {rgba(100, 150, 200, 255)});
    texturiert.textur = &texel;
    EXPECT_EQ(pixelMit(texturiert), rgba(130, 195, 255, 255)) << "a texel brightens by 30 %";

    RasterDreieck mitLightmap = flach;
    mitLightmap.hell0 = mitLightmap.hell1 = mitLightmap.hell2 = 1;
    const RasterTextur schwach = texturAus(1, 1, {rgba(128, 0, 0, 20)});
    const RasterTextur deckend = texturAus(1, 1, {rgba(128, 0, 0, 40)});
    mitLightmap.lightmapTextur = &schwach;
    EXPECT_EQ(pixelMit(mitLightmap), rgba(100, 150, 200, 255)) << "coverage 20 is ignored";
    mitLightmap.lightmapTextur = &deckend;
    EXPECT_EQ(pixelMit(mitLightmap), rgba(50, 75, 100, 255)) << "grey 128 of 255";
}

TEST(SoftwareRasterizer, ZeilenbaenderGleichEinemKern)
{
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> x(-20, 220), y(-20, 140), z(0, 1), a(0.2, 1);
    std::vector<RasterDreieck> opak, transparent;
    for (int i = 0; i < 400; ++i) {
        RasterDreieck d = dreieck(x(zufall), y(zufall), x(zufall), y(zufall), x(zufall), y(zufall));
        d.z0 = z(zufall);
        d.z1 = z(zufall);
        d.z2 = z(zufall);
        d.invW0 = 1 + z(zufall);
        d.hell1 = z(zufall);
        d.farbe = zufall() | 0xFF000000u;
        if (i % 3 == 0) {
            d.opazitaet = 0.5;
            d.alpha0 = a(zufall);
            d.alpha2 = a(zufall);
            transparent.push_back(d);
        } else {
            opak.push_back(d);
        }
    }
    const auto bild = [&](int baender) {
        return beideDurchgaenge(200, 120, opak, transparent, baender);
    };
    const Bildpuffer eins = bild(1);
    for (int baender : {2, 3, 7, 120, 500}) {
        SCOPED_TRACE(baender);
        const Bildpuffer viele = bild(baender);
        EXPECT_EQ(viele.farbe, eins.farbe);
        EXPECT_EQ(viele.tiefe, eins.tiefe);
    }
}

// A frame of many small triangles, as a scene gives it: with several bands the triangles' bounds
// are also worked out in parallel parts, and the frame stays the same bit for bit.
TEST(SoftwareRasterizer, VieleKleineDreieckeInBaendernWieAufEinemKern)
{
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> ort(-10, 330), schritt(-6, 6), z(0, 1);
    std::vector<RasterDreieck> opak, transparent;
    for (int i = 0; i < 9000; ++i) {
        const double x = ort(zufall), y = ort(zufall) * 0.6;
        RasterDreieck d = dreieck(x,
                                  y,
                                  x + schritt(zufall),
                                  y + schritt(zufall),
                                  x + schritt(zufall),
                                  y + schritt(zufall));
        d.z0 = z(zufall);
        d.z1 = z(zufall);
        d.z2 = z(zufall);
        d.hell0 = z(zufall);
        d.farbe = zufall() | 0xFF000000u;
        if (i % 2 == 0) {
            d.opazitaet = d.alpha0 = d.alpha1 = d.alpha2 = 0.4;
            transparent.push_back(d);
        } else {
            opak.push_back(d);
        }
    }
    const auto bild = [&](int baender) {
        return beideDurchgaenge(320, 200, opak, transparent, baender);
    };
    const Bildpuffer eins = bild(1);
    EXPECT_GT(
        std::count_if(eins.farbe.begin(), eins.farbe.end(), [](std::uint32_t c) { return c; }),
        320 * 200 / 2);
    for (int baender : {2, 5, 16}) {
        SCOPED_TRACE(baender);
        const Bildpuffer viele = bild(baender);
        EXPECT_EQ(viele.farbe, eins.farbe);
        EXPECT_EQ(viele.tiefe, eins.tiefe);
    }
    // Both lists in one pass, each strip cleared by the thread drawing it: the buffer held an
    // older frame of another size, larger (its memory used again) or smaller (grown and cleared
    // at once), whose pixels must not show through anywhere. A frame rounds its glass once, the
    // lists drawn one by one at every layer: their colours agree to a few steps.
    std::vector<const RasterDreieck *> opakZeiger, transparentZeiger;
    for (const RasterDreieck &d : opak)
        opakZeiger.push_back(&d);
    for (const RasterDreieck &d : transparent)
        transparentZeiger.push_back(&d);
    Bildpuffer frisch;
    rasterizer::rasterisiereBild(frisch, 320, 200, opakZeiger, transparentZeiger, 1);
    EXPECT_LE(rastertest::farbabstand(frisch.farbe, eins.farbe), 2);
    EXPECT_EQ(frisch.tiefe, eins.tiefe);
    for (int baender : {1, 2, 5, 16}) {
        SCOPED_TRACE(baender);
        Bildpuffer p(baender % 2 ? 400 : 10, 170);
        std::fill(p.farbe.begin(), p.farbe.end(), 0x7F102030u);
        std::fill(p.tiefe.begin(), p.tiefe.end(), -1.0f);
        rasterizer::rasterisiereBild(p, 320, 200, opakZeiger, transparentZeiger, baender);
        EXPECT_EQ(p.breite, 320);
        EXPECT_EQ(p.hoehe, 200);
        EXPECT_EQ(p.farbe, frisch.farbe);
        EXPECT_EQ(p.tiefe, eins.tiefe);
    }
}

// Rows drawn as spans must cover exactly the pixels the per-pixel edge test covers: the span ends
// are where a one-pixel slip would show (a shared edge drawn twice or a gap), so the cases put
// corners and edges on pixel centres and borders, make slivers, both windings, steep and flat
// edges and triangles reaching past the frame, plus many random ones blended over each other.
// Depth and weights stepped along the span may differ from the per-pixel values in the last
// bits only, so colour stays within one step of a channel.
namespace {

std::vector<RasterDreieck> spannenFaelle()
{
    std::vector<RasterDreieck> faelle = {
        dreieck(0.5, 0.5, 10.5, 0.5, 0.5, 10.5), // edges through pixel centres
        dreieck(0.5, 10.5, 10.5, 0.5, 0.5, 0.5), // the same, other winding
        dreieck(2, 2, 12, 2, 12, 12), // corners on pixel borders
        dreieck(3.5, 1.0, 3.6, 30.0, 3.4, 30.0), // a sliver narrower than a pixel
        dreieck(0, 5.45, 40, 5.45, 0, 5.6), // a sliver lower than a pixel
        dreieck(-30, -30, 70, 10, 5, 60), // past the frame on three sides
        dreieck(1.25, 0.75, 39.75, 1.25, 20.5, 39.5), // arbitrary fractions
        dreieck(20.5, 0.5, 39.5, 19.5, 20.5, 39.5), // a steep diagonal through centres
    };
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> ort(-5, 45), groesse(-12, 12), t(0.05, 0.95),
        h(0.2, 1.4);
    // the triangles point at it, so it outlives them
    static const RasterTextur textur =
        texturAus(2, 2, {0xFF2040C0u, 0x80FFFFFFu, 0xFF000000u, 0xFF808080u});
    static const RasterUvs uvs {{0, 0}, {1, 0}, {0, 1}, {}, {}, {}};
    for (std::size_t i = 0; i < 608; ++i) {
        RasterDreieck d = faelle[i % 8];
        if (i >= 8) {
            const double x = ort(zufall), y = ort(zufall);
            d = dreieck(x,
                        y,
                        x + groesse(zufall),
                        y + groesse(zufall),
                        x + groesse(zufall),
                        y + groesse(zufall));
            if (i % 4 == 0) {
                // corners snapped to pixel centres and a horizontal edge
                d.x0 = std::floor(d.x0) + 0.5;
                d.y0 = std::floor(d.y0) + 0.5;
                d.x1 = std::floor(d.x1) + 0.5;
                d.y1 = d.y0;
            }
        }
        d.z0 = t(zufall);
        d.z1 = t(zufall);
        d.z2 = t(zufall);
        d.invW0 = t(zufall);
        d.invW1 = t(zufall);
        d.invW2 = t(zufall);
        d.hell0 = h(zufall);
        d.hell1 = h(zufall);
        d.hell2 = h(zufall);
        d.farbe = 0xFF000000u | (zufall() & 0xFFFFFF);
        if (i % 3 == 0)
            d.alpha0 = d.alpha1 = d.alpha2 = 0.45;
        if (i % 5 == 0)
            d.alpha1 = 0.8;
        if (i % 7 == 0) {
            d.textur = &textur;
            d.uvs = &uvs;
        }
        if (i < 8)
            faelle[i] = d;
        else
            faelle.push_back(d);
    }
    return faelle;
}

int groessteKanalAbweichung(const Bildpuffer &a, const Bildpuffer &b)
{
    int groesste = 0;
    for (std::size_t i = 0; i < a.farbe.size(); ++i)
        for (int s = 0; s < 32; s += 8)
            groesste = std::max(
                groesste, std::abs(int((a.farbe[i] >> s) & 0xFF) - int((b.farbe[i] >> s) & 0xFF)));
    return groesste;
}

} // namespace

TEST(SoftwareRasterizer, SpannenDeckenWieJePixelTest)
{
    const std::vector<RasterDreieck> faelle = spannenFaelle();
    // each case alone: the covered pixels exactly, colour and depth all but equal (a span's
    // brightness goes in single precision, which moves a channel by a step at rare pixels)
    int pixel = 0, abweichend = 0;
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        Bildpuffer spannen = leer(40, 40), jePixel = leer(40, 40);
        rasterizer::dreiecksRaster(spannen, faelle[i], TiefeSchreiben::ja, 0, 40);
        rasterizer::dreiecksRasterJePixel(jePixel, faelle[i], TiefeSchreiben::ja, 0, 40);
        int abweichendeDeckung = 0;
        float tiefenAbweichung = 0;
        for (std::size_t p = 0; p < spannen.farbe.size(); ++p) {
            abweichendeDeckung += (spannen.farbe[p] == 0) != (jePixel.farbe[p] == 0);
            tiefenAbweichung =
                std::max(tiefenAbweichung, std::abs(spannen.tiefe[p] - jePixel.tiefe[p]));
        }
        ASSERT_EQ(abweichendeDeckung, 0) << "Fall " << i;
        ASSERT_LE(tiefenAbweichung, 1e-6f) << "Fall " << i;
        ASSERT_LE(groessteKanalAbweichung(spannen, jePixel), 1) << "Fall " << i;
        if (i < 8) {
            EXPECT_GT(gedeckt(spannen), 0) << "Fall " << i;
        }
        pixel += gedeckt(jePixel);
        for (std::size_t p = 0; p < spannen.farbe.size(); ++p)
            abweichend += spannen.farbe[p] != jePixel.farbe[p];
    }
    EXPECT_LT(abweichend, pixel / 100);
    // all of them over each other, with and without depth writes
    for (const TiefeSchreiben tiefe : {TiefeSchreiben::ja, TiefeSchreiben::nein}) {
        Bildpuffer spannen = leer(40, 40), jePixel = leer(40, 40);
        for (const RasterDreieck &d : faelle) {
            rasterizer::dreiecksRaster(spannen, d, tiefe, 0, 40);
            rasterizer::dreiecksRasterJePixel(jePixel, d, tiefe, 0, 40);
        }
        EXPECT_LE(groessteKanalAbweichung(spannen, jePixel), 1);
        EXPECT_EQ(gedeckt(spannen), 1600);
    }
}

// A row's ends are taken straight from the edges' crossings when these lie clear of pixel
// centres, and searched with the edge test otherwise. Where the two ways meet, a crossing a hair
// beside a pixel centre (on either side, near the frame and with corners far outside it, steep
// and slanted, both windings) must still cover exactly what the per-pixel test covers.
TEST(SoftwareRasterizer, SpannenEndenNebenPixelmitten)
{
    int faelle = 0;
    for (const double haar : {0.0, 1e-15, 1e-13, 1e-11, 1e-9, 1e-8, 1e-7, 1e-5, 1e-3}) {
        for (const double seite : {1.0, -1.0}) {
            const double e = haar * seite;
            std::vector<RasterDreieck> dreiecke = {
                // upright edges through column centres
                dreieck(10.5 + e, -2, 10.5 + e, 44, 30.5 - e, 20),
                dreieck(30.5 - e, 20, 10.5 + e, 44, 10.5 + e, -2),
                // slope one: every row's crossing lands beside a centre
                dreieck(3.5 + e, 0.5, 35.5 + e, 32.5, 3.5, 38),
                dreieck(3.5, 38, 35.5 + e, 32.5, 3.5 + e, 0.5),
                // slope one half, and two corners far outside the frame
                dreieck(0.5 + e, 0.5, 60.5 + e, 30.5, 0, 40),
                dreieck(-1e5 + 0.5 + e, -1e5 + 0.5, 1e5 + 0.5 + e, 1e5 + 0.5, -1e5, 1e5),
                dreieck(-3e7 + 20.5 + e, 20.5, 3e7 + 20.5 + e, 20.5 + 1e-9, 20.5, 1e6),
                // horizontal edges on and beside a row's centre, above and below, both windings
                dreieck(2, 10.5 + e, 30, 10.5 + e, 15, 30),
                dreieck(15, 30, 30, 10.5 + e, 2, 10.5 + e),
                dreieck(2, 30.5 + e, 15, 5, 30, 30.5 + e),
                dreieck(30, 30.5 + e, 15, 5, 2, 30.5 + e),
                // a horizontal edge with corners at the end of the number range and past it
                dreieck(-1e300, 10.5 + e, 1e300, 10.5 + e, 15, 30),
                dreieck(15, 30, INFINITY, 10.5 + e, 2, 10.5 + e),
            };
            for (std::size_t i = 0; i < dreiecke.size(); ++i) {
                Bildpuffer spannen = leer(40, 40), jePixel = leer(40, 40);
                rasterizer::dreiecksRaster(spannen, dreiecke[i], TiefeSchreiben::ja, 0, 40);
                rasterizer::dreiecksRasterJePixel(jePixel, dreiecke[i], TiefeSchreiben::ja, 0, 40);
                for (std::size_t p = 0; p < spannen.farbe.size(); ++p)
                    ASSERT_EQ(spannen.farbe[p] == 0, jePixel.farbe[p] == 0)
                        << "Versatz " << e << ", Pixel " << p << ", Dreieck " << i;
                faelle += gedeckt(jePixel) > 0;
            }
        }
    }
    // corners a few units in the last place beside pixel centres, some far outside: many rows
    // cross an edge within rounding of a centre, where the crossing and the edge test may round
    // to different sides
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> nah(-8, 48), fern(-900, 940), ulps(-4, 4);
    for (int i = 0; i < 3000; ++i) {
        const auto ecke = [&](bool weit) {
            double c = (weit ? fern(zufall) : nah(zufall)) + 0.5;
            for (int k = ulps(zufall); k != 0; k -= k > 0 ? 1 : -1)
                c = std::nextafter(c, k > 0 ? INFINITY : -INFINITY);
            return c;
        };
        const RasterDreieck d = dreieck(
            ecke(false), ecke(false), ecke(i % 2 == 0), ecke(false), ecke(false), ecke(i % 3 == 0));
        Bildpuffer spannen = leer(40, 40), jePixel = leer(40, 40);
        rasterizer::dreiecksRaster(spannen, d, TiefeSchreiben::ja, 0, 40);
        rasterizer::dreiecksRasterJePixel(jePixel, d, TiefeSchreiben::ja, 0, 40);
        for (std::size_t p = 0; p < spannen.farbe.size(); ++p)
            ASSERT_EQ(spannen.farbe[p] == 0, jePixel.farbe[p] == 0)
                << "Dreieck " << i << ", Pixel " << p;
        faelle += gedeckt(jePixel) > 0;
    }
    EXPECT_GT(faelle, 2000);
}

// Triangles lying behind everything drawn in their tiles are passed over whole. That must never
// change a pixel: the frame equals each triangle drawn alone, in order, bit for bit. The scene
// puts hidden triangles right behind surfaces (depths a hair beyond the depth test's margin and a
// hair within it), beside holes in them, across tile borders and the ragged last tile and strip,
// in front at negative depths, as slivers, far past the frame and with NaN depth.
TEST(SoftwareRasterizer, VerdeckteDreieckeAendernNichts)
{
    const int b = 70, h = 50;
    std::mt19937 zufall(5);
    std::uniform_real_distribution<double> x(-10, 80), y(-10, 60), hell(0.3, 1.2);
    std::vector<RasterDreieck> opak, transparent;
    // a near wall with a hole in the middle
    for (const auto &[x0, y0, x1, y1] : {std::array {0.0, 0.0, 70.0, 20.0},
                                         std::array {0.0, 20.0, 30.0, 50.0},
                                         std::array {41.0, 20.0, 70.0, 50.0}}) {
        opak.push_back(dreieck(x0, y0, x1, y0, x1, y1, 0.3));
        opak.push_back(dreieck(x0, y0, x1, y1, x0, y1, 0.3));
    }
    const double abstaende[] = {1e-3, 2e-6, 1.0001e-6, 1e-6, 5e-7, 0, -1e-6, -1.5e-6, -3e-6};
    for (int i = 0; i < 300; ++i) {
        RasterDreieck d = dreieck(x(zufall), y(zufall), x(zufall), y(zufall), x(zufall), y(zufall));
        const double z = 0.3 + abstaende[i % 9];
        d.z0 = z;
        d.z1 = z + (i % 3 == 0 ? 0.01 : 0);
        d.z2 = z;
        if (i % 11 == 0)
            d = dreieck(-400, -300, 900, 10, 30, 700, 0.9); // past the frame, behind
        if (i % 19 == 0)
            d = dreieck(x(zufall), y(zufall), x(zufall), 20, 35, 30, -0.5); // nearer
        if (i % 13 == 0)
            d = dreieck(5, 5, 60, 5.2, 5, 5.01, 0.2); // a sliver in front
        if (i % 17 == 0)
            d.z1 = std::numeric_limits<double>::quiet_NaN();
        d.hell0 = hell(zufall);
        d.hell2 = hell(zufall);
        d.farbe = zufall() | 0xFF000000u;
        if (i % 4 == 0) {
            d.opazitaet = 0.5;
            d.alpha0 = d.alpha1 = d.alpha2 = 0.5;
            transparent.push_back(d);
        } else {
            opak.push_back(d);
        }
    }
    Bildpuffer einzeln = leer(b, h);
    for (const RasterDreieck &d : opak)
        rasterizer::dreiecksRaster(einzeln, d, TiefeSchreiben::ja, 0, h);
    for (const RasterDreieck &d : transparent)
        rasterizer::dreiecksRaster(einzeln, d, TiefeSchreiben::nein, 0, h);
    for (int baender : {1, 3}) {
        SCOPED_TRACE(baender);
        Bildpuffer p = leer(b, h);
        rasterisiereAlle(p, opak, TiefeSchreiben::ja, baender);
        rasterisiereAlle(p, transparent, TiefeSchreiben::nein, baender);
        EXPECT_EQ(p.farbe, einzeln.farbe);
        EXPECT_EQ(p.tiefe, einzeln.tiefe);
    }
}

// Untextured triangles of one alpha are shaded and blended eight pixels at a time. Of one
// brightness, over every old alpha, at pixels that fail the depth test, and in the last group of
// rows whose width is no multiple of eight, a pixel must come out as the per-pixel path draws it
// and as mische() blends it, bit for bit, colour and depth.
TEST(SoftwareRasterizer, EinfarbigeSpannenWieEinzelnePixel)
{
    const int b = 37, h = 16;
    std::mt19937 zufall(11);
    Bildpuffer vorher = leer(b, h);
    for (std::size_t i = 0; i < vorher.farbe.size(); ++i) {
        vorher.farbe[i] = (zufall() & 0xFFFFFFu) | std::uint32_t(i % 256) << 24;
        if (i % 13 == 5)
            vorher.tiefe[i] = 0.25f;
    }
    const std::uint32_t farbe = 0xFF000000u | 0x3C9AE1u;
    for (const int alpha : {0, 1, 77, 128, 200, 254, 255}) {
        // one covering the frame, one whose slanted edge starts its rows at every column
        for (const RasterDreieck &form :
             {dreieck(-1, -1, 200, -1, -1, 200), dreieck(30, -1, 80, -1, -10, 40)}) {
            RasterDreieck d = form;
            d.farbe = farbe;
            d.alpha0 = d.alpha1 = d.alpha2 = alpha / 255.0;
            for (const TiefeSchreiben tiefe : {TiefeSchreiben::ja, TiefeSchreiben::nein}) {
                Bildpuffer spannen = vorher, jePixel = vorher;
                rasterizer::dreiecksRaster(spannen, d, tiefe, 0, h);
                rasterizer::dreiecksRasterJePixel(jePixel, d, tiefe, 0, h);
                ASSERT_EQ(spannen.farbe, jePixel.farbe) << "alpha " << alpha;
                ASSERT_EQ(spannen.tiefe, jePixel.tiefe) << "alpha " << alpha;
                if (form.x0 != -1)
                    continue;
                const std::uint32_t neu = rgba(0x3C, 0x9A, 0xE1, alpha);
                for (std::size_t i = 0; i < spannen.farbe.size(); ++i) {
                    const bool verdeckt = i % 13 == 5;
                    ASSERT_EQ(spannen.farbe[i],
                              verdeckt ? vorher.farbe[i] : mische(vorher.farbe[i], neu))
                        << "alpha " << alpha << ", Pixel " << i;
                    ASSERT_EQ(spannen.tiefe[i],
                              verdeckt || tiefe == TiefeSchreiben::nein ? vorher.tiefe[i] : 0.5f);
                }
            }
        }
    }
}

// Triangles lying in front of every depth of a strip are drawn without the depth test. That must
// never change a pixel: the frame equals each triangle drawn alone, in order, with the test, bit
// for bit. The glass lies a hair in front of the walls (beyond the skipping's margin, within it,
// within the test's own margin, level with them), is tilted through them, has a corner depth
// that is no number or infinite; the buffer starts with depths that are no number or −∞ in some
// strips, and opaque triangles drawn first into empty strips skip the test too, until the strip
// holds a nearer depth.
TEST(SoftwareRasterizer, DavorLiegendeDreieckeOhneTiefentestWieEinzeln)
{
    const int b = 70, h = 50;
    std::mt19937 zufall(9);
    std::uniform_real_distribution<double> x(-10, 80), y(-10, 60), hell(0.3, 1.2);
    const double wand = 0.3;
    // a depth that is no number equals nothing, so depths are compared bit for bit
    const auto gleicheBits = [](const std::vector<float> &a, const std::vector<float> &b) {
        return a.size() == b.size()
            && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
    };
    std::vector<RasterDreieck> opak, transparent;
    // walls over the whole frame, a nearer one in the top two strips, and in front of them an
    // opaque triangle that is first in its strips; the third strip holds the walls alone
    opak.push_back(dreieck(0, 0, 70, 0, 70, 50, wand));
    opak.push_back(dreieck(0, 0, 70, 50, 0, 50, wand));
    opak.push_back(dreieck(0, 0, 35, 0, 0, 30, wand - 0.1));
    opak.insert(opak.begin(), dreieck(40, 2, 69, 3, 50, 30, 0.1));
    const double abstaende[] = {
        -1e-3, -3e-5, -1.2e-5, -1.1e-5, -1e-5, -2e-6, -1.0001e-6, -1e-6, -5e-7, 0, 1e-6};
    for (int i = 0; i < 400; ++i) {
        RasterDreieck d = dreieck(x(zufall), y(zufall), x(zufall), y(zufall), x(zufall), y(zufall));
        const double z = wand + abstaende[i % 11];
        d.z0 = d.z1 = d.z2 = z;
        if (i % 7 == 0)
            d.z1 = wand + 1e-3; // tilted through the wall
        if (i % 23 == 0)
            d.z2 = std::numeric_limits<double>::quiet_NaN();
        if (i % 29 == 0)
            d.z0 = -INFINITY;
        d.hell0 = hell(zufall);
        d.hell2 = hell(zufall);
        d.farbe = zufall() | 0xFF000000u;
        d.opazitaet = 0.5;
        d.alpha0 = d.alpha1 = d.alpha2 = (i % 5) / 4.0;
        transparent.push_back(d);
    }
    Bildpuffer vorher = leer(b, h);
    // a depth that is no number passes no test, and nothing is nearer than −∞
    vorher.tiefe[std::size_t(20 * b + 60)] = std::numeric_limits<float>::quiet_NaN();
    vorher.tiefe[std::size_t(5 * b + 69)] = -INFINITY;
    vorher.tiefe[std::size_t(49 * b + 67)] = std::numeric_limits<float>::quiet_NaN();
    Bildpuffer einzeln = vorher;
    for (const RasterDreieck &d : opak)
        rasterizer::dreiecksRaster(einzeln, d, TiefeSchreiben::ja, 0, h);
    for (const RasterDreieck &d : transparent)
        rasterizer::dreiecksRaster(einzeln, d, TiefeSchreiben::nein, 0, h);
    for (int baender : {1, 3}) {
        SCOPED_TRACE(baender);
        Bildpuffer p = vorher;
        rasterisiereAlle(p, opak, TiefeSchreiben::ja, baender);
        rasterisiereAlle(p, transparent, TiefeSchreiben::nein, baender);
        EXPECT_EQ(p.farbe, einzeln.farbe);
        EXPECT_TRUE(gleicheBits(p.tiefe, einzeln.tiefe));
    }
    // glass drawn with depth writes over glass: each one lowers what the strip still holds
    Bildpuffer einzelnMitTiefe = vorher;
    for (const RasterDreieck &d : transparent)
        rasterizer::dreiecksRaster(einzelnMitTiefe, d, TiefeSchreiben::ja, 0, h);
    Bildpuffer p = vorher;
    rasterisiereAlle(p, transparent, TiefeSchreiben::ja, 1);
    EXPECT_EQ(p.farbe, einzelnMitTiefe.farbe);
    EXPECT_TRUE(gleicheBits(p.tiefe, einzelnMitTiefe.tiefe));
}

// Glass in front of everything is drawn two rows at a time, each row's span in one half of the
// lanes. Slivers whose neighbouring rows differ by many groups, rows that end at the frame's edge
// (a width no multiple of eight), an odd number of rows and rows without pixels: every pixel must
// come out as the per-pixel path draws the triangles one after the other.
TEST(SoftwareRasterizer, GlasZweiZeilenZugleichWieJePixel)
{
    const int b = 45, h = 29;
    std::mt19937 zufall(17);
    std::uniform_real_distribution<double> x(-15, 60), y(-5, 34);
    std::vector<RasterDreieck> glas;
    for (int i = 0; i < 300; ++i) {
        // every third one a sliver: a long edge and a corner one or two pixels off it
        RasterDreieck d = i % 3 == 0
            ? dreieck(x(zufall), y(zufall), x(zufall), y(zufall), 0, 0)
            : dreieck(x(zufall), y(zufall), x(zufall), y(zufall), x(zufall), y(zufall));
        if (i % 3 == 0) {
            d.x2 = (d.x0 + d.x1) / 2 + 1.5;
            d.y2 = (d.y0 + d.y1) / 2 - 0.7;
        }
        // of one brightness: the spans step it in single precision, which may move a channel by
        // a step where it varies
        d.farbe = zufall() | 0xFF000000u;
        d.opazitaet = 0.5;
        d.alpha0 = d.alpha1 = d.alpha2 = double(i % 7) / 6;
        glas.push_back(d);
    }
    Bildpuffer jePixel = leer(b, h);
    for (const RasterDreieck &d : glas)
        rasterizer::dreiecksRasterJePixel(jePixel, d, TiefeSchreiben::nein, 0, h);
    for (int baender : {1, 2}) {
        SCOPED_TRACE(baender);
        Bildpuffer p = leer(b, h);
        rasterisiereAlle(p, glas, TiefeSchreiben::nein, baender);
        EXPECT_EQ(p.farbe, jePixel.farbe);
        EXPECT_EQ(p.tiefe, jePixel.tiefe);
    }
    EXPECT_GT(gedeckt(jePixel), b * h / 2);
}

// A triangle too small to be asked about the strip's depths (under a quarter pixel of area, yet
// covering one pixel centre) leaves the strip's nearest depth unmeasured; the triangle behind it
// has it measured, and must find the first one's depth in it, or it is drawn over the first one
// without the depth test as if nothing were in front.
TEST(SoftwareRasterizer, FernesDreieckNachNahemImSelbenStreifenBleibtVerdeckt)
{
    const int b = 40, h = 16;
    RasterDreieck nah = dreieck(10.1, 0.3, 10.9, 0.3, 10.5, 0.8, 0.2);
    nah.farbe = 0xFFFF0000u;
    RasterDreieck fern = dreieck(0, 0, 40, 0, 40, 16, 0.6);
    fern.farbe = 0xFF0000FFu;
    Bildpuffer einzeln = leer(b, h);
    for (const RasterDreieck &d : {nah, fern})
        rasterizer::dreiecksRaster(einzeln, d, TiefeSchreiben::ja, 0, h);
    Bildpuffer p = leer(b, h);
    rasterisiereAlle(p, std::vector<RasterDreieck> {nah, fern}, TiefeSchreiben::ja, 1);
    EXPECT_EQ(p.farbe, einzeln.farbe);
    EXPECT_EQ(p.tiefe, einzeln.tiefe);
    // the near one's pixel shows
    EXPECT_EQ(p.farbe[10], rgba(255, 0, 0, 255));
    EXPECT_EQ(p.farbe[11], rgba(0, 0, 255, 255));
}

// Spans blend four pixels at a time in single precision. Over every old alpha and channel value,
// for every alpha of the triangle, a pixel must come out as mische() blends it, bit for bit:
// where a channel's quotient is whole, too.
TEST(SoftwareRasterizer, SpannenMischenJedeDeckungWieMische)
{
    const int b = 256, h = 64;
    Bildpuffer vorher = leer(b, h);
    for (std::size_t i = 0; i < vorher.farbe.size(); ++i)
        vorher.farbe[i] =
            rgba(int(i & 255), int((i * 7) & 255), int((i * 13 + 5) & 255), int(i / 64));
    int verglichen = 0;
    for (int alpha = 1; alpha < 255; ++alpha) {
        for (const std::uint32_t farbe : {0x000000u, 0xFFFFFFu, 0x3C9AE1u, 0x01FF80u}) {
            RasterDreieck d = dreieck(-1, -1, 600, -1, -1, 600);
            d.farbe = 0xFF000000u | farbe;
            d.alpha0 = d.alpha1 = d.alpha2 = alpha / 255.0;
            Bildpuffer p = vorher;
            rasterizer::dreiecksRaster(p, d, TiefeSchreiben::nein, 0, h);
            const std::uint32_t neu =
                rgba(int((farbe >> 16) & 255), int((farbe >> 8) & 255), int(farbe & 255), alpha);
            for (std::size_t i = 0; i < p.farbe.size(); ++i) {
                ASSERT_EQ(p.farbe[i], mische(vorher.farbe[i], neu))
                    << "alpha " << alpha << ", Farbe " << farbe << ", Pixel " << i;
                ++verglichen;
            }
        }
    }
    EXPECT_EQ(verglichen, 254 * 4 * b * h);
}

} // namespace softwarerasterizertest
