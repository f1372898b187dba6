#include "logik/raster/Triangulierung.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace triangulierungtest {

using namespace raster;
using geo3d::Vec3;

namespace {

double flaecheVon(const Triangulierung &t)
{
    double summe = 0;
    for (qsizetype i = 0; i + 2 < t.indizes.size(); i += 3) {
        const Vec3 &a = t.punkte[t.indizes[i]];
        const Vec3 &b = t.punkte[t.indizes[i + 1]];
        const Vec3 &c = t.punkte[t.indizes[i + 2]];
        summe += (b - a).kreuz(c - a).laenge() / 2;
    }
    return summe;
}

// every triangle turns the same way as the face's normal
bool gleichsinnig(const Triangulierung &t, const Vec3 &normale)
{
    for (qsizetype i = 0; i + 2 < t.indizes.size(); i += 3) {
        const Vec3 &a = t.punkte[t.indizes[i]];
        const Vec3 &b = t.punkte[t.indizes[i + 1]];
        const Vec3 &c = t.punkte[t.indizes[i + 2]];
        if ((b - a).kreuz(c - a).dot(normale) <= 0)
            return false;
    }
    return true;
}

// a wall in the x-z plane, 4 m long and 2.5 m high
const QList<Vec3> wandViereck {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5}, {0, 0, 2.5}};
const Vec3 wandNormale = (wandViereck[1] - wandViereck[0]).kreuz(wandViereck[2] - wandViereck[0]);

} // namespace

TEST(Triangulierung, WandMitFensterBehaeltIhreFlaeche)
{
    const QList<Vec3> fenster {{1, 0, 0.9}, {2.2, 0, 0.9}, {2.2, 0, 1.9}, {1, 0, 1.9}};
    const Triangulierung t = triangulierung::trianguliere(wandViereck, {fenster}, wandNormale);
    EXPECT_NEAR(flaecheVon(t), 10 - 1.2, 8.8 * 0.001);
    EXPECT_TRUE(gleichsinnig(t, wandNormale));
    for (const Vec3 &p : t.punkte)
        EXPECT_NEAR(p.y, 0, 1e-12) << "rebuilt in the wall's plane";

    // two windows, and a hole with two points that is ignored
    const QList<Vec3> zweites {{2.8, 0, 0.5}, {3.5, 0, 0.5}, {3.5, 0, 2}, {2.8, 0, 2}};
    const Triangulierung zwei = triangulierung::trianguliere(
        wandViereck, {fenster, zweites, {{0.1, 0, 0.1}, {0.2, 0, 0.2}}}, wandNormale);
    EXPECT_NEAR(flaecheVon(zwei), 10 - 1.2 - 1.05, 7.75 * 0.001);
}

TEST(Triangulierung, OhneBrueckeHilftDasGitter)
{
    // the hole lies right of the wall, so no bridge finds an edge: the grid takes over and
    // covers the whole wall, as the hole takes nothing from it
    const QList<Vec3> daneben {{5, 0, 1}, {6, 0, 1}, {6, 0, 2}, {5, 0, 2}};
    const Triangulierung t = triangulierung::trianguliere(wandViereck, {daneben}, wandNormale);
    EXPECT_NEAR(flaecheVon(t), 10, 1e-9);

    // a hole as large as the wall leaves nothing
    EXPECT_TRUE(
        triangulierung::trianguliere(wandViereck, {wandViereck}, wandNormale).indizes.isEmpty());
}

TEST(Triangulierung, EckenfaelleOhneLoecher)
{
    struct Fall
    {
        const char *name;
        QList<Vec3> punkte;
        double flaeche;
        qsizetype dreiecke;
    };
    const Fall faelle[] = {
        {"triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 0.5, 1},
        {"clockwise square", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 1, 2},
        {"collinear corner", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, 2, 3},
        {"repeated corner", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1, 2},
        {"first two equal", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1, 2},
        {"L shape", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, 3, 4},
        {"two points", {{0, 0, 0}, {1, 0, 0}}, 0, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const Vec3 n = f.punkte.size() >= 3
            ? (f.punkte[1] - f.punkte[0]).kreuz(f.punkte[2] - f.punkte[0])
            : Vec3 {};
        const Triangulierung t = triangulierung::trianguliere(f.punkte, {}, n);
        EXPECT_NEAR(flaecheVon(t), f.flaeche, 1e-12);
        EXPECT_EQ(t.indizes.size(), 3 * f.dreiecke);
    }
    // a clockwise triangle comes back reversed
    const Triangulierung cw =
        triangulierung::trianguliere({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {}, {0, 0, 1});
    EXPECT_EQ(cw.indizes, (QList<int> {2, 1, 0}));
}

// A face of three corners takes the short way: the same corners in the same order as the full
// triangulation, or none where that gives none, turned with or against the normal, flat, with
// its first two corners on one point, and with a normal along its first edge.
TEST(Triangulierung, DreieckWieDieVolleTriangulierung)
{
    struct Fall
    {
        const char *name;
        QList<Vec3> punkte;
        Vec3 normale;
    };
    const Fall faelle[] = {
        {"with the normal", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 1}},
        {"against the normal", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, -1}},
        {"in a wall", {{4, 0, 2.5}, {0, 0, 0}, {4, 0, 0}}, {0, -1, 0}},
        {"on one line", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {0, 0, 1}},
        {"first two on one point", {{1, 1, 0}, {1, 1, 0}, {0, 2, 0}}, {0, 0, 1}},
        {"one point", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {0, 0, 1}},
        {"normal along the first edge", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {1, 0, 0}},
        {"no normal", {{0, 0, 0}, {0, 3, 0}, {2, 0, 1}}, {0, 0, 0}},
    };
    for (const Fall &f : faelle) {
        const Triangulierung voll = triangulierung::trianguliere(f.punkte, {}, f.normale);
        const std::optional<std::array<int, 3>> kurz =
            triangulierung::dreieckFolge(f.punkte, f.normale);
        if (voll.indizes.isEmpty()) {
            EXPECT_FALSE(kurz) << f.name;
            continue;
        }
        ASSERT_TRUE(kurz) << f.name;
        EXPECT_EQ(voll.punkte, f.punkte) << f.name;
        EXPECT_EQ(voll.indizes, QList<int>(kurz->begin(), kurz->end())) << f.name;
    }
    EXPECT_FALSE(triangulierung::dreieckFolge(wandViereck, wandNormale)) << "four corners";
}

} // namespace triangulierungtest
