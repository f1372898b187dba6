#include "logik/beleuchtung/ArbeitsplatzZonen.h"

#include "hilfen/TestHilfen.h"
#include "logik/beleuchtung/Messraster.h"

#include <gtest/gtest.h>

namespace arbeitsplatzzonentest {

using namespace Qt::StringLiterals;
using namespace beleuchtung;

namespace {

ArbeitsplatzNorm buero()
{
    return {u"Büro"_s, u"Schreiben, Lesen"_s, 500, 300, 100, 19, 0.6};
}

ArbeitsplatzRaum raumAus(const QList<QPointF> &m)
{
    ArbeitsplatzRaum r;
    r.polygonM = m;
    r.deckenhoehe = 2.8;
    return r;
}

double flaecheM2(const QList<QPointF> &einheiten)
{
    double s = 0;
    for (qsizetype i = 0; i < einheiten.size(); ++i) {
        const QPointF &a = einheiten[i];
        const QPointF &b = einheiten[(i + 1) % einheiten.size()];
        s += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(s) / 2 / 2500;
}

Grenzen grenzenM(const QList<QPointF> &einheiten)
{
    QList<QPointF> m;
    for (const QPointF &p : einheiten)
        m.append(p / 50);
    return grenzenVon(m);
}

QList<QPointF> umgekehrt(QList<QPointF> p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// 10 m square without the 6 × 6 m corner x > 4, y > 4
const QList<QPointF> lRaum {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};

constexpr double flaechenToleranz = 1e-6;

} // namespace

TEST(ArbeitsplatzZonen, SchreibtischMittenImRaum)
{
    const auto e = ArbeitsplatzZonen::berechne(u"Platz 1"_s,
                                               {10, 10},
                                               buero(),
                                               u"p1"_s,
                                               raumAus({{0, 0}, {20, 0}, {20, 20}, {0, 20}}),
                                               1.6,
                                               0.8,
                                               0.75);
    ASSERT_TRUE(e);
    const auto zonen = e->alleZonen();
    EXPECT_EQ(e->arbeitsbereich.geometrie,
              (QList<QPointF> {{460, 480}, {540, 480}, {540, 520}, {460, 520}}));
    const double flaechen[] = {1.6 * 0.8, 2.6 * 1.8, 8.6 * 7.8};
    const QString namen[] = {u"Platz 1 – Arbeitsbereich"_s,
                             u"Platz 1 – Umgebungsbereich"_s,
                             u"Platz 1 – Hintergrundbereich"_s};
    const int soll[] = {500, 300, 100};
    const double uo[] = {0.6, 0.4, 0.1};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(flaecheM2(zonen[i].geometrie), flaechen[i], flaechenToleranz);
        EXPECT_EQ(zonen[i].name, namen[i]);
        EXPECT_EQ(zonen[i].emSoll, soll[i]);
        EXPECT_EQ(zonen[i].uoMin, uo[i]);
        EXPECT_EQ(zonen[i].ugrMax, 19);
        EXPECT_EQ(zonen[i].projektId, u"p1"_s);
        EXPECT_EQ(zonen[i].normBereich, u"Büro – Schreiben, Lesen"_s);
        EXPECT_FALSE(zonen[i].isOutdoor);
        EXPECT_EQ(zonen[i].parameter.hoeheM, 2.8);
        EXPECT_EQ(zonen[i].parameter.nutzebeneM, 0.75);
        EXPECT_EQ(zonen[i].gruppenId, e->arbeitsbereich.gruppenId);
        EXPECT_FALSE(zonen[i].emMittelwert);
    }
    EXPECT_NE(zonen[0].id, zonen[1].id);
    EXPECT_NE(zonen[1].id, zonen[2].id);
}

TEST(ArbeitsplatzZonen, ZuschnittAnWandUndEcke)
{
    // a desk against the wall y = 0: the outer zones end at the wall
    const auto wand = ArbeitsplatzZonen::berechne(
        {}, {5, 0.4}, buero(), u"p"_s, raumAus({{0, 0}, {10, 0}, {10, 8}, {0, 8}}), 1.6, 0.8, 0.75);
    ASSERT_TRUE(wand);
    EXPECT_EQ(wand->arbeitsbereich.name, u"Arbeitsbereich"_s);
    EXPECT_DOUBLE_EQ(grenzenM(wand->umgebungsbereich.geometrie).minY, 0);
    EXPECT_NEAR(flaecheM2(wand->umgebungsbereich.geometrie), 2.6 * 1.3, flaechenToleranz);
    EXPECT_NEAR(flaecheM2(wand->hintergrundbereich.geometrie), 8.6 * 4.3, flaechenToleranz);

    // In the L a desk in the arm along x keeps its zones, each cut to the room exactly: the
    // background 8.6 × 7.8 m around (8, 2) covers 6.3 × 4 m of the arm and 0.3 × 1.9 m of the
    // other arm. Either orientation of the outline gives the same.
    for (const auto &umriss : {lRaum, umgekehrt(lRaum)}) {
        const auto arm = ArbeitsplatzZonen::berechne(
            {}, {8, 2}, buero(), u"p"_s, raumAus(umriss), 1.6, 0.8, 0.75);
        ASSERT_TRUE(arm);
        EXPECT_NEAR(flaecheM2(arm->arbeitsbereich.geometrie), 1.28, flaechenToleranz);
        EXPECT_NEAR(flaecheM2(arm->umgebungsbereich.geometrie), 2.6 * 1.8, flaechenToleranz);
        EXPECT_NEAR(
            flaecheM2(arm->hintergrundbereich.geometrie), 6.3 * 4 + 0.3 * 1.9, flaechenToleranz);
    }

    // a desk outside the room gives nothing
    EXPECT_FALSE(
        ArbeitsplatzZonen::berechne({}, {8, 8}, buero(), u"p"_s, raumAus(lRaum), 1.6, 0.8, 0.75));
    EXPECT_FALSE(
        ArbeitsplatzZonen::berechne({}, {8, 2}, buero(), u"p"_s, raumAus({}), 1.6, 0.8, 0.75));
}

TEST(ArbeitsplatzZonen, RaumOhneHoeheUndGeteilteZone)
{
    ArbeitsplatzRaum r = raumAus({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    r.deckenhoehe = 0;
    r.wartungsfaktor = 0.67;
    const auto e = ArbeitsplatzZonen::berechne({}, {5, 5}, buero(), u"p"_s, r, 1, 1, 0.8);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->hintergrundbereich.parameter.hoeheM, 3.0);
    EXPECT_EQ(e->hintergrundbereich.parameter.wartungsfaktor, 0.67);

    // a U cuts a wide rectangle in two: the piece holding the reference point stands for it
    const QList<QPointF> u {{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}};
    const QList<QPointF> teil = ArbeitsplatzZonen::zuschneiden(
        ArbeitsplatzZonen::rechteckPolygon({4.5, 6}, 9, 2), u, {1, 6});
    EXPECT_NEAR(flaecheM2(teil) * 2500, 3 * 2, flaechenToleranz);
    EXPECT_LT(grenzenVon(teil).maxX, 3.0001);
}

} // namespace arbeitsplatzzonentest
