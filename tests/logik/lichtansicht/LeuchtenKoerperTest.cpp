#include "logik/lichtansicht/LeuchtenKoerper.h"

#include "logik/eulumdat/LdtParser.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace leuchtenkoerpertest {

using namespace lichtansicht;
using namespace Qt::StringLiterals;
using geo3d::Vec3;

namespace {

LeuchtenInstanz platzierung(double hoehe = 2.5)
{
    LeuchtenInstanz l;
    l.id = u"l1"_s;
    l.leuchtenId = u"typ"_s;
    l.position = {2, 3};
    l.montagehoeheM = hoehe;
    return l;
}

struct Spanne
{
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
};

Spanne zSpanne(const QList<Flaeche3D> &flaechen, Flaechentyp typ)
{
    Spanne s;
    for (const Flaeche3D &f : flaechen)
        if (f.typ == typ)
            for (const Vec3 &p : f.punkte) {
                s.min = std::min(s.min, p.z);
                s.max = std::max(s.max, p.z);
            }
    return s;
}

double breiteLaengs(const QList<Vec3> &punkte, bool x)
{
    double lo = 1e9, hi = -1e9;
    for (const Vec3 &p : punkte) {
        lo = std::min(lo, x ? p.x : p.y);
        hi = std::max(hi, x ? p.x : p.y);
    }
    return hi - lo;
}

// a downlight: all light straight down, none beyond 90°
LeuchteModel downlight()
{
    LeuchteModel t;
    t.id = u"typ"_s;
    t.cAngles = {0, 90, 180, 270};
    t.gAngles = {0, 30, 60, 90};
    for (int i = 0; i < 4; ++i)
        t.candelaMatrix.append({400, 300, 100, 0});
    return t;
}

} // namespace

// Body sizes from the catalogue, with the light exit never larger than the body, also for a
// body smaller than the smallest exit.
TEST(LeuchtenKoerper, MasseAusDemKatalog)
{
    struct Fall
    {
        double laenge, breite, hoehe, durchmesser, austrittL, austrittB;
        KoerperMasse soll;
    };
    const Fall faelle[] = {
        {0, 0, 0, 0, 0, 0, {0.3, 0.3, 0.08, 0.255, 0.255}},
        {0, 0, 0, 0.2, 0, 0, {0.2, 0.2, 0.08, 0.17, 0.17}},
        {1.2, 0.3, 0.05, 0, 1.1, 0.4, {1.2, 0.3, 0.05, 1.1, 0.3}},
        {0.6, 0.6, 0.1, 0, 0.01, 0, {0.6, 0.6, 0.1, 0.02, 0.51}},
        // smaller than the smallest exit: the exit is the body
        {0.015, 0.01, 0.02, 0, 0, 0, {0.015, 0.01, 0.02, 0.015, 0.01}},
    };
    for (const Fall &f : faelle) {
        LeuchteModel t;
        t.laengeM = f.laenge;
        t.breiteM = f.breite;
        t.hoeheM = f.hoehe;
        t.durchmesserM = f.durchmesser;
        t.lichtaustrittLaengeM = f.austrittL;
        t.lichtaustrittBreiteM = f.austrittB;
        const KoerperMasse m = koerperMasse(t);
        EXPECT_NEAR(m.laenge, f.soll.laenge, 1e-12) << f.laenge;
        EXPECT_NEAR(m.breite, f.soll.breite, 1e-12);
        EXPECT_NEAR(m.hoehe, f.soll.hoehe, 1e-12);
        EXPECT_NEAR(m.austrittLaenge, f.soll.austrittLaenge, 1e-12) << f.laenge;
        EXPECT_NEAR(m.austrittBreite, f.soll.austrittBreite, 1e-12) << f.breite;
    }
}

