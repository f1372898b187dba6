#include "logik/szene/SzeneBauerWandRegion.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using geo3d::Vec2;

namespace {

CanvasPolygon huelle(QList<QPointF> punkte)
{
    CanvasPolygon p;
    p.id = u"h"_s;
    p.punkte = std::move(punkte);
    return p;
}

RaumModel raum(const QString &id, QList<QPointF> polygon)
{
    RaumModel r;
    r.id = id;
    r.deckenhoehe = 2.5;
    r.polygon = std::move(polygon);
    return r;
}

QMap<QString, QList<QPointF>> polygone(const QList<RaumModel> &raeume)
{
    QMap<QString, QList<QPointF>> m;
    for (const auto &r : raeume)
        m.insert(r.id, r.polygon);
    return m;
}

int lochZahl(const QList<Flaeche3D> &flaechen, const QString &id)
{
    int n = 0;
    for (const auto &f : flaechen)
        if (f.id == id)
            n += int(f.loecher.size());
    return n;
}

} // namespace

TEST(WandRegion, ZweiRaeumeEineRegionZweiLoecher)
{
    // 10 × 6 m outline, two rooms with 0.3 m outer and 0.24 m inner walls
    const CanvasPolygon h = huelle({{0, 0}, {500, 0}, {500, 300}, {0, 300}});
    const RaumModel a = raum(u"a"_s, {{15, 15}, {244, 15}, {244, 285}, {15, 285}});
    const RaumModel b = raum(u"b"_s, {{256, 15}, {485, 15}, {485, 285}, {256, 285}});
    const auto regionen = SzeneBauerWandRegion::wandRegionenAusEtage({h}, {a, b});
    ASSERT_EQ(regionen.size(), 1);
    EXPECT_EQ(regionen.first().loecher.size(), 2);

    // a door in both rooms, coupled; a window in the outer wall of a
    WandOeffnung tuerA;
    tuerA.id = u"tuer-a"_s;
    tuerA.kanteIndex = 1;
    tuerA.positionEntlangM = 2.7;
    tuerA.breiteM = 0.9;
    tuerA.kopplungsId = u"k"_s;
    WandOeffnung tuerB = tuerA;
    tuerB.id = u"tuer-b"_s;
    tuerB.kanteIndex = 3;
    WandOeffnung fenster;
    fenster.id = u"fenster"_s;
    fenster.typ = WandOeffnungsTyp::fenster;
    fenster.kanteIndex = 0;
    fenster.positionEntlangM = 2;
    fenster.breiteM = 1.2;
    // 0.4 m from every hole edge: no wall to stand in
    WandOeffnung fern = fenster;
    fern.id = u"fern"_s;
    fern.kanteIndex = 0;
    QMap<QString, QList<WandOeffnung>> oeffnungen {{u"a"_s, {tuerA, fenster}}, {u"b"_s, {tuerB}}};
    QList<Flaeche3D> flaechen;
    SzeneBauerWandRegion::baueWaendePerRegion({h},
                                              flaechen,
                                              u"etage"_s,
                                              {},
                                              oeffnungen,
                                              polygone({a, b}),
                                              2.5,
                                              regionen,
                                              {{u"wandinnen:a:1"_s, 0xFF123456}});
    // the door is built once and cuts both room-side faces of the inner wall
    EXPECT_EQ(lochZahl(flaechen, u"wandinnen:a:1"_s), 1);
    EXPECT_EQ(lochZahl(flaechen, u"wandinnen:b:3"_s), 1);
    EXPECT_TRUE(std::none_of(flaechen.cbegin(), flaechen.cend(), [](const Flaeche3D &f) {
        return f.id == u"tuer-b#fuellung"_s;
    }));
    // the window's ray reaches the facade: its outer hole is in "wandaussen:h:0"
    EXPECT_EQ(lochZahl(flaechen, u"wandaussen:h:0"_s), 1);
    EXPECT_EQ(lochZahl(flaechen, u"wandinnen:a:0"_s), 1);
    const auto gefaerbt = std::find_if(flaechen.cbegin(), flaechen.cend(), [](const Flaeche3D &f) {
        return f.id == u"wandinnen:a:1"_s;
    });
    ASSERT_NE(gefaerbt, flaechen.cend());
    EXPECT_EQ(gefaerbt->farbe, 0xFF123456u);
    // the room-side normal points into the room (room a lies left of x = 4.88)
    EXPECT_LT(gefaerbt->normale->x, 0);

    // an opening far from every hole edge builds nothing
    const RaumModel c = raum(u"c"_s, {{15, 15}, {244, 15}, {244, 285}, {15, 285}});
    QList<Flaeche3D> ohne;
    SzeneBauerWandRegion::baueWaendePerRegion(
        {h},
        ohne,
        u"etage"_s,
        {},
        {{u"c"_s, {fern}}},
        {{u"c"_s, {{15, 35}, {244, 35}, {244, 285}, {15, 285}}}},
        2.5,
        regionen,
        {});
    EXPECT_TRUE(std::none_of(
        ohne.cbegin(), ohne.cend(), [](const Flaeche3D &f) { return f.id == u"fern#fuellung"_s; }));
}

