#include "logik/lichtansicht/LichtHindernisse.h"

#include "kern/Log.h"
#include "logik/raster/RasterBeleuchtung.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace lichthindernissetest {

using namespace lichtansicht;
using namespace Qt::StringLiterals;
using geo3d::Vec2;

namespace {

MoebelInstanz hMoebel(MoebelTyp typ, double x, double y, double b, double t, double h)
{
    MoebelInstanz m;
    m.id = u"m"_s;
    m.typ = typ;
    m.positionM = {x, y};
    m.breiteM = b;
    m.tiefeM = t;
    m.hoeheM = h;
    return m;
}

RaumModel hRaum(const QList<QPointF> &punkteM, double hoehe = 2.5)
{
    RaumModel r;
    r.id = u"r1"_s;
    for (const QPointF &p : punkteM)
        r.polygon.append(p * 50);
    r.deckenhoehe = hoehe;
    return r;
}

QList<Vec2> hMeter(const RaumModel &r)
{
    QList<Vec2> p;
    for (const QPointF &q : r.polygon)
        p.append({q.x() / 50, q.y() / 50});
    return p;
}

} // namespace

// The sofa of the worked example, part by part.
TEST(LichtHindernisse, SofaInTeilen)
{
    const QList<SubQuader> s =
        subGeometrieFuer(std::nullopt, MoebelTyp::sofa3sitzer, 2.0, 0.85, 0.9);
    ASSERT_EQ(s.size(), 4);
    EXPECT_DOUBLE_EQ(s[0].hoeheM, 0.3825);
    EXPECT_DOUBLE_EQ(s[1].tiefeM, 0.15);
    EXPECT_DOUBLE_EQ(s[1].dyM, -0.375);
    EXPECT_DOUBLE_EQ(s[1].hoeheM, 0.4675);
    EXPECT_DOUBLE_EQ(s[1].zUntenM, 0.3825);
    EXPECT_DOUBLE_EQ(s[2].breiteM, 0.12);
    EXPECT_DOUBLE_EQ(s[2].dxM, -0.94);
    EXPECT_DOUBLE_EQ(s[3].dxM, 0.94);
}

// Which shape a piece gets, by type or by a custom piece's name, and the sizes too small for it.
TEST(LichtHindernisse, FormNachTypUndName)
{
    struct Fall
    {
        MoebelTyp typ;
        std::optional<QString> name;
        double b, h, t;
        qsizetype teile;
    };
    for (const Fall &f : {Fall {MoebelTyp::esszimmerstuhl, {}, 0.45, 0.45, 0.5, 0},
                          Fall {MoebelTyp::esszimmerstuhl, {}, 0.45, 0.9, 0.5, 6},
                          Fall {MoebelTyp::sofa2sitzer, {}, 0.55, 0.8, 0.9, 0},
                          Fall {MoebelTyp::sessel, {}, 0.8, 0.8, 0.35, 0},
                          Fall {MoebelTyp::sessel, {}, 0.8, 0.8, 0.8, 4},
                          Fall {MoebelTyp::esstisch4, {}, 1.2, 0.1, 0.8, 0},
                          Fall {MoebelTyp::esstisch4, {}, 1.2, 0.1001, 0.8, 5},
                          Fall {MoebelTyp::kleiderschrank, {}, 1.2, 2.0, 0.6, 0},
                          Fall {MoebelTyp::custom, u"Ecksofa links"_s, 2.4, 0.85, 0.9, 4},
                          Fall {MoebelTyp::custom, u"Couchtisch Eiche"_s, 1.0, 0.45, 0.6, 5},
                          Fall {MoebelTyp::custom, u"Bürostuhl"_s, 0.6, 1.0, 0.6, 6},
                          Fall {MoebelTyp::custom, u"Schreibtischstuhl"_s, 0.6, 1.0, 0.6, 6},
                          Fall {MoebelTyp::custom, u""_s, 2.0, 0.85, 0.9, 0},
                          Fall {MoebelTyp::custom, {}, 2.0, 0.85, 0.9, 0},
                          // the name is read only for custom pieces
                          Fall {MoebelTyp::esszimmerstuhl, u"Sofa"_s, 0.45, 0.9, 0.5, 6}}) {
        EXPECT_EQ(subGeometrieFuer(f.name, f.typ, f.b, f.h, f.t).size(), f.teile)
            << int(f.typ) << " " << f.name.value_or(u"–"_s).toStdString() << " " << f.b << "×"
            << f.h << "×" << f.t;
    }
    const SubQuader q {1, 0, 0, 0.1, 0.1, 0.1};
    const Vec2 w = q.welt({2, 3}, 90);
    EXPECT_NEAR(w.x, 2, 1e-12);
    EXPECT_NEAR(w.y, 4, 1e-12);
}

