#include "logik/plan/Beschriftung.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PlanBeschriftung, KantenLaengen)
{
    struct Fall
    {
        double meter;
        std::optional<QString> text;
    };
    const Fall faelle[] = {
        {0.96, u"1,0 m"_s},
        {0.94, u"90 cm"_s},
        {0.03, std::nullopt},
        {0.04, u"0 cm"_s},
        {3.5, u"3,5 m"_s},
        {12.345, u"12,3 m"_s},
        {0.45, u"50 cm"_s},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.meter);
        EXPECT_EQ(plan::kantenLaengeText(f.meter * 50), f.text);
    }
    EXPECT_EQ(plan::kantenLaengeText(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

TEST(PlanBeschriftung, MassbandMitKomma)
{
    EXPECT_EQ(plan::massbandText(49), u"98 cm"_s);
    EXPECT_EQ(plan::massbandText(49.99), u"100 cm"_s);
    EXPECT_EQ(plan::massbandText(50), u"1,00 m"_s);
    EXPECT_EQ(plan::massbandText(117.5), u"2,35 m"_s);
}

TEST(PlanBeschriftung, IsoluxUndVerwurf)
{
    EXPECT_EQ(plan::isoluxText(300.7, false), u"300 lx"_s);
    EXPECT_EQ(plan::isoluxText(500, true), u"500 lx ← Norm"_s);
    EXPECT_EQ(plan::verwurfHinweis(3), u"Etagenwechsel: 3 Schritte im Verlauf verworfen."_s);
    EXPECT_EQ(plan::verwurfHinweis(1), u"Etagenwechsel: 1 Schritt im Verlauf verworfen."_s);
    EXPECT_EQ(plan::verwurfHinweis(0), std::nullopt);
}
