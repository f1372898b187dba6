/*
 * Builds small scenes from hand-made rooms, floors and terrain outlines and checks where the
 * resulting faces end up. Outlines are given in canvas pixels, 50 to the metre, while heights,
 * wall data and the built faces are in metres, so a corner at 300 appears at x = 6. The tests fill
 * an input struct, call one builder and look faces up by their id or type. They cover the terrain
 * plate with its holes, the footprint of a floor, the stacking of floors, the closing slabs, plots
 * with several buildings and the white point.
 */
#include "logik/szene/SzeneBauerVisualisierung.h"

#include "kern/Log.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace szenebauervisualisierungtest {

using namespace Qt::StringLiterals;
using geo3d::Vec3;

namespace {

CanvasPolygon polygon(const QString &id, QList<QPointF> punkte)
{
    CanvasPolygon p;
    p.id = id;
    p.punkte = std::move(punkte);
    return p;
}

// Rectangle of b × t canvas pixels with its first corner at (x, y); only hoehe is in metres. A
// width of 200 therefore means a room 4 m wide.
RaumModel raum(const QString &id, double x, double y, double b, double t, double hoehe = 2.5)
{
    RaumModel r;
    r.id = id;
    r.deckenhoehe = hoehe;
    r.polygon = {{x, y}, {x + b, y}, {x + b, y + t}, {x, y + t}};
    return r;
}

EtageModel etage(const QString &id, int nummer, double hoehe, QList<RaumModel> raeume)
{
    EtageModel e;
    e.id = id;
    e.etageNummer = nummer;
    e.deckenhoehe = hoehe;
    e.raeume = std::move(raeume);
    return e;
}

// A face without points yields 1e300, so a height comparison on it fails instead of passing by
// chance.
double minZ(const Flaeche3D &f)
{
    double z = 1e300;
    for (const auto &p : f.punkte)
        z = std::min(z, p.z);
    return z;
}

// Several faces can carry the same id, and this returns the earliest in build order. The pointer
// refers into s.flaechen, so the scene must outlive it and stay unchanged; nullptr means that no
// face has the id.
const Flaeche3D *erste(const Szene3D &s, const QString &id)
{
    const auto it = std::find_if(
        s.flaechen.cbegin(), s.flaechen.cend(), [&](const Flaeche3D &f) { return f.id == id; });
    return it == s.flaechen.cend() ? nullptr : &*it;
}

} // namespace

TEST(Gelaende, PlatteMitZweiFussabdruecken)
{
    // two buildings on one terrain outline; a footprint of two points is no hole
    const QList<QList<QPointF>> footprints {
        {{100, 100}, {300, 100}, {300, 250}, {100, 250}},
        {{500, 100}, {650, 100}, {650, 300}, {500, 300}},
        {{0, 0}, {10, 10}},
    };
    QList<Flaeche3D> flaechen;
    SzeneBauerVisualisierung::baueGelaende(
        footprints,
        flaechen,
        {polygon(u"g"_s, {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}),
         polygon(u"zu-klein"_s, {{0, 0}, {1, 1}})},
        0.5);
    // top, bottom and four skirt faces
    ASSERT_EQ(flaechen.size(), 6);
    const Flaeche3D &oben = flaechen.at(0);
    // The plate reaches 0.4 m down from the given height: 0.5 on top, 0.1 at the bottom.
    const Flaeche3D &unten = flaechen.at(1);
    EXPECT_EQ(oben.typ, Flaechentyp::gelaende);
    EXPECT_EQ(oben.farbe, 0xFF8FA86Bu);
    EXPECT_DOUBLE_EQ(oben.punkte.first().z, 0.5);
    EXPECT_DOUBLE_EQ(unten.punkte.first().z, 0.1);
    for (const Flaeche3D *f : {&oben, &unten}) {
        // Top and bottom need the same holes. Corner 1 of the first footprint is at x = 300 / 50 =
        // 6, corner 2 of the second at y = 300 / 50 = 6, and the holes lie at the height of their
        // own face.
        ASSERT_EQ(f->loecher.size(), 2);
        EXPECT_DOUBLE_EQ(f->loecher.at(0).at(1).x, 6);
        EXPECT_DOUBLE_EQ(f->loecher.at(1).at(2).y, 6);
        EXPECT_DOUBLE_EQ(f->loecher.at(1).first().z, f->punkte.first().z);
    }
    // the skirt faces point away from the terrain's centre (10, 5)
    for (int i = 2; i < 6; ++i) {
        const Flaeche3D &s = flaechen.at(i);
        // Corners 0 and 2 are opposite each other, so their mean is the middle of the skirt face.
        // A positive dot product with the direction from the centre means that the normal points
        // outwards.
        const Vec3 m = (s.punkte.at(0) + s.punkte.at(2)) * 0.5;
        EXPECT_GT(s.normale->dot(m - Vec3 {10, 5, 0}), 0);
    }
}

