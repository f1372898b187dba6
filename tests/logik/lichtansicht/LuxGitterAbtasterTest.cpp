#include "logik/lichtansicht/LuxGitterAbtaster.h"

#include <gtest/gtest.h>
#include <limits>

namespace luxgitterabtastertest {

using namespace lichtansicht;

TEST(LuxGitterAbtaster, LeereZellenRandUndKnoten)
{
    // 3 × 2 cells at 1 m steps from (10, 20)
    const projekt::Gitter gitter {{100, 200, 0}, {300, 0, 0}};
    const auto a = LuxGitterAbtaster::aus(gitter, 10, 20, 1, 1);
    ASSERT_TRUE(a);
    struct Fall
    {
        const char *name;
        double u, v, soll;
    };
    const Fall faelle[] = {
        {"on a node", 10, 20, 100},
        {"outside takes the border", 5, 10, 100},
        {"between two valid", 10.5, 20, 150},
        // three of four corners empty: the fourth's value
        {"one valid corner", 11.5, 20.5, 200},
        {"all empty", 12, 21, 0},
        {"NaN query", std::numeric_limits<double>::quiet_NaN(), 20, 100},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR((*a)(f.u, f.v), f.soll, 1e-9);
    }
    // a wall's threshold keeps 0 lx cells
    const auto wand = LuxGitterAbtaster::aus(gitter, 10, 20, 1, 1, -0.5);
    EXPECT_NEAR((*wand)(11.5, 20.5), 50, 1e-9);
}

TEST(LuxGitterAbtaster, UnbrauchbareUndAusgefransteGitter)
{
    EXPECT_FALSE(LuxGitterAbtaster::aus({{1, 2}}, 0, 0, 1, 1));
    EXPECT_FALSE(LuxGitterAbtaster::aus({{1, 2}, {3, 4}}, 0, 0, 0, 1));
    EXPECT_FALSE(LuxGitterAbtaster::aus({{1, 2}, {3}}, 0, 0, 1, 1));
    // A shorter later row is not read past its end: the grid is read to its shortest row.
    const auto a = LuxGitterAbtaster::aus({{1, 2, 3, 4}, {5, 6}}, 0, 0, 1, 1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->spalten(), 2);
    EXPECT_NEAR((*a)(3, 1), 6, 1e-12);

    EXPECT_EQ(mittlererLuxImGitter({{0, 0}, {0, 0}}), 0);
    EXPECT_EQ(mittlererLuxImGitter({{0, 0}, {0, 0}}, -0.5), 0);
    EXPECT_EQ(mittlererLuxImGitter({{0, 100}, {300, 0}}), 200);
}

} // namespace luxgitterabtastertest
