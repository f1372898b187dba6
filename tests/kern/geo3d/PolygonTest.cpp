#include "kern/geo3d/Polygon.h"

#include <QList>
#include <QPointF>

#include <gtest/gtest.h>
#include <vector>

using geo3d::Vec2;

TEST(Polygon, GeradeUngeradeRegel)
{
    // an L: the notch at the upper right is outside
    const std::vector<Vec2> l {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    struct Fall
    {
        Vec2 p;
        bool innen;
    };
    const Fall faelle[] = {
        {{1, 1}, true},
        {{3, 1}, true},
        {{1, 3}, true},
        {{3, 3}, false},
        {{-1, 1}, false},
        {{5, 1}, false},
        {{1, 5}, false},
        // the ray passes exactly through the corner (2, 2) and the edge y = 2
        {{1, 2}, true},
        {{3, 2}, false},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.p.x << ',' << fall.p.y);
        EXPECT_EQ(geo3d::punktInPolygon(fall.p, l), fall.innen);
    }

    // plan points in Qt's type and reversed order give the same answers
    QList<QPointF> qt;
    for (auto it = l.rbegin(); it != l.rend(); ++it)
        qt.append(QPointF(it->x, it->y));
    for (const auto &fall : faelle)
        EXPECT_EQ(geo3d::punktInPolygon(fall.p, qt), fall.innen);

    // a ring within a ring (a hole traced as part of the outline) is outside by even-odd
    EXPECT_FALSE(geo3d::punktInPolygon(Vec2 {0.5, 0.5}, std::vector<Vec2> {{0, 0}, {1, 1}}));
    EXPECT_FALSE(geo3d::punktInPolygon(Vec2 {0, 0}, std::vector<Vec2> {}));
}

TEST(Polygon, FlacheKantenJeNachRegel)
{
    // the right edge rises by only 1e-13: the plane rule counts its crossing, the triangulator's
    // rule skips it, so the same point falls on different sides
    const std::vector<Vec2> keil {{0, 0}, {10, 0}, {10, 1e-13}};
    const Vec2 p {5, 0.5e-13};
    EXPECT_EQ(geo3d::punktInPolygon(p, keil, geo3d::regelEbene), true);
    EXPECT_EQ(geo3d::punktInPolygon(p, keil, geo3d::regelTriangulierung), false);
}

TEST(Polygon, FlaecheOrientierungAbstand)
{
    const std::vector<Vec2> quadrat {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_DOUBLE_EQ(geo3d::doppelteFlaeche(quadrat), 8);
    EXPECT_DOUBLE_EQ(geo3d::doppelteFlaeche(std::vector<Vec2>(quadrat.rbegin(), quadrat.rend())),
                     -8);
    EXPECT_EQ(geo3d::doppelteFlaeche(std::vector<Vec2> {{0, 0}, {1, 1}}), 0);
    EXPECT_GT(geo3d::orientierung({0, 0}, {1, 0}, {1, 1}), 0);
    EXPECT_LT(geo3d::orientierung({0, 0}, {1, 0}, {1, -1}), 0);
    EXPECT_EQ(geo3d::orientierung({0, 0}, {1, 1}, {3, 3}), 0);

    struct Fall
    {
        Vec2 p;
        double abstand;
    };
    const Vec2 a {0, 0};
    const Vec2 b {4, 0};
    const Fall faelle[] = {{{2, 3}, 3}, {{-3, 4}, 5}, {{7, 4}, 5}, {{1, 0}, 0}};
    for (const auto &fall : faelle)
        EXPECT_DOUBLE_EQ(geo3d::abstandPunktStrecke(fall.p, a, b), fall.abstand);
    // a segment of length 0 is its point
    EXPECT_DOUBLE_EQ(geo3d::abstandPunktStrecke({3, 4}, a, a), 5);
}