TEST(WandRegion, LFoermigerRaumBehaeltStabileIds)
{
    // the mean of an L's corners lies outside the L (in the notch), where a second room sits
    const CanvasPolygon h = huelle({{0, 0}, {600, 0}, {600, 600}, {0, 600}});
    const RaumModel l =
        raum(u"l"_s, {{15, 15}, {585, 15}, {585, 200}, {200, 200}, {200, 585}, {15, 585}});
    const RaumModel kern = raum(u"kern"_s, {{212, 212}, {585, 212}, {585, 585}, {212, 585}});
    const auto regionen = SzeneBauerWandRegion::wandRegionenAusEtage({h}, {l, kern});
    ASSERT_EQ(regionen.size(), 1);
    const auto ids = SzeneBauerWandRegion::stabileKantenIds({h}, polygone({l, kern}), regionen);
    int lIds = 0;
    int kernIds = 0;
    for (const auto &id : ids) {
        lIds += id.startsWith(u"wandinnen:l:"_s) ? 1 : 0;
        kernIds += id.startsWith(u"wandinnen:kern:"_s) ? 1 : 0;
    }
    EXPECT_EQ(lIds, 6);
    EXPECT_EQ(kernIds, 4);
}

TEST(WandRegion, KopplungVerfaelltNichtBeimFehlschlag)
{
    // the first room's twin lies on an edge the region does not touch, so it cannot be punched;
    // the second room's twin still cuts the wall
    const CanvasPolygon h = huelle({{0, 0}, {500, 0}, {500, 300}, {0, 300}});
    const RaumModel a = raum(u"a"_s, {{15, 15}, {244, 15}, {244, 285}, {15, 285}});
    const RaumModel b = raum(u"b"_s, {{256, 15}, {485, 15}, {485, 285}, {256, 285}});
    const auto regionen = SzeneBauerWandRegion::wandRegionenAusEtage({h}, {a, b});
    WandOeffnung kaputt;
    kaputt.id = u"kaputt"_s;
    kaputt.kanteIndex = 7;
    kaputt.breiteM = 0.9;
    kaputt.kopplungsId = u"k"_s;
    WandOeffnung gut = kaputt;
    gut.id = u"gut"_s;
    gut.kanteIndex = 3;
    gut.positionEntlangM = 2.7;
    QList<Flaeche3D> flaechen;
    SzeneBauerWandRegion::baueWaendePerRegion({h},
                                              flaechen,
                                              u"etage"_s,
                                              {},
                                              {{u"a"_s, {kaputt}}, {u"b"_s, {gut}}},
                                              polygone({a, b}),
                                              2.5,
                                              regionen,
                                              {});
    EXPECT_EQ(lochZahl(flaechen, u"wandinnen:b:3"_s), 1);
    EXPECT_EQ(lochZahl(flaechen, u"wandinnen:a:1"_s), 1);
}

TEST(WandRegion, StrahlUndUmrissOhneRaeume)
{
    const auto d = SzeneBauerWandRegion::strahlSchneidetSegment({0, 0}, {2, -1}, {2, 1}, {1, 0});
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(*d, 2);
    EXPECT_FALSE(SzeneBauerWandRegion::strahlSchneidetSegment({0, 0}, {2, -1}, {2, 1}, {-1, 0}));
    EXPECT_FALSE(SzeneBauerWandRegion::strahlSchneidetSegment({0, 0}, {0, 1}, {2, 1}, {1, 0}));

    // an outline without rooms is one solid block
    const auto regionen =
        SzeneBauerWandRegion::wandRegionenAusEtage({huelle({{0, 0}, {100, 0}, {100, 100}})}, {});
    ASSERT_EQ(regionen.size(), 1);
    EXPECT_TRUE(regionen.first().loecher.isEmpty());
    EXPECT_TRUE(SzeneBauerWandRegion::wandRegionenAusEtage({}, {}).isEmpty());
    QList<Flaeche3D> flaechen;
    SzeneBauerWandRegion::baueWaendePerRegion({}, flaechen, u"e"_s, {}, {}, {}, 0, regionen, {});
    EXPECT_TRUE(flaechen.isEmpty());
}
