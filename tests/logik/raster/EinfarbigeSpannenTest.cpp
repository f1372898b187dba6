#include "logik/raster/SoftwareRasterizer.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace einfarbigespannentest {

using namespace raster;

namespace {

// Old pixels of every alpha and colour behind, at a depth far behind the glass drawn over them.
Bildpuffer bunterHintergrund(int b, int h)
{
    Bildpuffer p(b, h);
    for (std::size_t i = 0; i < p.farbe.size(); ++i) {
        p.farbe[i] = std::uint32_t((i * 7) & 255) | std::uint32_t((i * 13 + 5) & 255) << 8
            | std::uint32_t((i * 29) & 255) << 16 | std::uint32_t((i * 37) & 255) << 24;
        p.tiefe[i] = 0.9f;
    }
    return p;
}

} // namespace

// Glass in front of everything in its strip goes without the depth test, its spans in groups of
// their own width per processor. Its pixels must be those of the same triangles drawn one by one
// with the depth test, which they all pass: spans of every length from one pixel on, rows of a
// pair of different lengths, at the frame's right edge, every alpha and brightness.
TEST(EinfarbigeSpannen, GlasVorAllemWieMitTiefentest)
{
    const int b = 203, h = 70;
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> ort(-5, 210), zeile(-5, 75), groesse(0.5, 24),
        hell(0.2, 1.3), tiefe(0.3, 0.6);
    std::vector<RasterDreieck> glas;
    for (int i = 0; i < 600; ++i) {
        RasterDreieck d;
        const double x = ort(zufall), y = zeile(zufall), g = groesse(zufall);
        d.x0 = x;
        d.y0 = y;
        d.x1 = x + g * std::uniform_real_distribution<double>(-1, 1)(zufall);
        d.y1 = y + g;
        d.x2 = x + g;
        d.y2 = y + g * std::uniform_real_distribution<double>(0, 1)(zufall);
        d.z0 = tiefe(zufall);
        d.z1 = tiefe(zufall);
        d.z2 = tiefe(zufall);
        d.invW0 = 1 / (1 + d.z0);
        d.invW1 = 1 / (1 + d.z1);
        d.invW2 = 1 / (1 + d.z2);
        d.hell0 = hell(zufall);
        d.hell1 = hell(zufall);
        d.hell2 = hell(zufall);
        d.farbe = 0xFF000000u | (zufall() & 0xFFFFFFu);
        d.opazitaet = double(1 + i % 254) / 255;
        d.alpha0 = d.alpha1 = d.alpha2 = d.opazitaet;
        glas.push_back(d);
    }
    // Slivers: rows without a pixel centre between rows with one, and rows of one pixel, so a
    // triangle's rows with a span come in any number and order.
    for (int i = 0; i < 40; ++i) {
        RasterDreieck d = glas[std::size_t(i)];
        const double x = ort(zufall), y = zeile(zufall);
        d.x0 = x;
        d.y0 = y;
        d.x1 = x + 0.3 + 0.05 * i;
        d.y1 = y + 3 + i;
        d.x2 = i % 2 ? x + 30 : x - 0.2;
        d.y2 = i % 2 ? y + 0.4 : y + 2 * i + 1;
        glas.push_back(d);
    }
    // a whole row and a whole frame of spans too
    RasterDreieck gross = glas.front();
    gross.x0 = -10;
    gross.y0 = -10;
    gross.x1 = 500;
    gross.y1 = -10;
    gross.x2 = -10;
    gross.y2 = 500;
    glas.push_back(gross);

    Bildpuffer einzeln = bunterHintergrund(b, h);
    for (const RasterDreieck &d : glas)
        rasterizer::dreiecksRaster(einzeln, d, TiefeSchreiben::nein, 0, h);
    for (int baender : {1, 3}) {
        SCOPED_TRACE(baender);
        Bildpuffer p = bunterHintergrund(b, h);
        rasterizer::rasterisiereAlle(p, glas, TiefeSchreiben::nein, baender);
        EXPECT_EQ(p.farbe, einzeln.farbe);
        EXPECT_EQ(p.tiefe, einzeln.tiefe);
    }
    // the glass changed most pixels: the comparison is not between untouched buffers
    const Bildpuffer vorher = bunterHintergrund(b, h);
    std::size_t geaendert = 0;
    for (std::size_t i = 0; i < vorher.farbe.size(); ++i)
        geaendert += vorher.farbe[i] != einzeln.farbe[i];
    EXPECT_GT(geaendert, vorher.farbe.size() * 3 / 4);
}

} // namespace einfarbigespannentest