// Surface bodies hang below the mounting height, recessed ones protrude 3.5 cm; the exit face
// lies 4 mm under the body and every face carries the placement's id.
TEST(LeuchtenKoerper, AufbauUndEinbauHoehen)
{
    LeuchteModel t;
    t.id = u"typ"_s;
    t.hoeheM = 0.08;
    for (const bool einbau : {false, true}) {
        LeuchtenInstanz l = platzierung(2.5);
        if (einbau)
            l.montageArtInstanz = MontageArt::einbau;
        QList<Flaeche3D> f;
        baueEinzelleuchte(f, l, t, 0);
        ASSERT_EQ(f.size(), 7);
        const Spanne koerper = zSpanne(f, Flaechentyp::moebel);
        const Spanne austritt = zSpanne(f, Flaechentyp::leuchte);
        EXPECT_NEAR(koerper.min, einbau ? 2.465 : 2.42, 1e-12);
        EXPECT_NEAR(koerper.max, einbau ? 2.545 : 2.5, 1e-12);
        EXPECT_NEAR(austritt.min, einbau ? 2.461 : 2.416, 1e-12);
        EXPECT_EQ(f.last().farbe, austrittFarbe);
        EXPECT_TRUE(std::all_of(
            f.begin(), f.end(), [](const Flaeche3D &x) { return x.id == u"l1"_s && x.normale; }));
    }
    // the type's own mounting kinds decide when the placement names none
    t.montageArten = {MontageArt::einbau};
    EXPECT_TRUE(eingebaut(platzierung(), t));
    LeuchtenInstanz anbau = platzierung();
    anbau.montageArtInstanz = MontageArt::anbau;
    EXPECT_FALSE(eingebaut(anbau, t));
}

// The turn of a body: rotation about z carries the length from x to y, the tilt tips it about
// its width first, and the inverse turn brings every world direction back.
TEST(LeuchtenKoerper, LageUndIhreUmkehrung)
{
    LeuchtenInstanz l = platzierung();
    l.rotationZ = 90;
    LeuchtenLage lage = LeuchtenLage::von(l, 0);
    const Vec3 laengs = lage.dreh({1, 0, 0});
    EXPECT_NEAR(laengs.x, 0, 1e-12);
    EXPECT_NEAR(laengs.y, 1, 1e-12);
    LeuchteModel t;
    t.laengeM = 1.2;
    t.breiteM = 0.2;
    QList<Flaeche3D> f;
    baueEinzelleuchte(f, l, t, 0);
    EXPECT_NEAR(breiteLaengs(f.last().punkte, false), koerperMasse(t).austrittLaenge, 1e-9);

    l.rotationZ = 0;
    l.neigungTilt = 90;
    lage = LeuchtenLage::von(l, 0);
    const Vec3 runter = lage.dreh({0, 0, -1});
    EXPECT_NEAR(runter.x, 1, 1e-12) << "tilted 90° the light leaves along +x";
    EXPECT_NEAR(runter.z, 0, 1e-12);

    for (const double e : {0.0, 17.0, -130.0})
        for (const double n : {0.0, 25.0, 90.0})
            for (const double r : {0.0, 45.0, 200.0}) {
                l.eigendrehungGrad = e;
                l.neigungTilt = n;
                l.rotationZ = r;
                lage = LeuchtenLage::von(l, 1.5);
                const Vec3 v {0.3, -0.7, 0.2};
                const Vec3 zurueck = lage.zurueck(lage.dreh(v));
                EXPECT_NEAR(zurueck.x, v.x, 1e-12);
                EXPECT_NEAR(zurueck.y, v.y, 1e-12);
                EXPECT_NEAR(zurueck.z, v.z, 1e-12);
            }
    EXPECT_NEAR(lage.welt({}).z, 2.5 + 1.5, 1e-12);
}

