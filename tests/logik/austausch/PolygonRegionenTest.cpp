#include "logik/austausch/PolygonRegionen.h"

#include "hilfen/TestHilfen.h"

#include <QRectF>

#include <gtest/gtest.h>
#include <limits>

namespace polygonregionentest {

using namespace Qt::StringLiterals;

namespace {

QList<QPointF> quadrat(double x, double y, double a)
{
    return {{x, y}, {x + a, y}, {x + a, y + a}, {x, y + a}};
}

} // namespace

TEST(PolygonRegionen, VereinigungUndDifferenz)
{
    EXPECT_TRUE(polygone::vereinige({}).isEmpty());
    EXPECT_TRUE(polygone::vereinige({{{0, 0}, {1, 1}}}).isEmpty());
    EXPECT_EQ(polygone::vereinige({quadrat(0, 0, 2), quadrat(1, 1, 2)}).size(), 1);
    EXPECT_EQ(polygone::vereinige({quadrat(0, 0, 1), quadrat(5, 5, 1)}).size(), 2);
    // overlapping wall squares are one area, not a hole where they overlap
    const auto ecke =
        polygone::vereinige({quadrat(0, 0, 2), quadrat(1, 1, 2), quadrat(0.5, 0.5, 1)});
    ASSERT_EQ(ecke.size(), 1);
    EXPECT_TRUE(ecke[0].loecher.isEmpty());

    const auto wand = polygone::wandRegionen(quadrat(0, 0, 10), {quadrat(1, 1, 8)});
    ASSERT_EQ(wand.size(), 1);
    ASSERT_EQ(wand[0].loecher.size(), 1);
    EXPECT_EQ(wand[0].aussen.size(), 4);
    // no room: the outline itself, unchanged
    const auto ohne = polygone::wandRegionen(quadrat(0, 0, 10), {{{0, 0}}});
    ASSERT_EQ(ohne.size(), 1);
    EXPECT_EQ(ohne[0].aussen, quadrat(0, 0, 10));

    // outer ring, hole, island: two regions
    const auto insel =
        polygone::differenz({quadrat(0, 0, 10), quadrat(2, 2, 6), quadrat(4, 4, 2)}, {});
    EXPECT_EQ(insel.size(), 2);

    // values no integer grid can hold give nothing instead of an exception
    const double unendlich = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(polygone::vereinige({{{0, 0}, {unendlich, 0}, {1, 1}}}).isEmpty());
    EXPECT_TRUE(polygone::vereinige({{{0, 0}, {1e300, 0}, {1, 1}}}).isEmpty());
}

} // namespace polygonregionentest
