#include "logik/raster/GlasPuffer.h"

#include "TestDreieck.h"
#include "logik/raster/SoftwareRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace glaspuffertest {

using namespace raster;
using rasterizer::GlasPuffer;
using rastertest::dreieck;
using rastertest::zeiger;

namespace {

// The pixels a triangle covers, as the rasterizer decides it, drawn alone and opaque.
std::vector<bool> deckung(RasterDreieck d, int b, int h)
{
    d.alpha0 = d.alpha1 = d.alpha2 = 1;
    d.opazitaet = 1;
    d.farbe = 0xFFFFFFFFu;
    Bildpuffer p(b, h);
    p.leeren();
    rasterizer::dreiecksRasterJePixel(p, d, TiefeSchreiben::ja, 0, h);
    std::vector<bool> gedeckt(p.farbe.size());
    for (std::size_t i = 0; i < gedeckt.size(); ++i)
        gedeckt[i] = p.farbe[i] != 0;
    return gedeckt;
}

// A pixel of the frame in exact arithmetic: colour 0 … 1 per channel and alpha.
struct Genau
{
    std::array<double, 3> farbe {};
    double alpha = 0;
};

// The opaque triangles with the depth test, then the glass over them in list order, each pixel
// in double precision with perspective-correct brightness and Porter–Duff "over"; the glass's
// alpha is its byte, as the frame keeps alpha in a byte.
std::vector<Genau> genauesBild(const std::vector<RasterDreieck> &opak,
                               const std::vector<RasterDreieck> &glas,
                               int b,
                               int h)
{
    std::vector<Genau> bild(std::size_t(b) * std::size_t(h));
    std::vector<float> tiefe(bild.size(), Bildpuffer::leereTiefe);
    const auto zeichne = [&](const RasterDreieck &d, bool istGlas) {
        const std::vector<bool> gedeckt = deckung(d, b, h);
        const double flaeche = (d.x2 - d.x0) * (d.y1 - d.y0) - (d.y2 - d.y0) * (d.x1 - d.x0);
        const double a = istGlas ? std::round(255 * d.alpha0) / 255 : 1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < b; ++x) {
                const std::size_t i = std::size_t(y) * std::size_t(b) + std::size_t(x);
                if (!gedeckt[i])
                    continue;
                const double px = x + 0.5, py = y + 0.5;
                const double b0 =
                    ((px - d.x1) * (d.y2 - d.y1) - (py - d.y1) * (d.x2 - d.x1)) / flaeche;
                const double b1 =
                    ((px - d.x2) * (d.y0 - d.y2) - (py - d.y2) * (d.x0 - d.x2)) / flaeche;
                const double b2 = 1 - b0 - b1;
                const double z = b0 * d.z0 + b1 * d.z1 + b2 * d.z2;
                if (!(z < double(tiefe[i]) - 1e-6))
                    continue;
                const double w0 = b0 * d.invW0, w1 = b1 * d.invW1, w2 = b2 * d.invW2;
                const double hell = std::clamp(
                    (w0 * d.hell0 + w1 * d.hell1 + w2 * d.hell2) / (w0 + w1 + w2), 0.0, 1.0);
                Genau &g = bild[i];
                const double aus = a + g.alpha * (1 - a);
                for (int k = 0; k < 3; ++k) {
                    const double n = double((d.farbe >> (8 * (2 - k))) & 0xFF) / 255 * hell;
                    g.farbe[std::size_t(k)] =
                        (n * a + g.farbe[std::size_t(k)] * g.alpha * (1 - a)) / aus;
                }
                g.alpha = aus;
                if (!istGlas)
                    tiefe[i] = float(z);
            }
    };
    for (const RasterDreieck &d : opak)
        zeichne(d, false);
    for (const RasterDreieck &d : glas)
        zeichne(d, true);
    return bild;
}

// The largest distance of a channel or alpha from the exact picture's; where that is opaque,
// alpha must be 255.
double schlimmsteAbweichung(const Bildpuffer &p, const std::vector<Genau> &soll)
{
    double schlimmste = 0;
    for (std::size_t i = 0; i < soll.size(); ++i) {
        const std::uint32_t c = p.farbe[i];
        const double kanaele[] = {
            double(c & 0xFF), double((c >> 8) & 0xFF), double((c >> 16) & 0xFF)};
        const double alpha = double(c >> 24);
        if (soll[i].alpha == 1) {
            EXPECT_EQ(alpha, 255) << i;
        }
        schlimmste = std::max(schlimmste, std::abs(alpha - 255 * soll[i].alpha));
        if (soll[i].alpha > 0)
            for (int k = 0; k < 3; ++k)
                schlimmste = std::max(schlimmste,
                                      std::abs(kanaele[k] - 255 * soll[i].farbe[std::size_t(k)]));
    }
    return schlimmste;
}

} // namespace

