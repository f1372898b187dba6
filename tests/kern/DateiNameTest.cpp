#include "kern/DateiName.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DateiName, Sicher)
{
    EXPECT_EQ(dateiname::sicher(u"Büro Müller/Straße 5: Süd-Flügel_2"_s),
              u"Büro_Müller_Straße_5__Süd-Flügel_2"_s);
    EXPECT_EQ(dateiname::sicher(u"../../etc"_s), u"______etc"_s);
    EXPECT_EQ(dateiname::sicher(u"Café"_s), u"Caf_"_s);
}

TEST(DateiName, Export)
{
    EXPECT_EQ(dateiname::fuerExport(u"Halle 3"_s, QDate(2026, 12, 16), u".pdf"_s),
              u"QV_Halle_3_20261216.pdf"_s);
}
