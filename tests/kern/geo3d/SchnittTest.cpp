#include "kern/geo3d/Schnitt.h"

#include <gtest/gtest.h>

using geo3d::Box;
using geo3d::Vec3;

TEST(Schnitt, BoxImParameterFenster)
{
    const Box box {{1, 1, 1}, {2, 2, 2}};
    struct Fall
    {
        const char *name;
        Vec3 start;
        Vec3 ende;
        bool trifft;
    };
    const Fall faelle[] = {
        {"quer durch", {0, 1.5, 1.5}, {3, 1.5, 1.5}, true},
        {"daneben", {0, 3, 1.5}, {3, 3, 1.5}, false},
        {"schraeg durch", {0, 0, 0}, {3, 3, 3}, true},
        {"endet davor", {0, 1.5, 1.5}, {0.9, 1.5, 1.5}, false},
        // the last 0.01 % of the path never counts: ending on the box face is no hit
        {"endet auf der Flaeche", {0, 1.5, 1.5}, {1, 1.5, 1.5}, false},
        {"beginnt auf der Flaeche", {2, 1.5, 1.5}, {4, 1.5, 1.5}, false},
        {"beginnt innen", {1.5, 1.5, 1.5}, {5, 5, 5}, true},
        // parallel to an axis: only the start's coordinate on that axis decides
        {"parallel ausserhalb", {0, 2.5, 1.5}, {3, 2.5, 1.5}, false},
        {"parallel auf der Kante", {0, 2, 1.5}, {3, 2, 1.5}, true},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(geo3d::segmentTrifftBox(
                      fall.start, fall.ende - fall.start, box, geo3d::fensterLichtweg),
                  fall.trifft);
    }
}

TEST(Schnitt, StreifenderBoxKontakt)
{
    // a diagonal through the box's corner edge only: entry and exit coincide
    const Box box {{0, 0, 0}, {1, 1, 1}};
    const Vec3 start {0, 2, 0.5};
    const Vec3 d {2, -2, 0};
    EXPECT_TRUE(geo3d::segmentTrifftBox(start, d, box, geo3d::fensterLichtweg));
    EXPECT_FALSE(geo3d::segmentTrifftBox(
        start, d, box, geo3d::fensterLichtweg, geo3d::Streifen::trifftNicht));
}

TEST(Schnitt, DreieckNachMoellerTrumbore)
{
    const Vec3 a {0, 0, 1};
    const Vec3 b {2, 0, 1};
    const Vec3 c {0, 2, 1};
    struct Fall
    {
        const char *name;
        Vec3 start;
        Vec3 d;
        geo3d::ParameterFenster fenster;
        std::optional<double> t;
    };
    const Fall faelle[] = {
        {"mitten durch", {0.5, 0.5, 0}, {0, 0, 2}, geo3d::fensterLichtweg, 0.5},
        {"von der Rueckseite", {0.5, 0.5, 2}, {0, 0, -4}, geo3d::fensterLichtweg, 0.25},
        {"neben der Hypotenuse", {1.5, 1.5, 0}, {0, 0, 2}, geo3d::fensterLichtweg, std::nullopt},
        {"parallel", {0.5, 0.5, 0}, {1, 0, 0}, geo3d::fensterLichtweg, std::nullopt},
        {"zu kurz", {0.5, 0.5, 0}, {0, 0, 0.5}, geo3d::fensterLichtweg, std::nullopt},
        // a path ending on the triangle: the light touches the body
        {"endet auf der Flaeche", {0.5, 0.5, 0}, {0, 0, 1}, geo3d::fensterKoerper, std::nullopt},
        // t = 0.99995 lies inside the body window but outside the mesh window
        {"knapp vor dem Ende", {0.5, 0.5, 0}, {0, 0, 1.00005}, geo3d::fensterKoerper, 1 / 1.00005},
        {"knapp vor dem Ende, Mesh",
         {0.5, 0.5, 0},
         {0, 0, 1.00005},
         geo3d::fensterMesh,
         std::nullopt},
        // t = 0.0005 lies inside the body window but below the mesh window's 0.001
        {"knapp nach dem Start", {0.5, 0.5, 0.9995}, {0, 0, 1}, geo3d::fensterKoerper, 0.0005},
        {"knapp nach dem Start, Mesh",
         {0.5, 0.5, 0.9995},
         {0, 0, 1},
         geo3d::fensterMesh,
         std::nullopt},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto t = geo3d::segmentTrifftDreieck(fall.start, fall.d, a, b, c, fall.fenster);
        ASSERT_EQ(t.has_value(), fall.t.has_value());
        if (t) {
            EXPECT_NEAR(*t, *fall.t, 1e-12);
        }
    }
    // a degenerate triangle is never hit
    EXPECT_FALSE(geo3d::segmentTrifftDreieck(
        {0.5, 0, 0}, {0, 0, 2}, a, b, {1, 0, 1}, geo3d::fensterLichtweg));
}
