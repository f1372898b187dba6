#include "Farbabstand.h"
#include "TestDreieck.h"
#include "logik/raster/SoftwareRasterizer.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace streifenrastertest {

using namespace raster;
using rasterizer::rasterisiereAlle;
using rasterizer::rasterisiereBild;
using rastertest::dreieck;
using rastertest::zeiger;

// A frame starts from cleared strips whatever the buffer held, and what a strip learns of its
// depths from the opaque triangles holds for the glass after them: glass behind a wall stays
// hidden, glass in front of it shows, and a second frame into the same buffer (whose old depths
// lie nearer than everything) comes out as the first. The frame's glass is rounded once where
// the lists drawn one by one round at every layer: the colours agree to a few steps, the depths
// exactly.
TEST(StreifenRaster, BildWieGeleertUndBeideListenNacheinander)
{
    const int b = 90, h = 70;
    std::mt19937 zufall(23);
    std::uniform_real_distribution<double> x(-10, 100), y(-10, 80), tiefe(0.1, 0.9);
    std::vector<RasterDreieck> opak, glas;
    // a wall over the lower half and a nearer piece over the top left
    opak.push_back(dreieck(0, 35, 90, 35, 90, 70, 0.5, false));
    opak.push_back(dreieck(0, 35, 90, 70, 0, 70, 0.5, false));
    opak.push_back(dreieck(0, 0, 50, 0, 0, 40, 0.3, false));
    for (int i = 0; i < 200; ++i) {
        const bool istGlas = i % 2 == 0;
        RasterDreieck d = dreieck(x(zufall),
                                  y(zufall),
                                  x(zufall),
                                  y(zufall),
                                  x(zufall),
                                  y(zufall),
                                  tiefe(zufall),
                                  istGlas);
        d.hell1 = 0.6;
        d.farbe = zufall() | 0xFF000000u;
        (istGlas ? glas : opak).push_back(d);
    }
    Bildpuffer soll(b, h);
    soll.leeren();
    rasterisiereAlle(soll, opak, TiefeSchreiben::ja);
    rasterisiereAlle(soll, glas, TiefeSchreiben::nein);
    Bildpuffer frisch;
    rasterisiereBild(frisch, b, h, zeiger(opak), zeiger(glas), 1);
    EXPECT_LE(rastertest::farbabstand(frisch.farbe, soll.farbe), 2);
    EXPECT_EQ(frisch.tiefe, soll.tiefe);
    for (const int baender : {1, 3}) {
        SCOPED_TRACE(baender);
        Bildpuffer ist(b, h);
        ist.farbe.assign(ist.farbe.size(), 0xFF00FF00u);
        ist.tiefe.assign(ist.tiefe.size(), 0.01f);
        for (int bild = 0; bild < 2; ++bild) {
            rasterisiereBild(ist, b, h, zeiger(opak), zeiger(glas), baender);
            EXPECT_EQ(ist.farbe, frisch.farbe);
            EXPECT_EQ(ist.tiefe, soll.tiefe);
        }
    }
}

} // namespace streifenrastertest
