#include "kern/EnumText.h"

#include <QStringView>

#include <array>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

enum class Ampel { rot, gelb, gruen, aus };

constexpr std::array<QStringView, 4> ampelTexte {u"Rot", u"Gelb", u"Grün", u"Aus"};

} // namespace

TEST(EnumText, JederWertSeinText)
{
    EXPECT_EQ(enumText<Ampel::aus>(ampelTexte, Ampel::rot), u"Rot"_s);
    EXPECT_EQ(enumText<Ampel::aus>(ampelTexte, Ampel::gruen), u"Grün"_s);
    EXPECT_EQ(enumText<Ampel::aus>(ampelTexte, Ampel::aus), u"Aus"_s);
}

// A cast number past the table (a damaged value, a newer build's kind) neither reads past the
// table nor crashes: it takes the last text, or the stand-in it is given.
TEST(EnumText, WertHinterDerTabelle)
{
    const auto fremd = static_cast<Ampel>(7);
    const auto negativ = static_cast<Ampel>(-1);
    EXPECT_EQ(enumText<Ampel::aus>(ampelTexte, fremd), u"Aus"_s);
    EXPECT_EQ(enumText<Ampel::aus>(ampelTexte, negativ), u"Aus"_s);
    EXPECT_EQ(enumText<Ampel::aus>(ampelTexte, fremd, u"Rot"), u"Rot"_s);
    EXPECT_TRUE(enumText<Ampel::aus>(ampelTexte, fremd, {}).isNull());
    // a value in the table ignores the stand-in
    EXPECT_EQ(enumText<Ampel::aus>(ampelTexte, Ampel::gelb, {}), u"Gelb"_s);
}
