#include "plattform/TestUhr.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

TEST(TestUhr, FeuertInZeitfolgeUndNurSolangeDerWeckerLebt)
{
    TestUhr uhr;
    QList<int> folge;
    auto periode = uhr.periodisch(900'000, [&] { folge << 900; });
    auto einmal = uhr.einmal(300, [&] { folge << 300; });
    {
        auto weg = uhr.einmal(100, [&] { folge << 100; });
    }
    uhr.vorspulen(299);
    EXPECT_TRUE(folge.isEmpty());
    uhr.vorspulen(1'800'000);
    EXPECT_EQ(folge, (QList<int> {300, 900, 900}));
    EXPECT_EQ(uhr.monotonMs(), 1'800'299);
    periode.reset();
    uhr.vorspulen(900'000);
    EXPECT_EQ(folge.size(), 3);
}
