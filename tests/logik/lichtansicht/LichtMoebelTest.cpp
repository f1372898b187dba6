#include "logik/lichtansicht/LichtMoebel.h"

#include "logik/lichtansicht/KugelStrahler.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace lichtmoebeltest {

using namespace lichtansicht;
using namespace Qt::StringLiterals;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

qsizetype mitNormale(const QList<Flaeche3D> &f, const Vec3 &n)
{
    return std::count_if(f.cbegin(), f.cend(), [&](const Flaeche3D &a) {
        return a.normale && (*a.normale - n).laenge() < 1e-9;
    });
}

} // namespace

// Tiles of at most 10 cm per face, a bottom only 1 cm or more off the floor, at most 200 per
// edge, the sides turned with the piece.
TEST(LichtMoebel, KachelnDerFlaechen)
{
    const MoebelLicht ohneLicht;
    QList<Flaeche3D> f;
    baueQuaderKacheliert(f, 0xFF112233, u"m"_s, 0, 1, 0.8, 0.5, 0, {2, 2}, ohneLicht);
    EXPECT_EQ(f.size(), 50 + 80 + 40 + 80 + 40);
    EXPECT_EQ(mitNormale(f, {0, 0, 1}), 50);
    EXPECT_EQ(mitNormale(f, {0, -1, 0}), 80);
    EXPECT_EQ(mitNormale(f, {1, 0, 0}), 40);
    for (const Flaeche3D &a : f) {
        EXPECT_EQ(a.id, u"m"_s);
        EXPECT_EQ(a.farbe, 0xFF112233u);
        ASSERT_TRUE(a.eckenHelligkeit);
        EXPECT_EQ(a.eckenHelligkeit->size(), 4);
    }
    f.clear();
    baueQuaderKacheliert(f, 0, u"m"_s, 0.01, 1, 0.8, 0.5, 0, {2, 2}, ohneLicht);
    EXPECT_EQ(f.size(), 340);
    EXPECT_EQ(mitNormale(f.mid(290), {0, 0, -1}), 50);
    f.clear();
    baueQuaderKacheliert(f, 0, u"m"_s, 0.009, 1, 0.8, 0.5, 0, {2, 2}, ohneLicht);
    EXPECT_EQ(f.size(), 290);

    // edges of 5 cm, 20 m and 25 m: 1, 200 and 200 tiles along them
    f.clear();
    baueQuaderKacheliert(f, 0, u"m"_s, 0, 20, 0.05, 25, 0, {0, 0}, ohneLicht);
    EXPECT_EQ(mitNormale(f, {0, 0, 1}), 200 * 200);
    EXPECT_EQ(mitNormale(f, {0, -1, 0}), 200);
    const Flaeche3D &oben = f.first();
    EXPECT_NEAR((oben.punkte[1] - oben.punkte[0]).laenge(), 0.1, 1e-12);
    EXPECT_NEAR((oben.punkte[3] - oben.punkte[0]).laenge(), 0.125, 1e-12);

    // turned by 90°: the −y side faces +x
    f.clear();
    baueQuaderKacheliert(f, 0, u"m"_s, 0, 1, 0.8, 0.5, 90, {2, 2}, ohneLicht);
    EXPECT_EQ(mitNormale(f, {1, 0, 0}), 80);
    f.clear();
    baueQuaderKacheliert(f, 0, u"m"_s, 0, 0, 0.8, 0.5, 0, {2, 2}, ohneLicht);
    EXPECT_TRUE(f.isEmpty());
}

