#include "logik/eulumdat/LvkFootprint.h"

#include "models/leuchte/LeuchteModel.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double footprintToleranz = 1e-9;

LeuchteModel gleichmaessig(double wert)
{
    LeuchteModel l;
    l.isym = 1;
    l.cAngles = {0, 90, 180, 270, 360};
    l.gAngles = {0, 45, 90};
    for (int i = 0; i < 5; ++i)
        l.candelaMatrix.append({wert, wert, wert});
    return l;
}

} // namespace

TEST(LvkFootprint, RotationssymmetrischUndNullmatrix)
{
    const auto rund = eulumdat::berechneLvkFootprint(gleichmaessig(100));
    ASSERT_TRUE(rund);
    EXPECT_TRUE(rund->rotationssymmetrisch);
    ASSERT_EQ(rund->punkte.size(), 72);
    for (const auto &p : rund->punkte)
        EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, footprintToleranz);

    const auto null = eulumdat::berechneLvkFootprint(gleichmaessig(0));
    ASSERT_TRUE(null);
    for (const auto &p : null->punkte)
        EXPECT_EQ(std::hypot(p.x, p.y), 0.0);
    EXPECT_FALSE(eulumdat::berechneLvkFootprint(LeuchteModel {}));
}

TEST(LvkFootprint, C90WieInDerBerechnung)
{
    // Light only in the C90 plane: the calculation sends it towards +y of the plan frame,
    // so the drawing must show it on +y too.
    LeuchteModel l = gleichmaessig(0);
    l.isym = 0;
    l.candelaMatrix[1] = {0, 500, 0};
    const auto f = eulumdat::berechneLvkFootprint(l);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->punkte[18].x, 0.0, footprintToleranz);
    EXPECT_NEAR(f->punkte[18].y, 1.0, footprintToleranz);
    EXPECT_NEAR(f->punkte[0].x, 0.0, footprintToleranz);
}

TEST(LvkFootprint, SchmalstrahlerSuchtSpitzeZwischen5Und85Grad)
{
    LeuchteModel l;
    l.cAngles = {0, 360};
    l.gAngles = {0, 10, 60, 90};
    l.candelaMatrix = {{5000, 200, 400, 0}, {5000, 200, 400, 0}};
    const auto f = eulumdat::berechneLvkFootprint(l);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->punkte[0].x, 1.0, footprintToleranz);
}

TEST(LvkFootprint, SchnittHalbeIntensitaet)
{
    LeuchteModel l = gleichmaessig(100);
    l.candelaMatrix[1] = {50, 50, 50};
    const auto punkte = eulumdat::berechneLvkPolarSchnitt(l, 90, 270);
    ASSERT_EQ(punkte.size(), 6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(std::hypot(punkte[i].x, punkte[i].y), 0.5, footprintToleranz);
        EXPECT_LE(punkte[i].x, footprintToleranz);
    }
    for (int i = 3; i < 6; ++i)
        EXPECT_NEAR(std::hypot(punkte[i].x, punkte[i].y), 1.0, footprintToleranz);
    EXPECT_NEAR(punkte[0].y, 0.5, footprintToleranz);
    EXPECT_TRUE(eulumdat::berechneLvkPolarSchnitt(LeuchteModel {}, 0, 180).isEmpty());
}
