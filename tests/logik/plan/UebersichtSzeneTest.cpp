#include "logik/lichtansicht/LichtAnsicht.h"
#include "logik/plan/EtagenSzene.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"

#include <QPointF>

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using geo3d::Vec3;

namespace {

// a rectangle of x × y metres at (x0, y0), outline in plan units
RaumModel raum(const QString &id, double x0, double y0, double b, double t, double hoehe)
{
    RaumModel r;
    r.id = id;
    r.deckenhoehe = hoehe;
    r.polygon = {QPointF(x0, y0) * 50,
                 QPointF(x0 + b, y0) * 50,
                 QPointF(x0 + b, y0 + t) * 50,
                 QPointF(x0, y0 + t) * 50};
    LeuchtenInstanz l;
    l.id = id + u"-leuchte"_s;
    l.position = {x0 + b / 2, y0 + t / 2};
    r.leuchten = {l};
    return r;
}

EtageModel etage(const QString &id, int nummer, double hoehe, const QList<RaumModel> &raeume)
{
    EtageModel e;
    e.id = id;
    e.etageNummer = nummer;
    e.deckenhoehe = hoehe;
    e.raeume = raeume;
    return e;
}

MoebelInstanz schrank(const QString &id, double x, double y)
{
    MoebelInstanz m;
    m.id = id;
    m.positionM = {x, y};
    m.breiteM = 1;
    m.tiefeM = 0.6;
    m.hoeheM = 2;
    return m;
}

double minZ(const QList<Vec3> &punkte)
{
    double z = 1e300;
    for (const Vec3 &p : punkte)
        z = std::min(z, p.z);
    return z;
}

double maxZ(const QList<Vec3> &punkte)
{
    double z = -1e300;
    for (const Vec3 &p : punkte)
        z = std::max(z, p.z);
    return z;
}

// The height of room `raumId`'s floor face: the builders name a room's faces by its id.
std::optional<double> bodenHoehe(const Szene3D &s, const QString &raumId)
{
    for (const Flaeche3D &f : s.flaechen)
        if (f.typ == Flaechentyp::boden && f.id == raumId)
            return minZ(f.punkte);
    return std::nullopt;
}

GebaeudeModel haus(const QString &id, double versatzM, double x0)
{
    GebaeudeModel g;
    g.id = id;
    g.gelaendeversatzM = versatzM;
    // stored out of order: the stack follows the floor numbers
    g.etagen = {etage(id + u"-og"_s, 1, 3.0, {raum(id + u"-oben"_s, x0, 0, 4, 4, 3.0)}),
                etage(id + u"-eg"_s, 0, 2.5, {raum(id + u"-unten"_s, x0, 0, 4, 4, 2.5)})};
    return g;
}

} // namespace

// A building's picture stacks its floors by number at their heights, is seen from outside
// (no cut-away point, no point lights although the rooms have luminaires), and the camera is
// fitted to the whole stack; the site puts each building on its terrain offset.
TEST(UebersichtSzene, GebaeudeUndGrundstueckGestapelt)
{
    dreid::EtagenSzenenAuftrag a;
    a.umfang = dreid::SzenenUmfang::gebaeude;
    a.gebaeude = haus(u"a"_s, 0, 0);
    const dreid::EtagenSzene g = dreid::etagenSzene(a);
    EXPECT_EQ(g.umfang, dreid::SzenenUmfang::gebaeude);
    EXPECT_FALSE(g.innenpunkt);
    EXPECT_FALSE(g.einzelraum);
    EXPECT_TRUE(g.punktLichter.isEmpty());
    ASSERT_TRUE(bodenHoehe(g.szene, u"a-unten"_s));
    ASSERT_TRUE(bodenHoehe(g.szene, u"a-oben"_s));
    EXPECT_NEAR(*bodenHoehe(g.szene, u"a-unten"_s), 0, 1e-6);
    EXPECT_NEAR(*bodenHoehe(g.szene, u"a-oben"_s), 2.5, 1e-6);
    EXPECT_NEAR(minZ(g.ecken), 0, 1e-9);
    EXPECT_NEAR(maxZ(g.ecken), 5.5, 1e-9);

    dreid::EtagenSzenenAuftrag s;
    s.umfang = dreid::SzenenUmfang::grundstueck;
    GrundstueckModel grundstueck;
    grundstueck.id = u"g"_s;
    grundstueck.gebaeude = {haus(u"a"_s, 0, 0), haus(u"b"_s, 1.5, 10)};
    CanvasPolygon gelaende;
    gelaende.id = u"gelaende"_s;
    gelaende.punkte = {{-250, -250}, {1000, -250}, {1000, 500}, {-250, 500}};
    grundstueck.gelaendePolygone = {gelaende};
    s.grundstueck = grundstueck;
    const dreid::EtagenSzene gs = dreid::etagenSzene(s);
    EXPECT_EQ(gs.umfang, dreid::SzenenUmfang::grundstueck);
    EXPECT_FALSE(gs.innenpunkt);
    EXPECT_TRUE(gs.punktLichter.isEmpty());
    EXPECT_NEAR(*bodenHoehe(gs.szene, u"a-oben"_s), 2.5, 1e-6);
    EXPECT_NEAR(*bodenHoehe(gs.szene, u"b-unten"_s), 1.5, 1e-6);
    EXPECT_NEAR(*bodenHoehe(gs.szene, u"b-oben"_s), 4.0, 1e-6);
    EXPECT_TRUE(std::any_of(gs.szene.flaechen.cbegin(),
                            gs.szene.flaechen.cend(),
                            [](const Flaeche3D &f) { return f.typ == Flaechentyp::gelaende; }));
    // the fit takes in the terrain and the higher building's top
    EXPECT_NEAR(maxZ(gs.ecken), 7.0, 1e-9);
    EXPECT_TRUE(std::any_of(
        gs.ecken.cbegin(), gs.ecken.cend(), [](const Vec3 &p) { return p.x == 20 && p.y == 10; }));

    // a site without buildings or terrain is an empty picture, not a failure
    dreid::EtagenSzenenAuftrag leer;
    leer.umfang = dreid::SzenenUmfang::grundstueck;
    leer.grundstueck = GrundstueckModel {};
    EXPECT_TRUE(dreid::etagenSzene(leer).szene.flaechen.isEmpty());
    // the level is part of the cache key: the same site on another level is built anew
    dreid::EtagenSzenenAuftrag anders = s;
    anders.umfang = dreid::SzenenUmfang::gebaeude;
    EXPECT_FALSE(anders == s);
}

