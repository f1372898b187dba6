#include "logik/beleuchtung/Messraster.h"

#include <gtest/gtest.h>

namespace messrastertest {

using namespace beleuchtung;

namespace {

constexpr Schrittregel radiosityRegel {{9, 16, 25, 36}, 0.25, 1.5};
constexpr Schrittregel raytracingRegel {{4, 9, 16, 25}, 0.0, 0.5};
// Cell sizes are quotients of the side; they match to the last bits only by luck.
constexpr double toleranzM = 1e-12;

Grenzen rechteck(double breite, double tiefe)
{
    return grenzenVon({{0, 0}, {breite, 0}, {breite, tiefe}, {0, tiefe}});
}

} // namespace

TEST(Messraster, NutzebeneNachRaumUndRegel)
{
    RadiosityParameter verkehr;
    verkehr.istVerkehrsflaeche = true;
    RadiosityParameter fein;
    fein.rasterM = 0.25;
    RadiosityParameter grob;
    grob.rasterM = 5;
    RadiosityParameter breiterRand;
    breiterRand.randabstandM = 1.0;
    struct Fall
    {
        const char *name;
        Grenzen grenzen;
        RadiosityParameter parameter;
        Schrittregel regel;
        int nx, ny;
        double x0, y0;
    };
    // 6 × 5 m, 3 m high, work plane 0.85 m: border 0.5 m, room index about 1.03.
    const Fall faelle[] = {
        {"Radiosity: 16 Punkte, 1,12 m", rechteck(6, 5), {}, radiosityRegel, 5, 4, 0.5, 0.5},
        {"Raytracing: höchstens 0,5 m", rechteck(6, 5), {}, raytracingRegel, 10, 8, 0.5, 0.5},
        {"Verkehrsfläche ohne Rand", rechteck(6, 5), verkehr, radiosityRegel, 5, 4, 0, 0},
        {"gegebenes Raster", rechteck(6, 5), fein, radiosityRegel, 20, 16, 0.5, 0.5},
        {"gegebener Rand", rechteck(6, 5), breiterRand, radiosityRegel, 4, 3, 1, 1},
        {"höchstens 150 Zellen", rechteck(100, 80), fein, raytracingRegel, 150, 150, 0.5, 0.5},
        {"mindestens 2 Zellen", rechteck(6, 5), grob, radiosityRegel, 2, 2, 0.5, 0.5},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto r = nutzebenenRaster(fall.grenzen, fall.parameter, fall.regel);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->raster.nx, fall.nx);
        EXPECT_EQ(r->raster.ny, fall.ny);
        EXPECT_NEAR(r->raster.x0, fall.x0, toleranzM);
        EXPECT_NEAR(r->raster.y0, fall.y0, toleranzM);
        // The cells fill the area inside the border exactly.
        EXPECT_NEAR(
            r->raster.x0 + r->raster.nx * r->raster.dx, fall.grenzen.maxX - r->randM, toleranzM);
        EXPECT_NEAR(
            r->raster.y0 + r->raster.ny * r->raster.dy, fall.grenzen.maxY - r->randM, toleranzM);
    }

    RadiosityParameter alles;
    alles.randabstandM = 2.5;
    EXPECT_FALSE(nutzebenenRaster(rechteck(6, 5), alles, radiosityRegel));
    EXPECT_FALSE(nutzebenenRaster(rechteck(6, 0), verkehr, radiosityRegel));
}

TEST(Messraster, AnzeigeUndZellmitten)
{
    const Messraster a = anzeigeRaster(grenzenVon({{2, 1}, {8, 1}, {8, 6}, {2, 6}}));
    EXPECT_EQ(a.nx, 24);
    EXPECT_EQ(a.ny, 20);
    EXPECT_EQ(a.mitte(0), QPointF(2.125, 1.125));
    // Row by row: index nx is the first cell of the second row.
    EXPECT_EQ(a.mitte(a.nx), QPointF(2.125, 1.375));
    EXPECT_EQ(a.mitte(a.anzahl() - 1), QPointF(7.875, 5.875));
    EXPECT_EQ(anzeigeRaster(rechteck(100, 0.1)).nx, 60);
    EXPECT_EQ(anzeigeRaster(rechteck(100, 0.1)).ny, 2);
}

TEST(Messraster, KennwerteNurUeberBeleuchtetenPunkten)
{
    const Kennwerte k = kennwerteUeberNull({0, 2, -1, 4, 0});
    EXPECT_EQ(k.anzahl, 2);
    EXPECT_EQ(k.mittel, 3);
    EXPECT_EQ(k.minimum, 2);
    EXPECT_EQ(k.maximum, 4);
    EXPECT_DOUBLE_EQ(k.uniformitaet(), 2.0 / 3);
    const Kennwerte dunkel = kennwerteUeberNull({0, 0});
    EXPECT_EQ(dunkel.anzahl, 0);
    EXPECT_EQ(dunkel.uniformitaet(), 0);
}

} // namespace messrastertest