TEST(Gelaende, FussabdruckEinerEtage)
{
    // without an outline: rooms and wall rectangles merged; one room alone stays as it is
    const QList<RaumModel> einRaum {raum(u"a"_s, 0, 0, 200, 100)};
    EXPECT_EQ(SzeneBauerVisualisierung::footprintPixel({}, einRaum, {}),
              QList<QList<QPointF>> {einRaum.first().polygon});

    WandModel wand;
    wand.start = {0, 0};
    wand.end = {4, 0};
    wand.dickeM = 0.2;
    // The rooms share the edge at x = 200 and the wall runs along y = 0, so the union is a single
    // part. The wall's outer half sticks out by 0.1 m, which is 5 pixels, hence the minimum of -5.
    const auto teile = SzeneBauerVisualisierung::footprintPixel(
        {}, {raum(u"a"_s, 0, 0, 200, 100), raum(u"b"_s, 200, 0, 100, 100)}, {wand});
    ASSERT_EQ(teile.size(), 1);
    double yMin = 1e9;
    for (const auto &p : teile.first())
        yMin = std::min(yMin, p.y());
    EXPECT_NEAR(yMin, -5, 1e-6);

    WandModel nullLang = wand;
    nullLang.end = nullLang.start;
    WandModel nullDick = wand;
    nullDick.dickeM = 0;
    // Just one of the two degenerate walls gives a rectangle. Its corners 0 and 3 coincide, as
    // they do when the long sides collapse onto the wall's axis.
    const auto rechtecke = SzeneBauerVisualisierung::wandRechteckePixel({nullLang, nullDick});
    ASSERT_EQ(rechtecke.size(), 1);
    EXPECT_EQ(rechtecke.first().at(0), rechtecke.first().at(3));
}

TEST(GebaeudeSzene, StapeltNachEtagennummer)
{
    logbuch::Mitschnitt mitschnitt;
    GebaeudeSzenenEingabe g;
    g.gebaeudeId = u"haus"_s;
    // stored order 1, 0, −1
    g.etagen = {etage(u"og"_s, 1, 3.0, {raum(u"r-og"_s, 0, 0, 300, 200, 3.0)}),
                etage(u"eg"_s, 0, 2.5, {raum(u"r-eg"_s, 0, 0, 300, 200)}),
                etage(u"ug"_s, -1, 2.2, {raum(u"r-ug"_s, 0, 0, 300, 200, 2.2)})};
    // The last argument is the height at which the lowest floor starts. Each floor adds its own
    // ceiling height: 1.0 + 2.2 = 3.2, + 2.5 = 5.7, + 3.0 = 8.7 at the top.
    const Szene3D s = SzeneBauerVisualisierung::baueGebaeude(g, {}, LichtDienste {}, {}, 1.0);
    struct Fall
    {
        QString raum;
        double boden;
    };
    for (const auto &fall : {Fall {u"r-ug"_s, 1.0}, Fall {u"r-eg"_s, 3.2}, Fall {u"r-og"_s, 5.7}}) {
        // The room's id has to lead to its floor first, otherwise minZ would measure another face
        // of the room.
        const Flaeche3D *f = erste(s, fall.raum);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->typ, Flaechentyp::boden);
        EXPECT_NEAR(minZ(*f), fall.boden, 1e-12) << fall.raum.toStdString();
    }
    // no roof, no regions, no terrain: a ceiling slab over the top and a bottom slab below
    const Flaeche3D *dach = erste(s, u"aussen_dach"_s);
    const Flaeche3D *boden = erste(s, u"aussen_boden"_s);
    ASSERT_NE(dach, nullptr);
    ASSERT_NE(boden, nullptr);
    // The slabs keep 5 mm distance from the building, upwards at the top and downwards at the
    // bottom.
    EXPECT_NEAR(minZ(*dach), 8.7 + 0.005, 1e-12);
    EXPECT_NEAR(minZ(*boden), 1.0 - 0.005, 1e-12);

    // with a roof the ceiling slab goes; with terrain the bottom slab goes
    g.dach = DachData {};
    const Szene3D mitDach = SzeneBauerVisualisierung::baueGebaeude(
        g, {}, LichtDienste {}, {polygon(u"t"_s, {{-100, -100}, {500, -100}, {500, 400}})});
    EXPECT_EQ(erste(mitDach, u"aussen_dach"_s), nullptr);
    EXPECT_EQ(erste(mitDach, u"aussen_boden"_s), nullptr);
    const Flaeche3D *dachflaeche = erste(mitDach, u"dach:haus:dachflaeche"_s);
    ASSERT_NE(dachflaeche, nullptr);
    // Without a start height the stack begins at 0, so the roof sits at 2.2 + 2.5 + 3.0 = 7.7.
    EXPECT_NEAR(minZ(*dachflaeche), 7.7 - 0.5 * 0, 1e-9);
    const auto gelaende =
        std::find_if(mitDach.flaechen.cbegin(), mitDach.flaechen.cend(), [](const Flaeche3D &f) {
            return f.typ == Flaechentyp::gelaende;
        });
    ASSERT_NE(gelaende, mitDach.flaechen.cend());
    // The terrain lies 1 mm below the lowest floor at 0, so the two surfaces do not coincide.
    EXPECT_DOUBLE_EQ(gelaende->punkte.first().z, -0.001);
}