// Taken into the planes and back, every colour at every alpha comes back as it was, over whole
// groups of eight and the columns left over at either end.
TEST(GlasPuffer, JedeFarbeKommtUnveraendertZurueck)
{
    Bildpuffer p(256, 30);
    for (int y = 0; y < p.hoehe; ++y)
        for (int x = 0; x < p.breite; ++x)
            p.farbe[std::size_t(y * p.breite + x)] = std::uint32_t(x) | std::uint32_t(255 - x) << 8
                | std::uint32_t((x * 37 + y) & 0xFF) << 16 | std::uint32_t(y * 9 % 256) << 24;
    // every alpha in some row: rows 0 … 29 with alphas y · 9 mod 256, and again shifted
    for (const int verschiebung : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        Bildpuffer q = p;
        for (std::uint32_t &f : q.farbe)
            f = (f & 0xFFFFFFu) | ((((f >> 24) + std::uint32_t(verschiebung)) & 0xFF) << 24);
        const std::vector<std::uint32_t> vorher = q.farbe;
        GlasPuffer glas;
        glas.beginne(q, 2, 29, 3, 250);
        glas.zurueck(q);
        EXPECT_EQ(q.farbe, vorher) << verschiebung;
    }
}

// A frame's glass, gathered per strip and rounded once, lies within one step per channel of the
// exact picture: layers of several alphas (and an opaque one among the glass), over opaque
// triangles, over the empty background and partly behind a nearer wall, facing the camera or
// with 1 / w varying twentyfold across a triangle. Glass over an opaque pixel leaves it opaque, and
// the frame is the same in one band and in several.
TEST(GlasPuffer, GlasschichtenNaheDemGenauenBild)
{
    const int b = 83, h = 61;
    std::mt19937 zufall(5);
    std::uniform_real_distribution<double> x(-15, 95), y(-15, 75), w(0.05, 1), hell(0.2, 1.3);
    std::vector<RasterDreieck> opak, glas;
    opak.push_back(dreieck(0, 20, 83, 20, 83, 61, 0.8));
    opak.push_back(dreieck(0, 20, 83, 61, 0, 61, 0.8));
    // nearer than the glass: glass behind it is hidden
    opak.push_back(dreieck(40, 0, 83, 0, 60, 40, 0.1));
    for (RasterDreieck &d : opak) {
        d.farbe = 0xFF000000u | (zufall() & 0xFFFFFF);
        d.invW0 = w(zufall);
        d.hell0 = hell(zufall);
        d.hell2 = hell(zufall);
    }
    const double alphas[] = {0.4, 0.15, 0.7, 1.0, 0.4, 0.9, 0.02};
    for (int i = 0; i < 28; ++i) {
        RasterDreieck d = dreieck(
            x(zufall), y(zufall), x(zufall), y(zufall), x(zufall), y(zufall), 0.3 + 0.01 * i, true);
        d.alpha0 = d.alpha1 = d.alpha2 = alphas[i % 7];
        d.opazitaet = std::min(d.alpha0, 0.99);
        d.farbe = 0xFF000000u | (zufall() & 0xFFFFFF);
        // every third facing the camera: one 1 / w at all corners
        d.invW0 = w(zufall);
        d.invW1 = i % 3 == 0 ? d.invW0 : w(zufall) / 10;
        d.invW2 = i % 3 == 0 ? d.invW0 : w(zufall);
        d.hell0 = hell(zufall);
        d.hell1 = hell(zufall);
        d.hell2 = hell(zufall);
        glas.push_back(d);
    }
    const std::vector<Genau> soll = genauesBild(opak, glas, b, h);
    std::vector<std::uint32_t> einBand;
    for (const int baender : {1, 3, 8}) {
        SCOPED_TRACE(baender);
        Bildpuffer p;
        rasterizer::rasterisiereBild(p, b, h, zeiger(opak), zeiger(glas), baender);
        const double schlimmste = schlimmsteAbweichung(p, soll);
        EXPECT_LE(schlimmste, 1.0);
        if (einBand.empty())
            einBand = p.farbe;
        EXPECT_EQ(p.farbe, einBand);
    }
}

