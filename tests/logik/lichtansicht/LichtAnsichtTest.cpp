#include "logik/lichtansicht/LichtAnsicht.h"

#include <gtest/gtest.h>

namespace lichtansichttest {

using namespace lichtansicht;
using namespace Qt::StringLiterals;

TEST(LichtAnsicht, SamplerNurUeberBrauchbarenGittern)
{
    RaumModel r;
    const LichtAnsicht licht;
    EXPECT_FALSE(licht.bodenSampler(r));

    // a floor grid with a step of 0 is passed over for the task-plane grid
    r.bodenLuxGitter = projekt::Gitter {{100, 100}, {100, 100}};
    r.bodenLuxOriginXM = 0;
    r.bodenLuxOriginYM = 0;
    r.bodenLuxSchrittXM = 0;
    r.bodenLuxSchrittYM = 1;
    r.luxGitterDaten = projekt::Gitter {{300, 300}, {300, 300}};
    r.luxGitterOriginXM = 0;
    r.luxGitterOriginYM = 0;
    r.luxGitterSchrittXM = 1;
    r.luxGitterSchrittYM = 1;
    const auto boden = licht.bodenSampler(r);
    ASSERT_TRUE(boden);
    EXPECT_EQ((*boden)(0.5, 0.5), 300);

    // a wall grid that nowhere reaches 1 lx gives no sampler; zeros count on walls
    r.wandLuxGitter =
        QMap<int, projekt::Gitter> {{2, {{0.9, 0.5}, {0.1, 0}}}, {3, {{0, 8}, {0, 8}}}};
    r.wandLuxOriginLaengeM = QMap<int, double> {{2, 0}, {3, 0}};
    r.wandLuxOriginHoeheM = QMap<int, double> {{2, 0}, {3, 0}};
    r.wandLuxSchrittLaengeM = QMap<int, double> {{2, 1}, {3, 1}};
    r.wandLuxSchrittHoeheM = QMap<int, double> {{2, 1}, {3, 1}};
    EXPECT_FALSE(licht.wandSampler(r, 2));
    EXPECT_FALSE(licht.wandSampler(r, 7));
    const auto wand = licht.wandSampler(r, 3);
    ASSERT_TRUE(wand);
    EXPECT_EQ((*wand)(0.5, 0.5), 4);
    EXPECT_EQ(licht.mittlererWandLux(r, 3), 4);

    EXPECT_EQ(licht.shadingFaktor(500, 500), 1);
}

// On an upper storey the obstacles stand on that storey's floor: a desk 3 m up still blocks
// the light from a luminaire above it, in its box and in its exact test.
TEST(LichtAnsicht, HindernisseAufDerHoeheDerEtage)
{
    RaumModel r;
    r.id = u"r"_s;
    r.deckenhoehe = 2.5;
    r.polygon = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.positionM = {2, 2};
    tisch.breiteM = tisch.tiefeM = 1;
    tisch.hoeheM = 0.75;
    lichtansicht::LichtAnsicht licht;
    QList<Flaeche3D> flaechen;
    QList<MeshInstanz3D> meshes;
    HindernisKarte karte;
    licht.baueMoebelUndSanitaer(flaechen, meshes, {tisch}, {}, {}, {r}, 3, &karte);
    const QList<RasterAabb> h = karte.value(u"r"_s);
    ASSERT_FALSE(h.isEmpty());
    EXPECT_EQ(h.first().id, u"tisch"_s);
    EXPECT_DOUBLE_EQ(h.first().minZ, 3);
    EXPECT_DOUBLE_EQ(h.first().maxZ, 3.75);
    ASSERT_TRUE(h.first().feinTest);
    EXPECT_TRUE(h.first().feinTest(2, 2, 5.4, 2, 2, 3.01));
    EXPECT_FALSE(h.first().feinTest(2, 2, 2.4, 2, 2, 0.01));
}

} // namespace lichtansichttest