TEST(GebaeudeSzene, PlattenOhneUmrissUeberJedemTeil)
{
    // two rooms apart and no outline: each closes its own slab instead of one slab zigzagging
    // between them
    GebaeudeSzenenEingabe g;
    g.etagen = {
        etage(u"eg"_s, 0, 2.5, {raum(u"a"_s, 0, 0, 100, 100), raum(u"b"_s, 300, 0, 100, 100)})};
    const Szene3D s = SzeneBauerVisualisierung::baueGebaeude(g, {}, LichtDienste {});
    int deckenplatten = 0;
    for (const auto &f : s.flaechen)
        if (f.id == u"aussen_dach"_s) {
            ++deckenplatten;
            // Four corners show that the slab is one room's rectangle; a slab joining both rooms
            // would have more.
            EXPECT_EQ(f.punkte.size(), 4);
        }
    EXPECT_EQ(deckenplatten, 2);
}

TEST(GebaeudeSzene, GrundstueckMitVersatz)
{
    GebaeudeSzenenEingabe a;
    a.gebaeudeId = u"a"_s;
    a.gelaendeversatzM = 0.35;
    a.etagen = {etage(u"eg"_s, 0, 2.5, {raum(u"ra"_s, 0, 0, 100, 100)})};
    // The copy takes over every field, so id, offset and floors are replaced. The room ids must
    // differ because erste() searches the faces of both buildings together.
    GebaeudeSzenenEingabe b = a;
    b.gebaeudeId = u"b"_s;
    b.gelaendeversatzM = 0;
    b.etagen = {etage(u"eg-b"_s, 0, 2.5, {raum(u"rb"_s, 300, 0, 100, 100)})};
    const Szene3D s = SzeneBauerVisualisierung::baueGrundstueck(
        {a, b}, {polygon(u"t"_s, {{-100, -100}, {600, -100}, {600, 300}})}, {}, LichtDienste {});
    EXPECT_NEAR(minZ(*erste(s, u"ra"_s)), 0.35, 1e-12);
    EXPECT_NEAR(minZ(*erste(s, u"rb"_s)), 0, 1e-12);
    // The plot's terrain is built ahead of the buildings, and their offsets do not move it: it
    // stays at -0.001 although one building is raised by 0.35 m.
    EXPECT_EQ(s.flaechen.first().typ, Flaechentyp::gelaende);
    EXPECT_DOUBLE_EQ(s.flaechen.first().punkte.first().z, -0.001);
}

namespace {

// 300 lx on every floor
class HelleBoeden : public LichtDienste
{
public:
    std::optional<LuxSampler> bodenSampler(const RaumModel &) const override
    {
        return LuxSampler([](double, double) { return 300.0; });
    }
};

} // namespace

TEST(GebaeudeSzene, WeisspunktAusDenEigenenRaeumen)
{
    // the building's rooms average 400 lx: white point 600 lx, so 300 lx shows at half
    RaumModel r = raum(u"r"_s, 0, 0, 100, 100);
    // The engine grid determines the white point (400 × 1.5 = 600), while the brightness itself
    // comes from the sampler's 300 lx.
    r.luxGitterDaten = projekt::Gitter {{400, 400}};
    GebaeudeSzenenEingabe g;
    g.etagen = {etage(u"eg"_s, 0, 2.5, {r})};
    const HelleBoeden licht;
    const Szene3D zuerst = SzeneBauerVisualisierung::baueGebaeude(g, {}, licht);

    // a floor of other, dim rooms built in between leaves the building's light as it was
    EtagenSzenenEingabe andere;
    RaumModel dunkel = raum(u"d"_s, 0, 0, 100, 100);
    // With the white point of these 20 lx rooms, 300 lx would be capped at full brightness, so a
    // value carried over between builds would show as 1 instead of 0.5.
    dunkel.luxGitterDaten = projekt::Gitter {{20, 20}};
    andere.raeume = {dunkel};
    (void)SzeneBauer::baueEtage(andere, licht);
    const Szene3D danach = SzeneBauerVisualisierung::baueGebaeude(g, {}, licht);

    for (const Szene3D *s : {&zuerst, &danach}) {
        const Flaeche3D *boden = erste(*s, u"r"_s);
        ASSERT_NE(boden, nullptr);
        ASSERT_TRUE(boden->eckenHelligkeit.has_value());
        for (const double h : *boden->eckenHelligkeit)
            EXPECT_DOUBLE_EQ(h, 0.5);
    }
}

} // namespace szenebauervisualisierungtest