// Where a strip's pixels are opaque over a run of columns in every row, the glass leaves their
// alpha plane alone and they come back opaque; groups of eight that begin before the run or end
// past it still lay alpha over the empty pixels beside it. Glass edges cross the run's ends at
// every column offset, the second strip has a shorter run beside the longest and a row partly
// empty below it, and an opaque column run too narrow for a whole group.
TEST(GlasPuffer, GlasUeberDeckendenSpaltenUndDaneben)
{
    const int b = 131, h = 48;
    std::vector<RasterDreieck> opak = {dreieck(29.6, -1, 91.3, -1, 91.3, 49, 0.8),
                                       dreieck(29.6, -1, 91.3, 49, 29.6, 49, 0.8),
                                       dreieck(100.2, 20, 110.8, 20, 110.8, 49, 0.8),
                                       dreieck(100.2, 20, 110.8, 49, 100.2, 49, 0.8),
                                       dreieck(0, 40, 20, 48.5, 0, 48.5, 0.8),
                                       dreieck(120.2, -1, 124.9, -1, 124.9, 49, 0.8),
                                       dreieck(120.2, -1, 124.9, 49, 120.2, 49, 0.8)};
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> x(-20, 150), y(-20, 70), hell(0.3, 1.2);
    for (RasterDreieck &d : opak)
        d.farbe = 0xFF000000u | (zufall() & 0xFFFFFF);
    const double alphas[] = {0.4, 0.25, 0.7, 0.55};
    std::vector<RasterDreieck> glas;
    for (int i = 0; i < 24; ++i) {
        RasterDreieck d = dreieck(
            x(zufall), y(zufall), x(zufall), y(zufall), x(zufall), y(zufall), 0.3 + 0.01 * i, true);
        d.alpha0 = d.alpha1 = d.alpha2 = alphas[i % 4];
        d.opazitaet = d.alpha0;
        d.farbe = 0xFF000000u | (zufall() & 0xFFFFFF);
        d.hell0 = hell(zufall);
        d.hell1 = hell(zufall);
        d.hell2 = hell(zufall);
        glas.push_back(d);
    }
    // slivers whose rows begin one column further each row, across both ends of the long run
    for (const double spalte : {22.0, 84.0}) {
        RasterDreieck d = dreieck(spalte, -0.5, spalte + 48, 47.5, spalte + 14, -0.5, 0.2, true);
        d.farbe = 0xFF40C080u;
        glas.push_back(d);
    }
    const std::vector<Genau> soll = genauesBild(opak, glas, b, h);
    Bildpuffer p;
    rasterizer::rasterisiereBild(p, b, h, zeiger(opak), zeiger(glas), 1);
    EXPECT_LE(schlimmsteAbweichung(p, soll), 1.0);
}

// Glass the planes do not take (here alpha not one value, though every pixel's rounds to the
// same byte) goes straight into the frame between the layers before and after it: the planes
// are written back before it and taken again after it, so the layers keep their order (red,
// green, blue from far to near; out of order a channel would be off by some 60 steps).
TEST(GlasPuffer, AnderesGlasZwischenDenSchichtenInListenfolge)
{
    const int b = 40, h = 30;
    std::vector<RasterDreieck> opak = {dreieck(-1, -1, 50, -1, -1, 50, 0.9)};
    const std::uint32_t farben[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
    std::vector<RasterDreieck> glas;
    for (int i = 0; i < 3; ++i) {
        RasterDreieck d = dreieck(-1, -1, 50, -1, -1, 50, 0.5 - 0.1 * i, true);
        d.farbe = farben[i];
        d.alpha0 = d.alpha1 = d.alpha2 = 0.5;
        if (i == 1)
            d.alpha2 = 0.5000001;
        glas.push_back(d);
    }
    const std::vector<Genau> soll = genauesBild(opak, glas, b, h);
    for (const int baender : {1, 3}) {
        SCOPED_TRACE(baender);
        Bildpuffer p;
        rasterizer::rasterisiereBild(p, b, h, zeiger(opak), zeiger(glas), baender);
        double schlimmste = 0;
        for (std::size_t i = 0; i < soll.size(); ++i)
            for (int k = 0; k < 3; ++k)
                schlimmste = std::max(schlimmste,
                                      std::abs(double((p.farbe[i] >> (8 * k)) & 0xFF)
                                               - 255 * soll[i].farbe[std::size_t(k)]));
        // the glass in between rounds down at its layer, as it always did
        EXPECT_LE(schlimmste, 2.0);
    }
}

} // namespace glaspuffertest
