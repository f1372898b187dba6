#include "logik/plan/Ansicht.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Transform results are sums of a few products; far below a thousandth of a pixel.
constexpr double ansichtToleranz = 1e-9;

} // namespace

TEST(PlanAnsicht, BildschirmUndWelt)
{
    const plan::Ansicht a {{100, 50}, 2};
    const QPointF welt = a.zuWelt({300, 250});
    EXPECT_NEAR(welt.x(), 100, ansichtToleranz);
    EXPECT_NEAR(welt.y(), 100, ansichtToleranz);
    EXPECT_NEAR(welt.x() / plan::einheitenProMeter, 2, ansichtToleranz);
    EXPECT_EQ(a.zuBildschirm(welt), QPointF(300, 250));
    EXPECT_EQ(plan::Ansicht {}.zuWelt({7, 9}), QPointF(7, 9));
    // a scale that is not positive skips the division instead of producing infinities
    EXPECT_EQ((plan::Ansicht {{10, 10}, 0}.zuWelt({30, 20})), QPointF(20, 10));
}

TEST(PlanAnsicht, RadZoomAmZeiger)
{
    struct Fall
    {
        double scale;
        double dy;
        double erwartet;
    };
    const Fall faelle[] = {
        {1, 120, 0.9},
        {1, -120, 1.1},
        // a horizontal scroll zooms out like a downward one
        {1, 0, 0.9},
        {1, std::numeric_limits<double>::quiet_NaN(), 0.9},
        {50, -120, 50},
        {0.05, 120, 0.05},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.dy);
        const plan::Ansicht vorher {{40, -30}, f.scale};
        const QPointF zeiger(321, 123);
        const plan::Ansicht nachher = plan::radZoom(vorher, f.dy, zeiger);
        EXPECT_NEAR(nachher.scale, f.erwartet, ansichtToleranz);
        const QPointF weltVorher = vorher.zuWelt(zeiger), weltNachher = nachher.zuWelt(zeiger);
        EXPECT_NEAR(weltVorher.x(), weltNachher.x(), 1e-6);
        EXPECT_NEAR(weltVorher.y(), weltNachher.y(), 1e-6);
        if (f.erwartet == f.scale) {
            EXPECT_EQ(nachher, vorher);
        }
    }
}

TEST(PlanAnsicht, PlanEinpassenLaesstLeistenFrei)
{
    const auto a = plan::planEinpassen({{{0, 0}, {500, 0}, {500, 300}, {0, 300}}}, {1192, 860});
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->scale, 1.6, ansichtToleranz);
    EXPECT_NEAR(a->offset.x(), 236, ansichtToleranz);
    EXPECT_NEAR(a->offset.y(), 220, ansichtToleranz);

    // zero width: the horizontal factor is 1, the smaller of both wins
    const auto schmal = plan::planEinpassen({{{10, 0}, {10, 100}}}, {1192, 860});
    ASSERT_TRUE(schmal);
    EXPECT_NEAR(schmal->scale, 1, ansichtToleranz);

    EXPECT_FALSE(plan::planEinpassen({}, {1192, 860}));
    EXPECT_FALSE(plan::planEinpassen({{{0, 0}, {5, 5}}}, {0, 860}));
}

TEST(PlanAnsicht, AufPunkteZoomenBrauchtAusdehnung)
{
    EXPECT_FALSE(plan::aufPunkteZoomen({{3, 3}}, {800, 600}));
    EXPECT_FALSE(plan::aufPunkteZoomen({{0, 0}, {0.5, 40}}, {800, 600}));
    const auto a = plan::aufPunkteZoomen({{0, 0}, {100, 50}}, {800, 600});
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->scale, 6.4, ansichtToleranz);
    EXPECT_NEAR(a->offset.x(), 400 - 50 * 6.4, ansichtToleranz);
}

TEST(PlanAnsicht, SchnittEinpassenSpiegeltNordUndSued)
{
    // a floor 10 m wide: north projects to −500..0, south to 0..500
    const auto nord = plan::schnittEinpassen(-500, 0, 140, -70, {1192, 860});
    const auto sued = plan::schnittEinpassen(0, 500, 140, -70, {1192, 860});
    ASSERT_TRUE(nord && sued);
    EXPECT_NEAR(nord->scale, sued->scale, ansichtToleranz);
    EXPECT_NEAR(nord->offset.x() - 636, -(sued->offset.x() - 636), ansichtToleranz);
    EXPECT_FALSE(plan::schnittEinpassen(0, 500, 0, 0, {1192, 860}));
}

TEST(PlanAnsicht, AlphaUndAufrecht)
{
    EXPECT_EQ(plan::mitAlpha(0xFFFFFFFF, 0.85), 0xD9FFFFFFu);
    EXPECT_EQ(plan::mitAlpha(0x80123456, 1), 0xFF123456u);
    EXPECT_EQ(plan::mitAlpha(0xFF123456, 0), 0x00123456u);
    EXPECT_NEAR(plan::aufrecht(M_PI), 2 * M_PI, ansichtToleranz);
    EXPECT_NEAR(plan::aufrecht(M_PI / 2), M_PI / 2, ansichtToleranz);
    EXPECT_NEAR(plan::aufrecht(-0.1), -0.1, ansichtToleranz);
}