// Exit signs and strip support points get no body; an unknown type is left out; exit signs
// are green boxes sized from the recognition distance and stand off their wall.
TEST(LeuchtenKoerper, RettungszeichenUndAuslassungen)
{
    QHash<QString, LeuchteModel> typen {{u"typ"_s, LeuchteModel {}}};
    LeuchtenInstanz rz = platzierung(2.2);
    rz.kontext = LeuchtenKontext::rettungszeichen;
    LeuchtenInstanz stuetze = platzierung();
    stuetze.istStripeStuetzstelle = true;
    LeuchtenInstanz fremd = platzierung();
    fremd.leuchtenId = u"fehlt"_s;
    LeuchtenInstanz gedimmt = platzierung();
    gedimmt.dimmlevel = 0;
    QList<Flaeche3D> f;
    QList<MeshInstanz3D> keineMeshes;
    baueAllgemeineLeuchten(f, keineMeshes, {rz, stuetze, fremd, gedimmt}, typen, {}, false, 0);
    EXPECT_EQ(f.size(), 7) << "only the dimmed luminaire gets a body";

    struct Fall
    {
        double weite, hoehe;
    };
    for (const Fall fall : {Fall {20, 0.2}, {2, 0.06}, {200, 1.2}}) {
        rz.erkennungsweiteM = fall.weite;
        QList<Flaeche3D> schild;
        QList<MeshInstanz3D> meshes;
        baueRettungszeichenleuchten(schild, meshes, {rz, platzierung()}, {}, 0);
        ASSERT_EQ(schild.size(), 6) << fall.weite;
        EXPECT_TRUE(meshes.isEmpty());
        const Spanne z = zSpanne(schild, Flaechentyp::moebel);
        EXPECT_NEAR(z.max - z.min, fall.hoehe, 1e-9);
        EXPECT_NEAR((z.max + z.min) / 2, 2.2, 1e-9);
        QList<Vec3> alle;
        for (const Flaeche3D &s : schild)
            alle += s.punkte;
        EXPECT_NEAR(breiteLaengs(alle, true), 2 * fall.hoehe, 1e-9);
        EXPECT_NEAR(breiteLaengs(alle, false), 0.04, 1e-9);
        EXPECT_EQ(schild.first().farbe, sicherheitsGruen);
    }
    EXPECT_NEAR(rzlMitte(rz, 0).y, 3.02, 1e-12);
    rz.montageArtInstanz = MontageArt::einbau;
    EXPECT_NEAR(rzlMitte(rz, 0).y, 3 - 0.018, 1e-12);

    // with its pictogram loaded the sign is a textured mesh of 24 corners and 12 triangles
    QImage bild(8, 4, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QList<Flaeche3D> keine;
    QList<MeshInstanz3D> meshes;
    baueRettungszeichenleuchten(
        keine, meshes, {rz}, [&bild](const LeuchtenInstanz &) { return bild; }, 0);
    ASSERT_EQ(meshes.size(), 1);
    EXPECT_TRUE(keine.isEmpty());
    EXPECT_EQ(meshes.first().mesh->vertices.size(), 24);
    EXPECT_EQ(meshes.first().mesh->dreiecke.size(), 12);
    EXPECT_EQ(meshes.first().id, u"l1"_s);
}

// The photometric solid: nothing without photometry; a downlight is a bowl whose lowest point
// lies 1 m under the mounting height where its peak is, with degenerate triangles dropped.
TEST(LeuchtenKoerper, PhotometrischerKoerper)
{
    const LeuchtenInstanz l = platzierung(2.5);
    QList<Flaeche3D> f;
    baueLvkKoerper(f, l, LeuchteModel {});
    EXPECT_TRUE(f.isEmpty());
    LeuchteModel null = downlight();
    for (auto &zeile : null.candelaMatrix)
        std::fill(zeile.begin(), zeile.end(), 0.0);
    baueLvkKoerper(f, l, null);
    EXPECT_TRUE(f.isEmpty());

    baueLvkKoerper(f, l, downlight());
    ASSERT_FALSE(f.isEmpty());
    EXPECT_LT(f.size(), 672) << "the triangles meeting at the nadir are dropped";
    const Spanne z = zSpanne(f, Flaechentyp::leuchte);
    EXPECT_NEAR(z.min, 1.5, 1e-9);
    EXPECT_NEAR(z.max, 2.5, 1e-9);
    for (const Flaeche3D &d : f) {
        ASSERT_EQ(d.punkte.size(), 3);
        EXPECT_GE((d.punkte[1] - d.punkte[0]).kreuz(d.punkte[2] - d.punkte[0]).laengeQuadrat(),
                  1e-10);
        EXPECT_EQ(d.deckkraft, lvkDeckkraft);
        EXPECT_EQ(d.id, u"l1"_s);
    }
    // at 45° (a sample of the grid) the solid reaches as far as the intensity there over the
    // peak
    const double r45 = eulumdat::interpoliereCandela(downlight(), 0, 45) / 400;
    bool gefunden = false;
    for (const Flaeche3D &d : f)
        for (const Vec3 &p : d.punkte)
            gefunden |= std::abs((p - Vec3 {2, 3, 2.5}).laenge() - r45) < 1e-9;
    EXPECT_TRUE(gefunden);
}

// A type's loaded model replaces its box: fitted into the body's size, y up turned to z up,
// hanging below the mounting height and turned with the placement; a model without usable
// vertices or a body without size gives none.
TEST(LeuchtenKoerper, ModellStattKasten)
{
    auto modell = std::make_shared<Mesh3D>();
    // 2 wide (x), 4 high (y), 1 deep (z), off the origin
    for (const double x : {1.0, 3.0})
        for (const double y : {0.0, 4.0})
            for (const double z : {5.0, 6.0})
                modell->vertices.append(Vertex3D {{x, y, z}, {0, 1, 0}, {}});
    LeuchteModel t;
    t.id = u"typ"_s;
    t.laengeM = 1.2;
    t.breiteM = 0.3;
    t.hoeheM = 0.1;
    LeuchtenInstanz l = platzierung(2.8);
    l.rotationZ = 90;
    QList<Flaeche3D> f;
    QList<MeshInstanz3D> meshes;
    baueAllgemeineLeuchten(f, meshes, {l}, {{t.id, t}}, {{t.id, modell}}, false, 0);
    EXPECT_TRUE(f.isEmpty());
    ASSERT_EQ(meshes.size(), 1);
    EXPECT_EQ(meshes.first().id, u"l1"_s);
    Spanne x, y, z;
    for (const Vertex3D &v : modell->vertices) {
        const Vec3 p = meshes.first().transform.punkt(v.position);
        x = {std::min(x.min, p.x), std::max(x.max, p.x)};
        y = {std::min(y.min, p.y), std::max(y.max, p.y)};
        z = {std::min(z.min, p.z), std::max(z.max, p.z)};
    }
    // turned by 90°: the 1.2 m length runs along y
    EXPECT_NEAR(y.max - y.min, 1.2, 1e-9);
    EXPECT_NEAR(x.max - x.min, 0.3, 1e-9);
    EXPECT_NEAR(z.min, 2.7, 1e-9);
    EXPECT_NEAR(z.max, 2.8, 1e-9);
    EXPECT_NEAR((x.min + x.max) / 2, 2, 1e-9);
    EXPECT_NEAR((y.min + y.max) / 2, 3, 1e-9);

    EXPECT_FALSE(meshInstanz(u"x"_s, std::make_shared<Mesh3D>(), {0, 0}, 1, 1, 1, 0, 0));
    EXPECT_FALSE(meshInstanz(u"x"_s, modell, {0, 0}, 0, 1, 1, 0, 0));
    auto kaputt = std::make_shared<Mesh3D>();
    kaputt->vertices.append(Vertex3D {{std::nan(""), 0, 0}, {}, {}});
    EXPECT_FALSE(meshInstanz(u"x"_s, kaputt, {0, 0}, 1, 1, 1, 0, 0));
}

} // namespace leuchtenkoerpertest