// Stacked floors share their plan: a cupboard on the ground floor must not shade the room above
// it, whose lightmaps are shadowed by its own floor's furniture only.
TEST(UebersichtSzene, MoebelWerfenSchattenNurAufIhrerEtage)
{
    const RaumModel unten = raum(u"unten"_s, 0, 0, 4, 4, 2.5);
    const RaumModel oben = raum(u"oben"_s, 0, 0, 4, 4, 2.5);
    lichtansicht::LichtAnsicht::Eingaben e;
    e.etagenMoebel.insert(unten.id, {{schrank(u"s-unten"_s, 2, 2)}, {}});
    e.etagenMoebel.insert(oben.id, {});
    const lichtansicht::LichtAnsicht licht(e);
    // the wall slabs stand in both; the cupboard only downstairs
    const auto mitSchrank = [](const QList<RasterAabb> &liste, const QString &id) {
        return std::any_of(
            liste.cbegin(), liste.cend(), [&](const RasterAabb &h) { return h.id == id; });
    };
    EXPECT_TRUE(mitSchrank(licht.hindernisseFuer(unten), u"s-unten"_s));
    EXPECT_FALSE(mitSchrank(licht.hindernisseFuer(oben), u"s-unten"_s));

    // a room that is not listed by floor keeps the plain lists: the floor's own view
    lichtansicht::LichtAnsicht::Eingaben etagenweise;
    etagenweise.moebel = {schrank(u"s"_s, 2, 2)};
    EXPECT_TRUE(mitSchrank(lichtansicht::LichtAnsicht(etagenweise).hindernisseFuer(oben), u"s"_s));
}

// The open floor's picture holds its stairs, lifts, railings, columns, chimneys and shafts, as
// the building's does: each is named by its id on its faces.
TEST(UebersichtSzene, EtageZeigtArchitekturElemente)
{
    EtageModel e = etage(u"eg"_s, 0, 2.8, {raum(u"r"_s, 0, 0, 8, 6, 2.8)});
    TreppeInstanz treppe;
    treppe.id = u"treppe"_s;
    treppe.antrittM = {1, 1};
    treppe.austrittM = {4, 1};
    treppe.anzahlSteigungen = 16;
    e.treppen = {treppe};
    AufzugInstanz aufzug;
    aufzug.id = u"aufzug"_s;
    aufzug.schachtPolygon = {{300, 200}, {400, 200}, {400, 280}, {300, 280}};
    e.aufzuege = {aufzug};
    GelaenderInstanz gelaender;
    gelaender.id = u"gelaender"_s;
    gelaender.punkteM = {{1, 2}, {4, 2}};
    e.gelaender = {gelaender};
    StuetzeInstanz stuetze;
    stuetze.id = u"stuetze"_s;
    stuetze.positionM = {6, 4};
    e.stuetzen = {stuetze};
    SchornsteinInstanz schornstein;
    schornstein.id = u"schornstein"_s;
    schornstein.positionM = {7, 5};
    e.schornsteine = {schornstein};
    SchachtInstanz schacht;
    schacht.id = u"schacht"_s;
    schacht.polygon = {{50, 250}, {100, 250}, {100, 290}, {50, 290}};
    e.schaechte = {schacht};

    dreid::EtagenSzenenAuftrag a;
    a.etage = e;
    const Szene3D szene = dreid::etagenSzene(a).szene;
    for (const QString &id :
         {u"treppe"_s, u"aufzug"_s, u"gelaender"_s, u"stuetze"_s, u"schornstein"_s, u"schacht"_s})
        EXPECT_TRUE(std::any_of(szene.flaechen.cbegin(),
                                szene.flaechen.cend(),
                                [&](const Flaeche3D &f) { return f.id == id; }))
            << id.toStdString();
}