// Pieces count by their position, a sofa is four boxes with its id, the slabs lie inside the
// room whichever way it was drawn and keep the numbers of their edges.
TEST(LichtHindernisse, RaumHindernisseUndWandSlabs)
{
    const RaumModel r = hRaum({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    MoebelInstanz sofa = hMoebel(MoebelTyp::sofa3sitzer, 2, 1.5, 2.0, 0.9, 0.85);
    sofa.id = u"sofa"_s;
    // its box would reach into the room, but it stands outside
    MoebelInstanz draussen = hMoebel(MoebelTyp::kommode, 4.2, 1.5, 1, 1, 1);
    SanitaerInstanz wc;
    wc.id = u"wc"_s;
    wc.positionM = {0.5, 0.5};
    wc.breiteM = wc.tiefeM = wc.hoeheM = 0.4;
    const logbuch::Mitschnitt log;
    const QList<RasterAabb> h = raumLichtHindernisse({sofa, draussen}, r, hMeter(r), {wc});
    ASSERT_EQ(h.size(), 4 + 1 + 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(h[i].id, u"sofa"_s);
    EXPECT_EQ(h[4].id, u"wc"_s);
    EXPECT_TRUE(log.enthaelt(u"[QV3D] hindernisse raum=r1 moebel_drinnen=1 moebel_draussen=1 "
                             "sanitaer_drinnen=1 wand-slabs=4 total-hindernisse=9"_s));
    // edge 0 runs along y = 0: its slab is the strip 0 ≤ y ≤ 0.2 up to the ceiling
    EXPECT_EQ(h[5].id, u"wand:r1:0"_s);
    EXPECT_DOUBLE_EQ(h[5].minY, 0);
    EXPECT_DOUBLE_EQ(h[5].maxY, 0.2);
    EXPECT_DOUBLE_EQ(h[5].maxZ, 2.5);
    EXPECT_EQ(h[8].id, u"wand:r1:3"_s);
    EXPECT_DOUBLE_EQ(h[8].minX, 0);
    EXPECT_DOUBLE_EQ(h[8].maxX, 0.2);

    // drawn the other way round: the same strips inside the room
    const RaumModel umgekehrt = hRaum({{0, 3}, {4, 3}, {4, 0}, {0, 0}});
    const QList<RasterAabb> u = raumLichtHindernisse({}, umgekehrt, hMeter(umgekehrt), {});
    ASSERT_EQ(u.size(), 4);
    EXPECT_DOUBLE_EQ(u[0].minY, 2.8);
    EXPECT_DOUBLE_EQ(u[0].maxY, 3);
    EXPECT_DOUBLE_EQ(u[2].minY, 0);
    EXPECT_DOUBLE_EQ(u[2].maxY, 0.2);

    // a doubled point: its edge of length 0 gets no slab, the others keep their numbers
    const RaumModel doppelt = hRaum({{0, 0}, {4, 0}, {4, 0}, {4, 3}, {0, 3}});
    const QList<RasterAabb> d = raumLichtHindernisse({}, doppelt, hMeter(doppelt), {});
    ASSERT_EQ(d.size(), 4);
    EXPECT_EQ(d[1].id, u"wand:r1:2"_s);

    EXPECT_TRUE(alsRadiosityHindernisse(u).isEmpty());
    EXPECT_EQ(alsRadiosityHindernisse(h).size(), 5);
}

// A square turned by 45°: the box is √2 times its side, and a path through the box's corner that
// misses the body is not blocked by the exact test.
TEST(LichtHindernisse, GedrehterKoerper)
{
    const RasterAabb h = hindernisAusKoerper({0, 0}, u"k"_s, 0, 1, 1, 1, 45);
    EXPECT_NEAR(h.maxX - h.minX, std::numbers::sqrt2, 1e-12);
    EXPECT_NEAR(h.maxY - h.minY, std::numbers::sqrt2, 1e-12);
    ASSERT_TRUE(h.feinTest);
    // through the box's corner region near (0.6, 0.6), outside the turned square
    EXPECT_FALSE(h.feinTest(0.6, 0.6, -1, 0.6, 0.6, 2));
    EXPECT_TRUE(h.feinTest(0.1, 0.1, -1, 0.1, 0.1, 2));
    // a path that ends on the body's surface is not blocked by it
    EXPECT_FALSE(h.feinTest(0, 0, 3, 0, 0, 1));
}

// A diagonal wall's slab: its box covers a wedge of the room, but only the 0.2 m strip along the
// wall blocks a light path.
TEST(LichtHindernisse, SchraegeWandSperrtNurIhrenStreifen)
{
    // a triangle whose long edge runs diagonally from (4, 0) to (0, 4)
    const RaumModel r = hRaum({{0, 0}, {4, 0}, {0, 4}});
    const QList<RasterAabb> h = raumLichtHindernisse({}, r, hMeter(r), {});
    ASSERT_EQ(h.size(), 3);
    const RasterAabb &schraeg = h[1];
    EXPECT_EQ(schraeg.id, u"wand:r1:1"_s);
    ASSERT_TRUE(schraeg.feinTest);
    // a vertical path at (1, 1), well inside the room but inside the slab's box
    EXPECT_GE(1.0, schraeg.minX);
    EXPECT_GE(1.0, schraeg.minY);
    EXPECT_FALSE(schraeg.feinTest(1, 1, 2.4, 1, 1, 0.1));
    EXPECT_FALSE(schraeg.feinTest(0.5, 1, 1, 1.5, 1.5, 1));
    // a path into the wall crosses the strip
    EXPECT_TRUE(schraeg.feinTest(1, 1, 1, 3, 3, 1));
}

// A lamp 0.1 m from a wall stands inside that wall's slab. The slab must not hide it from its
// own room (before, every path from it left the slab and was blocked), but it still keeps its
// light from the far side of the wall.
TEST(LichtHindernisse, LampeAnDerWandLeuchtetInIhrenRaum)
{
    // 4 × 4 m, the wall along y = 0 is edge 0; its slab is the strip 0 ≤ y ≤ 0.2
    const RaumModel r = hRaum({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const QList<RasterAabb> h = raumLichtHindernisse({}, r, hMeter(r), {});
    ASSERT_EQ(h.size(), 4);
    const RasterAabb &wand = h[0];
    ASSERT_EQ(wand.id, u"wand:r1:0"_s);
    ASSERT_TRUE(wand.feinTest);
    struct Fall
    {
        const char *was;
        double ax, ay, az, bx, by, bz;
        bool gesperrt;
    };
    const Fall faelle[] = {
        {"wall lamp to the room's middle", 2, 0.1, 2.0, 2, 2, 0.8, false},
        {"the same the other way round", 2, 2, 0.8, 2, 0.1, 2.0, false},
        {"wall lamp along its wall", 0.5, 0.1, 2.0, 3.5, 0.15, 0.5, false},
        {"lamp on the slab's inner face", 2, 0.2, 2.4, 1, 3, 0, false},
        {"wall lamp through its wall", 2, 0.1, 2.0, 2, -1, 1, true},
        {"wall lamp past the wall's end", 2, 0.1, 2.0, 10, -0.1, 1, false},
        {"wall lamp over the wall's top", 2, 0.1, 2.4, 2, -0.3, 3.5, false},
        {"sofa back at the wall, lamp in the room", 2, 0.05, 0.8, 2, 2, 2.4, false},
        {"room lamp through the wall", 2, 2, 2.4, 2, -1, 1, true},
        {"room lamp to the slab's far side, inside the wall", 2, 2, 2.4, 2, -0.01, 1, true},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(wand.feinTest(f.ax, f.ay, f.az, f.bx, f.by, f.bz), f.gesperrt) << f.was;
    // the slab opposite is not touched by any of these paths
    const RasterAabb &gegenueber = h[2];
    EXPECT_FALSE(gegenueber.feinTest(2, 0.1, 2.0, 2, 2, 0.8));
    // and so the renderer's point light reaches a mesh corner in the room as if unobstructed
    const raster::RasterBeleuchtung licht(std::nullopt, {{2, 0.1, 2.0}}, h, 0.45, 0);
    EXPECT_FALSE(licht.segmentBlockiert(std::nullopt, {2, 2, 0.8}, {0, -1.9, 1.2}));
    EXPECT_DOUBLE_EQ(licht.faktor({0, 0, 1}, {2, 2, 0.8}, raster::Sichtbarkeit::mit),
                     licht.faktor({0, 0, 1}, {2, 2, 0.8}, raster::Sichtbarkeit::ohne));
    EXPECT_LT(licht.faktor({0, 0, 1}, {2, -1, 0.8}, raster::Sichtbarkeit::mit),
              licht.faktor({0, 0, 1}, {2, -1, 0.8}, raster::Sichtbarkeit::ohne));
}

} // namespace lichthindernissetest
