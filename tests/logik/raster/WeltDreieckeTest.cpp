#include "logik/raster/RasterBeleuchtung.h"
#include "logik/raster/WeltDreieck.h"
#include "logik/szene/Szene3D.h"

#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <memory>

namespace weltdreiecketest {

using namespace raster;
using geo3d::Vec3;

namespace {

Flaeche3D flaeche(Flaechentyp typ, QList<Vec3> punkte)
{
    Flaeche3D f;
    f.typ = typ;
    f.punkte = std::move(punkte);
    return f;
}

// only the hemisphere: up 0.23, down 0.11 at ambient 0.2
const RasterBeleuchtung dunkel(std::nullopt, {}, {}, 0.2, 0);

} // namespace

TEST(WeltDreiecke, GrundhelligkeitNachArt)
{
    const QList<Vec3> boden {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const QList<Vec3> wand {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    struct Fall
    {
        const char *name;
        Flaeche3D f;
        double hell;
        bool ausblendbar, nurEinzelraum;
    };
    Flaeche3D mitLightmap = flaeche(Flaechentyp::boden, boden);
    mitLightmap.lightmap = std::make_shared<SchattenLightmap>();
    Flaeche3D steil = flaeche(Flaechentyp::dach, wand);
    steil.normale = Vec3 {0, 0.99, 0.05};
    Flaeche3D flach = flaeche(Flaechentyp::dach, wand);
    flach.normale = Vec3 {0, 0.7, 0.7};
    const double flachHell = dunkel.faktor({0, 0.7, 0.7}, {0.5, 0, 0.5});
    // lifted as the walls are: above the floor by what leaning to the sky gives it
    const double steilHell = 0.6 + dunkel.faktor({0, 0.99, 0.05}, {}) - dunkel.dunkelsteWand();
    const Fall faelle[] = {
        {"dark floor keeps its value", flaeche(Flaechentyp::boden, boden), 0.23, true, false},
        {"dark wall is raised", flaeche(Flaechentyp::wand, wand), 0.6, true, false},
        {"lightmap carries the light", mitLightmap, 1, true, false},
        {"overlay unshaded", flaeche(Flaechentyp::lightmap, boden), 1, false, false},
        {"steep roof reads as wall", steil, steilHell, true, true},
        {"flat roof keeps its value", flach, flachHell, true, true},
        {"breakthrough never cut", flaeche(Flaechentyp::durchbruch, wand), 0.6, false, false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        Szene3D s;
        s.flaechen = {fall.f};
        const std::vector<WeltDreieck> d = baueWeltDreiecke(dunkel, s, {});
        ASSERT_EQ(d.size(), 2u);
        EXPECT_NEAR(d[0].hell0, fall.hell, 1e-12);
        EXPECT_EQ(d[0].ausblendbar, fall.ausblendbar);
        EXPECT_EQ(d[0].cutawayNurEinzelraum, fall.nurEinzelraum);
    }
}

TEST(WeltDreiecke, EckenwerteNurWennSiePassen)
{
    Flaeche3D viereck =
        flaeche(Flaechentyp::lightmap, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    viereck.deckkraft = 0.5;
    viereck.eckenDeckkraft = QList<double> {0.1, 0.2, 0.3};
    viereck.eckenHelligkeit = QList<double> {2, 2, 2, 2};
    Flaeche3D dreieck = flaeche(Flaechentyp::lightmap, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    dreieck.deckkraft = 7;
    dreieck.eckenDeckkraft = QList<double> {0.1, 2, -1};
    Szene3D s;
    s.flaechen = {viereck, dreieck, flaeche(Flaechentyp::wand, {{0, 0, 0}, {1, 0, 0}})};
    std::vector<WeltDreieck> d = baueWeltDreiecke(dunkel, s, {});
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].alpha0, 0.5) << "corner opacities only on triangles";
    EXPECT_EQ(d[0].alpha2, 0.5);
    EXPECT_EQ(d[0].hell0 + d[0].hell1 + d[0].hell2, 6) << "one multiplier per corner";
    EXPECT_EQ(d[2].opazitaet, 1);
    EXPECT_EQ(d[2].alpha0, 0.1);
    EXPECT_EQ(d[2].alpha1, 1);
    EXPECT_EQ(d[2].alpha2, 0);

    s.flaechen[0].eckenHelligkeit = QList<double> {2, 2, 2};
    d = baueWeltDreiecke(dunkel, s, {});
    EXPECT_EQ(d[0].hell0 + d[0].hell1 + d[0].hell2, 3) << "a list of the wrong length is ignored";
}

// Under a lightmap, which carries the luminaires' light, the floor takes it unshaded and each wall
// keeps the shade of its orientation: the four walls and the floor of a lit room all differ.
TEST(WeltDreiecke, WaendeUnterLightmapBehaltenIhreSeite)
{
    const RasterBeleuchtung tag(std::nullopt, {}, {}, 0.45, 1);
    const auto mitLightmap = [](Flaechentyp typ, QList<Vec3> punkte) {
        Flaeche3D f = flaeche(typ, std::move(punkte));
        f.lightmap = std::make_shared<SchattenLightmap>();
        return f;
    };
    Szene3D s;
    s.flaechen = {
        mitLightmap(Flaechentyp::boden, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
        mitLightmap(Flaechentyp::wand, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}),
        mitLightmap(Flaechentyp::wand, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}),
        mitLightmap(Flaechentyp::wand, {{1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {1, 1, 1}}),
        mitLightmap(Flaechentyp::wand, {{0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}}),
    };
    const std::vector<WeltDreieck> d = baueWeltDreiecke(tag, s, {});
    ASSERT_EQ(d.size(), 10u);
    EXPECT_EQ(d[0].hell0, 1) << "the floor takes the lightmap as it is";
    // the steps of the shade a glance tells apart
    constexpr double mindestUnterschied = 0.04;
    QList<double> helligkeiten {d[0].hell0};
    for (std::size_t i = 2; i < d.size(); i += 2) {
        EXPECT_GE(d[i].hell0, 0.6) << "wall " << i / 2;
        helligkeiten.append(d[i].hell0);
    }
    for (qsizetype i = 0; i < helligkeiten.size(); ++i)
        for (qsizetype j = i + 1; j < helligkeiten.size(); ++j)
            EXPECT_GE(std::abs(helligkeiten[i] - helligkeiten[j]), mindestUnterschied)
                << i << ", " << j;
}

TEST(WeltDreiecke, MeshGruppenTexturUndUngueltigeIndizes)
{
    auto mesh = std::make_shared<Mesh3D>();
    mesh->vertices = {
        {{0, 0, 0}, {0, 0, 1}, {}}, {{1, 0, 0}, {0, 0, 1}, {}}, {{0, 1, 0}, {0, 0, 1}, {}}};
    mesh->dreiecke = {{0, 1, 2, 7}, {0, 1, 2, 1}, {-1, 1, 2, 0}, {0, 1, 3, 0}};
    mesh->farbe = 0xFF111111;
    mesh->gruppenFarben = {0xFF000001, 0xFF000002, 0xFF000003};
    mesh->textur = QImage(2, 2, QImage::Format_RGBA8888);
    TexturTabelle texturen;
    texturen.insert(mesh->textur.cacheKey(), texturAus(1, 1, {0xFF00FF00}));
    MeshInstanz3D instanz;
    instanz.mesh = mesh;
    instanz.transform = geo3d::Mat4::verschiebung({5, 0, 0});
    instanz.vertexHelligkeit = QList<double> {2, 2};
    Szene3D s;
    s.meshes = {instanz};
    std::vector<WeltDreieck> d = baueWeltDreiecke(dunkel, s, texturen);
    ASSERT_EQ(d.size(), 2u) << "index −1 and the vertex count are dropped";
    EXPECT_EQ(d[0].farbe, 0xFF111111u) << "group 7 of three takes the mesh colour";
    EXPECT_TRUE(d[0].textur);
    EXPECT_EQ(d[1].farbe, 0xFF000002u);
    EXPECT_EQ(d[0].p1, (Vec3 {6, 0, 0}));
    EXPECT_NEAR(d[0].hell0, 0.23, 1e-12) << "a list one short is ignored";

    s.meshes[0].gruppenOverrides.insert(7, 0xFFABCDEF);
    d = baueWeltDreiecke(dunkel, s, texturen);
    EXPECT_EQ(d[0].farbe, 0xFFABCDEFu);
    EXPECT_FALSE(d[0].textur) << "an override drops the texture";
}

// The room a scene's triangle list takes before it is filled holds every triangle, so the list
// never grows by copying: exactly as many where each face triangulates whole, a wall whose hole
// no bridge reaches (cut up on a grid) and a mesh included; a face of two corners gives none.
TEST(WeltDreiecke, PlatzVorabFasstJedesDreieck)
{
    const QList<Vec3> wand {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5}, {0, 0, 2.5}};
    Szene3D s;
    s.flaechen.append(flaeche(Flaechentyp::boden, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    s.flaechen.append(
        flaeche(Flaechentyp::boden, {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {2, 2, 0}, {0, 2, 0}}));
    Flaeche3D fenster = flaeche(Flaechentyp::wand, wand);
    fenster.loecher = {{{1, 0, 0.9}, {2.2, 0, 0.9}, {2.2, 0, 1.9}, {1, 0, 1.9}},
                       {{2.8, 0, 0.5}, {3.5, 0, 0.5}, {3.5, 0, 2}, {2.8, 0, 2}}};
    s.flaechen.append(fenster);
    Flaeche3D daneben = flaeche(Flaechentyp::wand, wand);
    daneben.loecher = {{{5, 0, 1}, {6, 0, 1}, {6, 0, 2}, {5, 0, 2}}};
    s.flaechen.append(daneben);
    s.flaechen.append(flaeche(Flaechentyp::wand, {{0, 0, 0}, {1, 0, 0}}));
    auto mesh = std::make_shared<Mesh3D>();
    mesh->vertices = {
        {{0, 0, 0}, {}, {}}, {{1, 0, 0}, {}, {}}, {{0, 1, 0}, {}, {}}, {{0, 0, 1}, {}, {}}};
    mesh->dreiecke = {{0, 2, 1, 0}, {0, 1, 3, 0}, {0, 3, 2, 0}, {1, 2, 3, 0}};
    MeshInstanz3D m;
    m.mesh = mesh;
    s.meshes.append(m);

    const std::size_t gebaut = baueWeltDreiecke(dunkel, s, {}).size();
    EXPECT_EQ(dreieckeHoechstens(s), gebaut);
}

} // namespace weltdreiecketest
