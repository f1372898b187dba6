#include "logik/lichtansicht/MoebelMesh.h"

#include "kern/geo3d/Mat4.h"
#include "logik/lichtansicht/KugelStrahler.h"
#include "logik/lichtansicht/LeuchtenKoerper.h"
#include "logik/lichtansicht/LichtAnsicht.h"
#include "logik/lichtansicht/LichtUeberlagerung.h"
#include "logik/lichtansicht/MeshBvh.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <numbers>

using namespace lichtansicht;
using namespace Qt::StringLiterals;
using geo3d::Mat4;
using geo3d::Vec3;

namespace {

constexpr double candela = 1000.0 / (4 * std::numbers::pi);

Mesh3D punkte(const QList<std::pair<Vec3, Vec3>> &lageUndNormale)
{
    Mesh3D m;
    for (const auto &[p, n] : lageUndNormale)
        m.vertices.append(Vertex3D {p, n, {}});
    return m;
}

// A table as a model (y up): only its top, a square of 1 × 1 at y = 1, and a lone vertex at
// y = 0 that gives the model its height. Under the top it is empty.
std::shared_ptr<const Mesh3D> tischplatte()
{
    auto m = std::make_shared<Mesh3D>();
    for (const Vec3 &p :
         {Vec3 {-0.5, 1, -0.5}, Vec3 {0.5, 1, -0.5}, Vec3 {0.5, 1, 0.5}, Vec3 {-0.5, 1, 0.5}})
        m->vertices.append(Vertex3D {p, {0, 1, 0}, {}});
    m->vertices.append(Vertex3D {{0, 0, 0}, {0, -1, 0}, {}});
    m->dreiecke = {{0, 1, 2, 0}, {0, 2, 3, 1}};
    return m;
}

struct Bounds
{
    Vec3 lo {INFINITY, INFINITY, INFINITY};
    Vec3 hi {-INFINITY, -INFINITY, -INFINITY};
};

Bounds weltGrenzen(const MeshInstanz3D &i)
{
    Bounds b;
    for (const Vertex3D &v : i.mesh->vertices) {
        const Vec3 p = i.transform.punkt(v.position);
        b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y), std::min(b.lo.z, p.z)};
        b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y), std::max(b.hi.z, p.z)};
    }
    return b;
}

void erwarteNahe(const Vec3 &ist, const Vec3 &soll)
{
    EXPECT_NEAR(ist.x, soll.x, 1e-9);
    EXPECT_NEAR(ist.y, soll.y, 1e-9);
    EXPECT_NEAR(ist.z, soll.z, 1e-9);
}

RaumModel raum4x4()
{
    RaumModel r;
    r.id = u"r"_s;
    r.deckenhoehe = 2.5;
    r.polygon = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
    return r;
}

} // namespace

