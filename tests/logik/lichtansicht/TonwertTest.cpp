#include "logik/lichtansicht/Tonwert.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tonwerttest {

using namespace lichtansicht;

TEST(Tonwert, KurveUndWeisspunkt)
{
    struct Fall
    {
        double lux, weiss, soll;
    };
    // 200 lx at W = 500 is x = 1: 0.58^(1/2.2)
    const Fall faelle[] = {{0, 500, 0},
                           {-3, 500, 0},
                           {500, 500, 1},
                           {1000, 500, 1},
                           {200, 500, std::pow(0.58, 1 / 2.2)},
                           {1, 0, 0}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.lux);
        EXPECT_NEAR(lichtShadingFaktor(f.lux, f.weiss), f.soll, 1e-12);
    }
    EXPECT_NEAR(lichtShadingFaktor(200, 500), 0.78, 0.005);

    EXPECT_EQ(weisspunktAus(50.0), 90);
    EXPECT_EQ(weisspunktAus(2000.0), 900);
    EXPECT_EQ(weisspunktAus(0.0), 500);
    EXPECT_EQ(weisspunktAus(-4.0), 500);
    EXPECT_EQ(weisspunktAus(std::nullopt), 500);

    const double boden[] = {120, 400, 0};
    EXPECT_EQ(weisspunktAus(szeneWeisspunktAusMitteln(boden, 3)), 600);
    const double dunkel[] = {40};
    EXPECT_EQ(weisspunktAus(szeneWeisspunktAusMitteln(dunkel, 1)), 90);
    const double ohne[] = {0, 0};
    EXPECT_FALSE(szeneWeisspunktAusMitteln(ohne, 2));
}

} // namespace tonwerttest
