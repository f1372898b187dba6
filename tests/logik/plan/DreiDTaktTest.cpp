#include "logik/plan/DreiDTakt.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

constexpr double walkToleranz = 1e-9;

} // namespace

TEST(DreiDTakt, BildGroesse)
{
    struct Fall
    {
        QSizeF logisch;
        double verhaeltnis;
        bool geste;
        QSize erwartet;
    };
    const Fall faelle[] = {
        {{1600, 900}, 2, false, {2400, 1350}},
        {{1600, 900}, 2, true, {1100, 619}},
        {{800, 600}, 1, false, {800, 600}},
        {{0, 600}, 1, false, {1, 600}},
        {{std::numeric_limits<double>::infinity(), 10}, 1, false, {1, 10}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.logisch.width());
        EXPECT_EQ(dreid::bildGroesse(f.logisch, f.verhaeltnis, f.geste), f.erwartet);
    }
}

TEST(DreiDTakt, ZehnAnforderungenEinWeiteresBild)
{
    dreid::RenderTakt takt;
    ASSERT_TRUE(takt.anfordern());
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(takt.anfordern());
    EXPECT_TRUE(takt.fertig());
    EXPECT_FALSE(takt.fertig());
    EXPECT_FALSE(takt.laeuft());
    // leaving the view drops the pending one
    ASSERT_TRUE(takt.anfordern());
    EXPECT_FALSE(takt.anfordern());
    takt.abbrechen();
    EXPECT_FALSE(takt.fertig());
}

TEST(DreiDTakt, WalkSchritt)
{
    struct Fall
    {
        dreid::WalkTasten tasten;
        bool shift;
        double vor;
        double seit;
    };
    const Fall faelle[] = {
        {{true, false, false, false}, false, 9, 0},
        {{true, false, false, false}, true, 27, 0},
        {{false, true, false, true}, false, 0, 0},
        {{true, false, true, false}, false, 0, 0},
        {{true, false, false, true}, false, 9, 9},
    };
    for (const Fall &f : faelle) {
        dreid::WalkTakt takt;
        takt.tasten() = f.tasten;
        // the first tick only sets the time base
        EXPECT_FALSE(takt.tick(0, true, f.shift, 12));
        const auto schritt = takt.tick(0.5, true, f.shift, 12);
        if (f.vor == 0 && f.seit == 0) {
            EXPECT_FALSE(schritt);
            continue;
        }
        ASSERT_TRUE(schritt);
        EXPECT_NEAR(schritt->vor, f.vor, walkToleranz);
        EXPECT_NEAR(schritt->seit, f.seit, walkToleranz);
    }
}

TEST(DreiDTakt, LoslassenBeimFokusverlust)
{
    dreid::WalkTakt takt;
    takt.tasten().w = true;
    (void)takt.tick(0, true, false, 12);
    ASSERT_TRUE(takt.tick(0.1, true, false, 12));
    takt.alleLoslassen();
    EXPECT_FALSE(takt.brauchtTakt());
    EXPECT_FALSE(takt.tick(0.2, true, false, 12));
    // another view moves nothing even with a key held
    takt.tasten().w = true;
    EXPECT_FALSE(takt.tick(0.3, false, false, 12));
}

TEST(DreiDTakt, SzeneNurBeiNeuerSignatur)
{
    dreid::SzenenCache<int, QString> cache;
    int gebaut = 0;
    const auto bauen = [&] { return ++gebaut; };
    EXPECT_EQ(*cache.hole(QStringLiteral("a"), bauen), 1);
    EXPECT_EQ(*cache.hole(QStringLiteral("a"), bauen), 1);
    EXPECT_EQ(cache.bauten(), 1);
    EXPECT_EQ(*cache.hole(QStringLiteral("b"), bauen), 2);
    // a failed build is not retried while the layout stays the same
    int versuche = 0;
    const std::function<int()> scheitert = [&]() -> int {
        ++versuche;
        throw std::runtime_error("kaputt");
    };
    EXPECT_EQ(cache.hole(QStringLiteral("c"), scheitert), nullptr);
    EXPECT_EQ(cache.hole(QStringLiteral("c"), scheitert), nullptr);
    EXPECT_EQ(versuche, 1);
    EXPECT_EQ(*cache.hole(QStringLiteral("d"), bauen), 3);
}