// The top of a box under a lamp is lit by E = I · cos³θ / h², the part of the top a shelf above
// shades is dark, the box's own boxes never shade it, and the underside sees the floor.
TEST(LichtMoebel, HelligkeitAusDemDirektenLicht)
{
    const QHash<QString, LeuchteModel> typen {{u"kugel"_s, kugelStrahler()}};
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.leuchtenId = u"kugel"_s;
    l.position = {0, 0};
    l.montagehoeheM = 2.5;
    const QList<LambertQuelle> q = lichtQuellen({l}, typen);
    // the box's own box, and a shelf over the half x > 0.05 of the top
    const QList<RasterAabb> h {{-0.5, -0.5, 0, 0.5, 0.5, 0.5, {}, u"kiste"_s},
                               {0.05, -1, 1.5, 1, 1, 1.6, {}, u"regal"_s}};
    MoebelLicht licht;
    licht.quellen = &q;
    licht.hindernisse = &h;
    licht.weisspunktLux = 40;
    licht.boden = [](double, double) { return 100.0; };
    licht.reflexionsgradBoden = 0.2;
    QList<Flaeche3D> f;
    baueQuaderKacheliert(f, 0, u"kiste"_s, 0.1, 1, 0.4, 1, 0, {0, 0}, licht);
    const double cd = 1000.0 / (4 * std::numbers::pi);
    bool hell = false, dunkel = false;
    for (const Flaeche3D &a : f) {
        for (double b : *a.eckenHelligkeit) {
            EXPECT_GE(b, 0);
            EXPECT_LE(b, 1.2);
        }
        if (a.normale->z < 0.5)
            continue;
        for (qsizetype i = 0; i < 4; ++i) {
            const Vec3 &p = a.punkte[i];
            const double r = std::sqrt(p.x * p.x + p.y * p.y + 2.0 * 2.0);
            const double soll =
                p.x > 0.05 + 1e-9 ? 0 : helleOpazitaet(cd * std::pow(2 / r, 3) / 4, 40);
            EXPECT_NEAR((*a.eckenHelligkeit)[i], soll, 1e-9) << p.x << "," << p.y;
            hell = hell || soll > 0.5;
            dunkel = dunkel || soll == 0;
        }
    }
    EXPECT_TRUE(hell && dunkel);
    // the underside: no direct light from above, 100 lx × 0.2 × 0.5 from the floor
    for (const Flaeche3D &a : f) {
        if (a.normale->z > -0.5)
            continue;
        for (double b : *a.eckenHelligkeit)
            EXPECT_NEAR(b, helleOpazitaet(10, 40), 1e-9);
    }
}

// The engine's furniture faces add their inter-reflected light, from the face that best faces
// the tiled one; a room calculated without furniture has no sampler.
TEST(LichtMoebel, IndirektesLichtDerBerechnetenFlaechen)
{
    RaumModel r;
    EXPECT_FALSE(moebelLuxSampler(r));
    MoebelFaceLuxEintrag oben;
    oben.flaecheIndex = 0;
    oben.nz = 1;
    oben.direktLux = 300;
    oben.lux = 380;
    MoebelFaceLuxEintrag seite;
    seite.flaecheIndex = 1;
    seite.nx = 1;
    seite.direktLux = 20;
    seite.lux = 60;
    r.moebelLuxGitter = projekt::MoebelLux {{u"kiste"_s, {oben, seite}}};
    const std::optional<MoebelLuxSampler> m = moebelLuxSampler(r);
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)(u"kiste"_s, {0, 0, 1})->gesamt, 380);
    EXPECT_EQ((*m)(u"kiste"_s, {0.9, 0, 0.1})->direkt, 20);
    EXPECT_FALSE((*m)(u"andere"_s, {0, 0, 1}));
    // every face turned away, and a direction without length, light nothing
    EXPECT_FALSE((*m)(u"kiste"_s, {-1, 0, -1}));
    EXPECT_FALSE((*m)(u"kiste"_s, {0, 0, 0}));
    // the direction's length does not matter
    EXPECT_EQ((*m)(u"kiste"_s, {0, 0, 7})->gesamt, 380);

    // no luminaire: the +x side shows its face's 40 lx of inter-reflection, every other face the
    // top's 80 lx, the top being the nearer direction (or the first on a tie)
    MoebelLicht licht;
    licht.moebel = m;
    licht.weisspunktLux = 100;
    QList<Flaeche3D> f;
    baueQuaderKacheliert(f, 0, u"kiste"_s, 0, 0.2, 0.2, 0.2, 0, {0, 0}, licht);
    for (const Flaeche3D &a : f) {
        const double soll = helleOpazitaet(a.normale->x > 0.5 ? 40 : 80, 100);
        for (double b : *a.eckenHelligkeit)
            EXPECT_NEAR(b, soll, 1e-12);
    }
}

} // namespace lichtmoebeltest
