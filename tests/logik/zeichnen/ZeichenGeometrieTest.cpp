#include "logik/zeichnen/ZeichenGeometrie.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr double zeichenGeometrieToleranz = 1e-9;

QList<QPointF> zeichenQuadrat(double seite)
{
    return {{0, 0}, {seite, 0}, {seite, seite}, {0, seite}};
}

} // namespace

TEST(ZeichenGeometrie, PunktInPolygonKanten)
{
    const QList<QPointF> q = zeichenQuadrat(100);
    EXPECT_TRUE(zeichnen::punktInPolygon({50, 50}, q));
    EXPECT_FALSE(zeichnen::punktInPolygon({-1, 50}, q));
    EXPECT_TRUE(zeichnen::punktInPolygon({50, 0}, q));
    EXPECT_FALSE(zeichnen::punktInPolygon({50, 100}, q));
    EXPECT_FALSE(zeichnen::punktInPolygon({0, 0}, {}));
}

// A point on a wall line, or just beside it, still counts as in the room.
TEST(ZeichenGeometrie, PunktInOderAmPolygonMitRand)
{
    const QList<QPointF> q = zeichenQuadrat(100);
    EXPECT_TRUE(zeichnen::punktInOderAmPolygon({50, 103}, q, 3));
    EXPECT_FALSE(zeichnen::punktInOderAmPolygon({50, 103.01}, q, 3));
    EXPECT_TRUE(zeichnen::punktInOderAmPolygon({-3, 50}, q, 3)) << "the closing edge counts";
    EXPECT_FALSE(zeichnen::punktInOderAmPolygon({-3.01, 50}, q, 3));
    EXPECT_FALSE(zeichnen::punktInOderAmPolygon({103, 103}, q, 3)) << "4.24 from the corner";
    EXPECT_TRUE(zeichnen::punktInOderAmPolygon({103, 103}, q, 4.3));
    EXPECT_FALSE(zeichnen::punktInOderAmPolygon({50, 0}, {{0, 0}, {100, 0}}, 3))
        << "two points are no room";
}

TEST(ZeichenGeometrie, EinrueckenInBeideRichtungen)
{
    for (QList<QPointF> q :
         {zeichenQuadrat(100), QList<QPointF> {{0, 0}, {0, 100}, {100, 100}, {100, 0}}}) {
        const auto innen = zeichnen::polygonEinruecken(q, 25);
        ASSERT_TRUE(innen);
        ASSERT_EQ(innen->size(), 4);
        for (const QPointF &p : *innen) {
            EXPECT_NEAR(std::min(p.x(), 100 - p.x()), 25, zeichenGeometrieToleranz);
            EXPECT_NEAR(std::min(p.y(), 100 - p.y()), 25, zeichenGeometrieToleranz);
        }
    }
    EXPECT_FALSE(zeichnen::polygonEinruecken({{0, 0}, {0, 0}, {10, 10}}, 25));
    EXPECT_FALSE(zeichnen::polygonEinruecken({{0, 0}, {10, 10}}, 25));
}

TEST(ZeichenGeometrie, FlaecheUndProjektion)
{
    EXPECT_DOUBLE_EQ(zeichnen::flaecheQm(zeichenQuadrat(50)), 1.0);
    QList<QPointF> rueckwaerts = zeichenQuadrat(50);
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    EXPECT_DOUBLE_EQ(zeichnen::flaecheQm(rueckwaerts), 1.0);
    EXPECT_EQ(zeichnen::flaecheQm({{0, 0}, {10, 0}, {20, 0}}), 0);
    EXPECT_EQ(zeichnen::flaecheQm({{0, 0}, {10, 0}}), 0);

    EXPECT_EQ(zeichnen::projiziereAufSegment({5, 5}, {1, 1}, {1, 1}),
              (zeichnen::SegmentProjektion {{1, 1}, 0.0}));
    const zeichnen::SegmentProjektion jenseits =
        zeichnen::projiziereAufSegment({200, 0}, {0, 0}, {100, 0});
    EXPECT_EQ(jenseits.punkt, QPointF(100, 0));
    EXPECT_NEAR(jenseits.abstandM, 2.0, zeichenGeometrieToleranz);
}
