#include "logik/knx/RaumSkizze.h"

#include "KnxDaliWelt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace knxwelt;

namespace raumskizzetest {

TEST(RaumSkizze, AbbildungUndTreffer)
{
    // 6 × 4 m into a box of 348 × 248: a margin of 24 leaves 300 × 200, scale 1
    auto r = raum(u"Wohnen"_s);
    r.polygon = {{0, 0}, {300, 0}, {300, 200}, {0, 200}};
    const QSizeF box(348, 248);
    const auto a = knx::skizzenAbbildung(r.polygon, box);
    EXPECT_DOUBLE_EQ(a.skala, 1.0);
    EXPECT_EQ(a.abbilden({0, 0}), QPointF(24, 24));
    EXPECT_EQ(a.abbildenMeter({6, 4}), QPointF(324, 224));

    // an outline on one line keeps scale 1; no outline: no hit
    EXPECT_DOUBLE_EQ(knx::skizzenAbbildung({{0, 0}, {100, 0}}, box).skala, 1.0);
    EXPECT_FALSE(knx::skizzenTreffer(raum(u"leer"_s), knx::SkizzeModus::leuchten, box, {24, 24}));

    auto l1 = leuchte();
    l1.id = u"a"_s;
    l1.position = {1, 1};
    auto l2 = l1;
    l2.id = u"b"_s;
    auto notlicht = leuchte(u"nl"_s, LeuchtenKontext::notbeleuchtung);
    notlicht.id = u"n"_s;
    notlicht.position = {3, 3};
    r.leuchten = {notlicht, l1, l2};
    const QPointF mitte = a.abbildenMeter({1, 1});
    // the first in the room's order wins; 22 misses, 21.9 hits
    EXPECT_EQ(knx::skizzenTreffer(r, knx::SkizzeModus::leuchten, box, mitte + QPointF(21.9, 0)),
              std::optional<QString>(u"a"_s));
    EXPECT_FALSE(knx::skizzenTreffer(r, knx::SkizzeModus::leuchten, box, mitte + QPointF(22, 0)));
    EXPECT_FALSE(knx::skizzenTreffer(r, knx::SkizzeModus::leuchten, box, a.abbildenMeter({3, 3})));

    // a window on edge 0, 3 m along: tappable within 33 when it has a KNX blind
    WandOeffnung f;
    f.id = u"f"_s;
    f.typ = WandOeffnungsTyp::fenster;
    f.positionEntlangM = 3;
    const auto p = knx::oeffnungImSkizzenfeld(r.polygon, f, a);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, QPointF(174, 24));
    r.oeffnungen = {f};
    EXPECT_FALSE(knx::skizzenTreffer(r, knx::SkizzeModus::jalousie, box, *p));
    r.oeffnungen[0].hatElektrischeJalousie = true;
    r.oeffnungen[0].jalousieMitKnx = true;
    EXPECT_EQ(knx::skizzenTreffer(r, knx::SkizzeModus::jalousie, box, *p + QPointF(0, 32)),
              std::optional<QString>(u"f"_s));
    f.kanteIndex = 7;
    EXPECT_FALSE(knx::oeffnungImSkizzenfeld(r.polygon, f, a));

    EXPECT_EQ(knx::skizzenGruppenFarbe(9), knx::gruppenFarben().at(7));
    EXPECT_EQ(knx::legendenGruppenFarbe(9), knx::gruppenFarben().at(0));
    EXPECT_EQ(knx::legendenGruppenFarbe(0), QColor(0x95, 0xA5, 0xB5));
}

} // namespace raumskizzetest
