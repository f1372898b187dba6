#include "kern/SeltenerWert.h"

#include <QString>

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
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

// A seldom set real takes no more room than the real: unset is a NaN of its own, which no value
// given turns into, so every real, NaN and infinities included, stays a set value.
TEST(SeltenerWert, RealOhneEigenenPlatz)
{
    static_assert(sizeof(SeltenerWert<double>) == sizeof(double));
    SeltenerWert<double> leer;
    EXPECT_FALSE(leer);
    EXPECT_EQ(leer.value_or(2), 2.0);
    EXPECT_THROW((void)leer.value(), std::bad_optional_access);
    EXPECT_EQ(std::optional<double>(leer), std::nullopt);
    EXPECT_TRUE(leer == SeltenerWert<double>(std::optional<double>()));

    const double unbesetztesMuster = std::bit_cast<double>(std::uint64_t(0x7ff4'5156'0000'0001));
    const double werte[] = {0.0,
                            -0.0,
                            512.25,
                            -1e300,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::signaling_NaN(),
                            unbesetztesMuster};
    for (const double w : werte) {
        SCOPED_TRACE(w);
        SeltenerWert<double> gesetzt = w;
        EXPECT_TRUE(gesetzt.has_value());
        SeltenerWert<double> optional = std::optional<double>(w);
        EXPECT_TRUE(optional.has_value());
        SeltenerWert<double> platziert;
        platziert.emplace(w);
        EXPECT_TRUE(platziert.has_value());
        const std::optional<double> zurueck = gesetzt;
        ASSERT_TRUE(zurueck);
        if (std::isnan(w)) {
            EXPECT_TRUE(std::isnan(*zurueck));
            // as an optional's NaN: equal to nothing
            EXPECT_FALSE(gesetzt == gesetzt);
        } else {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*zurueck), std::bit_cast<std::uint64_t>(w));
            EXPECT_TRUE(gesetzt == w);
            EXPECT_TRUE(gesetzt == SeltenerWert<double>(w));
        }
        EXPECT_FALSE(gesetzt == leer);
        gesetzt.reset();
        EXPECT_FALSE(gesetzt);
    }
    SeltenerWert<double> veraendert = 1.5;
    *veraendert += 1;
    EXPECT_EQ(veraendert, 2.5);
    veraendert = std::nullopt;
    EXPECT_EQ(veraendert, std::nullopt);
}