// The model is centred, turned from y up to z up, stretched into the piece's box, tilted,
// turned and set with its bottom at the base height.
TEST(MoebelMesh, ModellInDenKoerperGepasst)
{
    // 2 × 1 × 4 units (x × y × z, y up) as width 1, height 0.5, depth 2: half size on every
    // axis, its y extent the height, its +z side towards world −y
    const auto m = std::make_shared<Mesh3D>(
        punkte({{{0, 0, 0}, {0, 1, 0}}, {{2, 1, 4}, {0, 1, 0}}, {{1, 0.5, 4}, {0, 0, 1}}}));
    const auto i = meshInstanz(u"k"_s, m, {3, 4}, 1, 0.5, 2, 0, 0.2);
    ASSERT_TRUE(i);
    const Bounds b = weltGrenzen(*i);
    erwarteNahe(b.lo, {2.5, 3, 0.2});
    erwarteNahe(b.hi, {3.5, 5, 0.7});
    erwarteNahe(i->transform.punkt({1, 0.5, 4}), {3, 3, 0.45});
    erwarteNahe(i->transform.richtung({0, 0, 1}), {0, -0.5, 0});

    // flat in model z: the depth extent counts as 1, so the depth scale is tiefeM / 1
    const auto flach =
        std::make_shared<Mesh3D>(punkte({{{0, 0, 0}, {0, 1, 0}}, {{2, 1, 0}, {0, 1, 0}}}));
    const auto f = meshInstanz(u"f"_s, flach, {0, 0}, 1, 1, 3, 0, 0);
    ASSERT_TRUE(f);
    erwarteNahe(f->transform.richtung({0, 0, 1}), {0, -3, 0});

    // turned by 90° the model's +x faces +y; tilted by 90° about x its top faces −y
    const auto w = meshInstanz(u"w"_s, m, {0, 0}, 1, 0.5, 2, 90, 0);
    erwarteNahe(w->transform.richtung({2, 0, 0}), {0, 1, 0});
    const auto k = meshInstanz(u"k"_s, m, {0, 0}, 1, 0.5, 2, 0, 0, 90);
    erwarteNahe(k->transform.richtung({0, 1, 0}), {0, -0.5, 0});

    // nothing for a size that is not positive, no vertices or only unusable ones
    EXPECT_FALSE(meshInstanz(u"k"_s, m, {0, 0}, 0, 0.5, 2, 0, 0));
    EXPECT_FALSE(meshInstanz(u"k"_s, m, {0, 0}, 1, -1, 2, 0, 0));
    EXPECT_FALSE(meshInstanz(u"k"_s, std::make_shared<Mesh3D>(), {0, 0}, 1, 1, 1, 0, 0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(meshInstanz(
        u"k"_s, std::make_shared<Mesh3D>(punkte({{{nan, 0, 0}, {}}})), {0, 0}, 1, 1, 1, 0, 0));
}

// One value per vertex: the luminaire's E = I / h² on a vertex facing it, nothing on one
// facing sideways or with no normal, the floor's bounce on one facing down, and a shadow only
// where a light path crosses a triangle of another piece's model, not its whole box.
TEST(MoebelMesh, VertexHelligkeitMitSchattenDesModells)
{
    leereAoCache();
    const QHash<QString, LeuchteModel> typen {{u"kugel"_s, kugelStrahler()}};
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.leuchtenId = u"kugel"_s;
    l.position = {2, 2};
    l.montagehoeheM = 2.5;
    const QList<LambertQuelle> q = lichtQuellen({l}, typen);
    const Mesh3D m = punkte({{{2, 2, 0.5}, {0, 0, 1}},
                             {{2, 2, 0.5}, {1, 0, 0}},
                             {{2, 2, 0.5}, {0, 0, 0}},
                             {{2, 2, 0.4}, {0, 0, -1}},
                             {{1, 2, 0.5}, {0, 0, 1}}});
    // a shelf above the vertex at x = 1 and beside the one at x = 2, boxed over both: its
    // model blocks the path to x = 1 only
    RasterAabb regal {0.5, 1.5, 1.0, 2.5, 2.5, 1.2, {}, u"regal"_s};
    QList<RasterAabb> h {regal};
    Mesh3D brett;
    for (const Vec3 &p : {Vec3 {0.5, 1.5, 1.1}, Vec3 {1.5, 1.5, 1.1}, Vec3 {1.5, 2.5, 1.1}})
        brett.vertices.append(Vertex3D {p, {0, 0, 1}, {}});
    brett.dreiecke = {{0, 1, 2, 0}};
    MoebelLicht licht;
    licht.quellen = &q;
    licht.hindernisse = &h;
    licht.weisspunktLux = 400;
    licht.boden = [](double, double) { return 100.0; };
    licht.reflexionsgradBoden = 0.2;

    // the shelf's turned box shades both vertices facing up
    const auto alsKasten = meshVertexHelligkeit(u"m"_s, m, {}, licht, DreiDQualitaet::normal, 0);
    ASSERT_TRUE(alsKasten);
    EXPECT_DOUBLE_EQ((*alsKasten)[0], helleOpazitaet(0, 400));

    // the caller's room signature names the models among the obstacles
    ASSERT_TRUE(mitMeshTest(h, u"regal"_s, brett, {}));
    const auto hell = meshVertexHelligkeit(u"m"_s, m, {}, licht, DreiDQualitaet::normal, 1);
    ASSERT_TRUE(hell);
    ASSERT_EQ(hell->size(), m.vertices.size());
    EXPECT_NEAR((*hell)[0], helleOpazitaet(candela / (2.0 * 2.0), 400), 1e-12);
    EXPECT_DOUBLE_EQ((*hell)[1], helleOpazitaet(0, 400));
    EXPECT_DOUBLE_EQ((*hell)[2], 0) << "a vertex without a normal";
    EXPECT_NEAR((*hell)[3], helleOpazitaet(100 * 0.2 * 0.5, 400), 1e-12);
    EXPECT_DOUBLE_EQ((*hell)[4], helleOpazitaet(0, 400)) << "under the shelf's board";
    for (double b : *hell) {
        EXPECT_GE(b, 0);
        EXPECT_LE(b, 1.2);
    }
    // the piece's own box never shades it
    h.append({1.5, 1.5, 0, 2.5, 2.5, 0.6, {}, u"m"_s});
    EXPECT_NEAR((*meshVertexHelligkeit(u"m"_s, m, {}, licht, DreiDQualitaet::normal, 2))[0],
                (*hell)[0],
                1e-12);
}

// The engine's inter-reflected light reaches a vertex only near the face of the piece's own box
// that the vertex looks at.
TEST(MoebelMesh, IndirektesLichtNurAnDerEigenenFlaeche)
{
    leereAoCache();
    const QHash<QString, LeuchteModel> typen {{u"kugel"_s, kugelStrahler()}};
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.leuchtenId = u"kugel"_s;
    l.position = {9, 9};
    // on the floor, so no vertex facing up sees it
    l.montagehoeheM = 0;
    const QList<LambertQuelle> q = lichtQuellen({l}, typen);
    const QList<RasterAabb> h {{1.5, 1.5, 0, 2.5, 2.5, 0.75, {}, u"m"_s}};
    const Mesh3D m = punkte({{{2, 2, 0.55}, {0, 0, 1}}, {{2, 2, 0.65}, {0, 0, 1}}});
    MoebelLicht licht;
    licht.quellen = &q;
    licht.hindernisse = &h;
    licht.weisspunktLux = 400;
    licht.moebel = [](const QString &, const Vec3 &) { return MoebelLux {100, 180}; };
    const auto hell = meshVertexHelligkeit(u"m"_s, m, {}, licht, DreiDQualitaet::normal, 0);
    ASSERT_TRUE(hell);
    EXPECT_DOUBLE_EQ((*hell)[0], helleOpazitaet(0, 400)) << "0.2 m below the top";
    EXPECT_NEAR((*hell)[1], helleOpazitaet(80, 400), 1e-12) << "0.1 m below the top";
}

// The same piece with the same inputs is answered with the same list; a changed input is
// computed anew; the 51st piece pushes out the one lit longest ago; and the cache can be
// emptied.
TEST(MoebelMesh, HelligkeitAusDemCache)
{
    leereAoCache();
    const QHash<QString, LeuchteModel> typen {{u"kugel"_s, kugelStrahler()}};
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.leuchtenId = u"kugel"_s;
    l.position = {2, 2};
    l.montagehoeheM = 2.5;
    QList<LambertQuelle> q = lichtQuellen({l}, typen);
    const QList<RasterAabb> h;
    const Mesh3D m = punkte({{{2, 2, 0.5}, {0, 0, 1}}});
    MoebelLicht licht;
    licht.quellen = &q;
    licht.hindernisse = &h;
    const auto erste = meshVertexHelligkeit(u"a"_s, m, {}, licht, DreiDQualitaet::normal, 7);
    EXPECT_EQ(meshVertexHelligkeit(u"a"_s, m, {}, licht, DreiDQualitaet::normal, 7), erste);
    EXPECT_NE(meshVertexHelligkeit(u"a"_s, m, {}, licht, DreiDQualitaet::hoch, 7), erste);
    EXPECT_NE(meshVertexHelligkeit(u"a"_s, m, {}, licht, DreiDQualitaet::normal, 8), erste);
    const auto zurueck = meshVertexHelligkeit(u"a"_s, m, {}, licht, DreiDQualitaet::normal, 7);
    const auto versetzt = meshVertexHelligkeit(
        u"a"_s, m, Mat4::verschiebung({0, 0, 1}), licht, DreiDQualitaet::normal, 7);
    EXPECT_NE(versetzt, zurueck);
    EXPECT_GT((*versetzt)[0], (*zurueck)[0]) << "nearer the luminaire";
    q[0].instanz.montagehoeheM = 2.4;
    EXPECT_NE(meshVertexHelligkeit(
                  u"a"_s, m, Mat4::verschiebung({0, 0, 1}), licht, DreiDQualitaet::normal, 7),
              versetzt);

    // "a" is the oldest after 49 others, so the 51st piece pushes it out
    const auto a = meshVertexHelligkeit(u"a"_s, m, {}, licht, DreiDQualitaet::normal, 7);
    for (int i = 0; i < 49; ++i)
        (void)meshVertexHelligkeit(QString::number(i), m, {}, licht, DreiDQualitaet::normal, 7);
    EXPECT_EQ(meshVertexHelligkeit(u"a"_s, m, {}, licht, DreiDQualitaet::normal, 7), a);
    (void)meshVertexHelligkeit(u"neu"_s, m, {}, licht, DreiDQualitaet::normal, 7);
    EXPECT_NE(meshVertexHelligkeit(u"0"_s, m, {}, licht, DreiDQualitaet::normal, 7), nullptr);
    const auto b = meshVertexHelligkeit(u"a"_s, m, {}, licht, DreiDQualitaet::normal, 7);
    leereAoCache();
    EXPECT_NE(meshVertexHelligkeit(u"a"_s, m, {}, licht, DreiDQualitaet::normal, 7), b);

    // no luminaire, no vertex: no list
    const QList<LambertQuelle> keine;
    licht.quellen = &keine;
    EXPECT_FALSE(meshVertexHelligkeit(u"a"_s, m, {}, licht, DreiDQualitaet::normal, 7));
    licht.quellen = &q;
    EXPECT_FALSE(meshVertexHelligkeit(u"a"_s, Mesh3D {}, {}, licht, DreiDQualitaet::normal, 7));
}

// The furniture builder places a piece with a model as the model. Its obstacle in the room
// then blocks light only where the model has triangles; at the quickest quality nothing is lit,
// outside every room nothing is tested, and a model that cannot be placed leaves the piece out.
TEST(MoebelMesh, MoebelMitModellInDerSzene)
{
    leereAoCache();
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.positionM = {2, 2};
    tisch.breiteM = tisch.tiefeM = 1;
    tisch.hoeheM = 0.75;
    MoebelInstanz draussen = tisch;
    draussen.id = u"draussen"_s;
    draussen.positionM = {9, 9};
    MoebelInstanz leer = tisch;
    leer.id = u"leer"_s;
    leer.positionM = {1, 1};
    SanitaerInstanz wc;
    wc.id = u"wc"_s;
    wc.positionM = {3, 3};
    wc.breiteM = wc.tiefeM = 0.4;
    wc.hoeheM = 0.4;
    RaumModel r = raum4x4();
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.leuchtenId = u"kugel"_s;
    l.position = {2, 3};
    l.montagehoeheM = 2.5;
    r.leuchten = {l};

    const auto bauen = [&](DreiDQualitaet qualitaet, bool mitKarte) {
        LichtAnsicht::Eingaben e;
        e.typen = {{u"kugel"_s, kugelStrahler()}};
        e.qualitaet = qualitaet;
        e.moebel = {tisch, draussen, leer};
        e.sanitaer = {wc};
        e.moebelMeshes = {{u"tisch"_s, tischplatte()},
                          {u"draussen"_s, tischplatte()},
                          {u"leer"_s, std::make_shared<Mesh3D>()},
                          {u"wc"_s, tischplatte()}};
        e.teilFarben = {{u"tisch"_s, {{1, 0xFF336699u}}}};
        struct Ergebnis
        {
            QList<Flaeche3D> flaechen;
            QList<MeshInstanz3D> meshes;
            HindernisKarte karte;
            QList<RasterAabb> lightmap;
        } x;
        const LichtAnsicht licht(e);
        licht.baueMoebelUndSanitaer(
            x.flaechen, x.meshes, e.moebel, e.sanitaer, {}, {r}, 0, mitKarte ? &x.karte : nullptr);
        x.lightmap = licht.hindernisseFuer(r);
        return x;
    };
    const auto instanz = [](const QList<MeshInstanz3D> &liste, const QString &id) {
        const auto i = std::find_if(
            liste.cbegin(), liste.cend(), [&](const MeshInstanz3D &m) { return m.id == id; });
        return i == liste.cend() ? nullptr : &*i;
    };
    const auto hindernis = [](const QList<RasterAabb> &liste, const QString &id) {
        const auto i = std::find_if(
            liste.cbegin(), liste.cend(), [&](const RasterAabb &h) { return h.id == id; });
        return i == liste.cend() ? nullptr : &*i;
    };
    // straight down through the top, and across the empty space under it
    const auto durchDiePlatte = [](const RasterAabb &h) { return h.feinTest(2, 2, 2, 2, 2, 0.01); };
    const auto darunter = [](const RasterAabb &h) { return h.feinTest(1, 2, 0.3, 3, 2, 0.3); };

    struct Fall
    {
        const char *name;
        DreiDQualitaet qualitaet;
        bool karte;
        bool hell;
    };
    for (const Fall &f : {Fall {"quickest, no map", DreiDQualitaet::schnell, false, false},
                          Fall {"quickest with a map", DreiDQualitaet::schnell, true, false},
                          Fall {"normal, lit", DreiDQualitaet::normal, true, true}}) {
        SCOPED_TRACE(f.name);
        const auto x = bauen(f.qualitaet, f.karte);
        EXPECT_EQ(x.meshes.size(), 3) << "table, outside piece and WC; the empty model is left out";
        EXPECT_TRUE(std::none_of(x.flaechen.cbegin(), x.flaechen.cend(), [](const Flaeche3D &a) {
            return a.typ == Flaechentyp::moebel;
        })) << "no box for a piece with a model";
        const MeshInstanz3D *t = instanz(x.meshes, u"tisch"_s);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->gruppenOverrides.value(1), 0xFF336699u);
        const Bounds b = weltGrenzen(*t);
        erwarteNahe(b.lo, {1.5, 1.5, 0});
        erwarteNahe(b.hi, {2.5, 2.5, 0.75});
        EXPECT_EQ(t->vertexHelligkeit.has_value(), f.hell);
        if (f.hell) {
            EXPECT_EQ(t->vertexHelligkeit->size(), t->mesh->vertices.size());
        }
        EXPECT_FALSE(instanz(x.meshes, u"draussen"_s)->vertexHelligkeit);
        if (!f.karte) {
            EXPECT_EQ(x.karte.size(), 0);
        } else {
            const QList<RasterAabb> *liste = x.karte.finde(u"r"_s);
            ASSERT_TRUE(liste);
            const RasterAabb *h = hindernis(*liste, u"tisch"_s);
            ASSERT_TRUE(h && h->feinTest);
            EXPECT_TRUE(durchDiePlatte(*h));
            EXPECT_FALSE(darunter(*h)) << "the model is open under its top";
            EXPECT_FALSE(hindernis(*liste, u"draussen"_s));
            ASSERT_TRUE(hindernis(*liste, u"wc"_s));
            EXPECT_FALSE(hindernis(*liste, u"wc"_s)->feinTest(2.9, 3, 0.1, 3.1, 3, 0.1));
        }
        // the lightmaps' obstacles carry the model's test as well
        const RasterAabb *lm = hindernis(x.lightmap, u"tisch"_s);
        ASSERT_TRUE(lm && lm->feinTest);
        EXPECT_TRUE(durchDiePlatte(*lm));
        EXPECT_FALSE(darunter(*lm));
    }

    // without a model the same piece's box blocks under its top too
    LichtAnsicht::Eingaben ohne;
    ohne.moebel = {tisch};
    const QList<RasterAabb> kaesten = LichtAnsicht(ohne).hindernisseFuer(r);
    const RasterAabb *kasten = hindernis(kaesten, u"tisch"_s);
    ASSERT_TRUE(kasten && kasten->feinTest);
    EXPECT_TRUE(darunter(*kasten));
}

// A model that arrives for a neighbour changes the shadow it casts, not its box: the lit piece
// is computed anew and not answered from the cache with the box's shadow.
TEST(MoebelMesh, NachbarModellBeleuchtetNeu)
{
    leereAoCache();
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.positionM = {2, 2};
    tisch.breiteM = tisch.tiefeM = 1;
    tisch.hoeheM = 0.75;
    // a board above the table, whose model is a small triangle in one corner of its box
    MoebelInstanz regal = tisch;
    regal.id = u"regal"_s;
    regal.hoeheM = 0.2;
    regal.bodenabstandM = 1.5;
    auto ecke = std::make_shared<Mesh3D>();
    for (const Vec3 &p :
         {Vec3 {-0.5, 0, -0.5}, Vec3 {0.5, 1, 0.5}, Vec3 {0.4, 1, 0.4}, Vec3 {0.5, 1, 0.4}})
        ecke->vertices.append(Vertex3D {p, {0, 1, 0}, {}});
    ecke->dreiecke = {{1, 2, 3, 0}};
    RaumModel r = raum4x4();
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.leuchtenId = u"kugel"_s;
    l.position = {2, 2};
    l.montagehoeheM = 2.5;
    r.leuchten = {l};
    const auto oben = [&](bool regalAlsModell) {
        LichtAnsicht::Eingaben e;
        e.typen = {{u"kugel"_s, kugelStrahler()}};
        e.moebel = {tisch, regal};
        e.moebelMeshes = {{u"tisch"_s, tischplatte()}};
        if (regalAlsModell)
            e.moebelMeshes.insert(u"regal"_s, ecke);
        QList<Flaeche3D> flaechen;
        QList<MeshInstanz3D> meshes;
        HindernisKarte karte;
        LichtAnsicht(e).baueMoebelUndSanitaer(flaechen, meshes, e.moebel, {}, {}, {r}, 0, &karte);
        for (const MeshInstanz3D &m : std::as_const(meshes))
            if (m.id == u"tisch"_s && m.vertexHelligkeit)
                return m.vertexHelligkeit->first();
        return -1.0;
    };
    const double imSchattenDesKastens = oben(false);
    const double frei = oben(true);
    EXPECT_DOUBLE_EQ(imSchattenDesKastens, helleOpazitaet(0, 500));
    EXPECT_GT(frei, imSchattenDesKastens + 0.1);
}

// On a storey 3 m up the model stands on that storey's floor, and its obstacle's mesh test
// meets the light paths there.
TEST(MoebelMesh, ModellAufDerHoeheDerEtage)
{
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.positionM = {2, 2};
    tisch.breiteM = tisch.tiefeM = 1;
    tisch.hoeheM = 0.75;
    LichtAnsicht::Eingaben e;
    e.moebel = {tisch};
    e.moebelMeshes = {{u"tisch"_s, tischplatte()}};
    QList<Flaeche3D> flaechen;
    QList<MeshInstanz3D> meshes;
    HindernisKarte karte;
    LichtAnsicht(e).baueMoebelUndSanitaer(
        flaechen, meshes, e.moebel, {}, {}, {raum4x4()}, 3, &karte);
    ASSERT_EQ(meshes.size(), 1);
    const Bounds b = weltGrenzen(meshes.first());
    EXPECT_NEAR(b.lo.z, 3, 1e-9);
    EXPECT_NEAR(b.hi.z, 3.75, 1e-9);
    const RasterAabb &h = karte.finde(u"r"_s)->first();
    ASSERT_EQ(h.id, u"tisch"_s);
    EXPECT_DOUBLE_EQ(h.minZ, 3);
    EXPECT_TRUE(h.feinTest(2, 2, 5.5, 2, 2, 3.01));
    EXPECT_FALSE(h.feinTest(1, 2, 3.3, 3, 2, 3.3));
}
