#include "kern/SeltenerWert.h"

#include <QString>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

// A seldom set value behaves as the optional it replaces: copies hold values of their own, equal
// means both unset or equal values, and it converts to an optional either way.
TEST(SeltenerWert, WieEinOptional)
{
    SeltenerWert<QString> leer;
    EXPECT_FALSE(leer);
    EXPECT_EQ(leer, std::nullopt);
    EXPECT_THROW((void)leer.value(), std::bad_optional_access);
    EXPECT_EQ(leer.value_or(u"sonst"_s), u"sonst"_s);
    EXPECT_EQ(std::optional<QString>(leer), std::nullopt);

    SeltenerWert<QString> wert = u"m1"_s;
    ASSERT_TRUE(wert.has_value());
    EXPECT_EQ(*wert, u"m1"_s);
    EXPECT_EQ(wert, u"m1"_s);
    EXPECT_EQ(std::optional<QString>(wert), u"m1"_s);

    SeltenerWert<QString> kopie = wert;
    *kopie = u"m2"_s;
    EXPECT_EQ(*wert, u"m1"_s);
    EXPECT_FALSE(kopie == wert);
    kopie = wert;
    EXPECT_TRUE(kopie == wert);
    EXPECT_FALSE(kopie == leer);
    EXPECT_TRUE(SeltenerWert<QString>() == leer);

    kopie = std::optional<QString>();
    EXPECT_FALSE(kopie);
    kopie = std::optional<QString>(u"m3"_s);
    EXPECT_EQ(kopie.value(), u"m3"_s);
    kopie.reset();
    EXPECT_FALSE(kopie.has_value());
    EXPECT_EQ(kopie.emplace(u"m4"_s), u"m4"_s);
    SeltenerWert<QString> bewegt = std::move(kopie);
    EXPECT_EQ(*bewegt, u"m4"_s);
}
