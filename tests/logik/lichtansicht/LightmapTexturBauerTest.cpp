#include "logik/lichtansicht/LightmapTexturBauer.h"

#include "logik/beleuchtung/BeleuchtungsEngine.h"
#include "logik/lichtansicht/Tonwert.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace lightmaptexturbauertest {

using namespace lichtansicht;
using namespace Qt::StringLiterals;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

// 1000 lm alike in every direction: 1000 / 4π cd
LeuchteModel isotrop()
{
    LeuchteModel t;
    t.id = u"iso"_s;
    t.lichtstromLm = 1000;
    t.lorl = 1;
    t.isym = 1;
    for (int c = 0; c <= 360; c += 90)
        t.cAngles.append(c);
    for (double g = 0; g <= 180; g += 5)
        t.gAngles.append(g);
    for (qsizetype i = 0; i < t.cAngles.size(); ++i)
        t.candelaMatrix.append(QList<double>(t.gAngles.size(), 1000.0 / (4 * std::numbers::pi)));
    return t;
}

LeuchtenInstanz leuchte(double x, double y, double h)
{
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.leuchtenId = u"iso"_s;
    l.position = {x, y};
    l.montagehoeheM = h;
    return l;
}

std::uint32_t texel(const SchattenLightmap &lm, int i, int j)
{
    return (*lm.textur.pixel)[std::size_t(j) * lm.textur.breite + i];
}

const QList<Vec2> rechteck(double b, double t)
{
    return {{0, 0}, {b, 0}, {b, t}, {0, t}};
}

} // namespace

// The texel grid holds about 50,000 texels at most, enlarging the texel once.
TEST(Lightmap, TexelGitter)
{
    struct Fall
    {
        double a, b, t;
        int n, m;
    };
    for (const Fall f : {Fall {10, 10, 0.02, 224, 224},
                         {5, 2.5, 0.02, 250, 125},
                         {5, 2.5, 0.04, 125, 63},
                         {0.001, 0.001, 0.04, 1, 1},
                         // sizes that are no number never reach an integer cast
                         {std::nan(""), 2, 0.04, 1, 50}}) {
        const TexelGitter g = adaptivesTexelGitter(f.a, f.b, f.t);
        EXPECT_EQ(g.spalten, f.n) << f.a << "×" << f.b;
        EXPECT_EQ(g.zeilen, f.m) << f.a << "×" << f.b;
    }
}

// The direct light: the inverse square law under an isotropic luminaire, nothing from behind
// the surface, from within 1 cm of the light centre, or through a body in the way.
TEST(Lightmap, DirektesLichtMitHindernissen)
{
    const QHash<QString, LeuchteModel> modelle {{u"iso"_s, isotrop()}};
    const double i = 1000.0 / (4 * std::numbers::pi);
    const QList<LeuchtenInstanz> eine {leuchte(2, 2, 3)};
    EXPECT_NEAR(direktLuxAuf({0, 0, 1}, {}, eine, modelle, {2, 2, 0}), i / 9, 1e-9);
    // 45° off: cos θ / d² with d² = 18
    EXPECT_NEAR(direktLuxAuf({0, 0, 1}, {}, eine, modelle, {5, 2, 0}),
                i / 18 * std::cos(std::numbers::pi / 4),
                1e-9);
    EXPECT_EQ(direktLuxAuf({0, 0, -1}, {}, eine, modelle, {2, 2, 0}), 0) << "behind";
    EXPECT_EQ(direktLuxAuf({0, 0, 1}, {}, eine, modelle, {2, 2, 2.995}), 0) << "within 1 cm";
    EXPECT_EQ(direktLuxAuf({1, 0, 0}, {}, eine, modelle, {2, 5, 3}), 0) << "in its plane";
    EXPECT_EQ(direktLuxAuf({0, 0, 1}, {}, {}, modelle, {2, 2, 0}), 0);
    // the table is per 1000 lm: a luminaire of 4,000 lm gives four times the light
    LeuchteModel hell = isotrop();
    hell.lichtstromLm = 4000;
    EXPECT_NEAR(direktLuxAuf({0, 0, 1}, {}, eine, {{u"iso"_s, hell}}, {2, 2, 0}), 4 * i / 9, 1e-9);
    LeuchtenInstanz aus = leuchte(2, 2, 3);
    aus.dimmlevel = 0;
    EXPECT_EQ(direktLuxAuf({0, 0, 1}, {}, {aus}, modelle, {2, 2, 0}), 0);

    const auto tisch =
        beleuchtung::BeleuchtungsEngine::hindernisAusKoerper({2, 2}, 0, 1, 0.75, 1, 0);
    EXPECT_EQ(direktLuxAuf({0, 0, 1}, {tisch}, eine, modelle, {2, 2, 0.01}), 0) << "under the desk";
    EXPECT_NEAR(direktLuxAuf({0, 0, 1}, {tisch}, eine, modelle, {2, 2, 0.76}),
                i / std::pow(3 - 0.76, 2),
                1e-9)
        << "on top of it";
    // a body turned by 45° does not shade what only its bounding box covers
    const auto gedreht =
        beleuchtung::BeleuchtungsEngine::hindernisAusKoerper({0, 0}, 0, 1, 1, 1, 45);
    EXPECT_GT(
        direktLuxAuf({0, 0, 1}, {gedreht}, {leuchte(0.65, 0.65, 3)}, modelle, {0.65, 0.65, 0.01}),
        0);

    // only what stands inside the outline is an obstacle
    MoebelInstanz drin;
    drin.positionM = {1, 1};
    drin.breiteM = drin.tiefeM = 0.5;
    MoebelInstanz draussen = drin;
    draussen.positionM = {9, 9};
    EXPECT_EQ(raumHindernisse({drin, draussen}, {}, rechteck(4, 4)).size(), 1);
}

// Walls: openings stay transparent, texels are the tone-mapped sum of direct and indirect
// light; degenerate walls and outlines give the neutral grey texture.
TEST(Lightmap, WandUndFlaechen)
{
    LightmapEingabe e;
    e.texelM = 0.02;
    e.weisspunktLux = 200;
    e.indirekt = [](double, double) { return 200.0; };
    const SchattenLightmap wand =
        lightmap::wand(e, {0, 0}, {5, 0}, {0, 1, 0}, 2.5, {{0.2, 0.4, 0, 0.8}});
    // no obstacles: texels of at least 4 cm
    ASSERT_EQ(wand.textur.breite, 125);
    ASSERT_EQ(wand.textur.hoehe, 63);
    EXPECT_EQ(wand.spanneU, 5);
    EXPECT_EQ(wand.spanneV, 2.5);
    for (int j = 0; j < 63; ++j)
        for (int i = 0; i < 125; ++i) {
            const double fu = (i + 0.5) / 125, fv = (j + 0.5) / 63;
            const bool offen = fu >= 0.2 && fu <= 0.4 && fv <= 0.8;
            const std::uint32_t t = texel(wand, i, j);
            if (offen)
                EXPECT_EQ(t, 0u) << i << "," << j;
            else
                EXPECT_EQ(t, 0xFFFFFFFFu) << i << "," << j << " the white point is white";
        }

    for (const SchattenLightmap &leer :
         {lightmap::wand(e, {0, 0}, {0.00005, 0}, {0, 1, 0}, 2.5, {}),
          lightmap::wand(e, {0, 0}, {5, 0}, {0, 1, 0}, 0.00005, {}),
          lightmap::decke(e, {{0, 0}, {1, 1}}, 2.8)}) {
        ASSERT_EQ(leer.textur.breite, 1);
        EXPECT_EQ(texel(leer, 0, 0), 0xFF808080u);
        EXPECT_EQ(leer.spanneU, 1);
    }

    // no light at all is black, not transparent; negative indirect light counts as none
    e.indirekt = [](double, double) { return -50.0; };
    const SchattenLightmap dunkel = lightmap::boden(e, rechteck(1, 1));
    EXPECT_EQ(texel(dunkel, 3, 3), 0xFF000000u);

    // an L-shaped floor covers its bounding rectangle, transparent outside the L
    e.indirekt = [](double, double) { return 100.0; };
    const QList<Vec2> l {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};
    const SchattenLightmap boden = lightmap::boden(e, l);
    EXPECT_EQ(boden.ursprungU, 0);
    EXPECT_EQ(boden.spanneU, 4);
    EXPECT_EQ(boden.spanneV, 3);
    const int n = boden.textur.breite, m = boden.textur.hoehe;
    EXPECT_EQ(texel(boden, n - 1, m - 1), 0u);
    EXPECT_EQ(texel(boden, 0, m - 1), lightmap::grau(100, 200));
    EXPECT_EQ(texel(boden, n - 1, 0), lightmap::grau(100, 200));
}

// A lightmap with the room's desk: under the desk the floor is darker than beside it, and
// texels of 2 cm are softened while a lit texel beside a transparent one keeps its alpha.
TEST(Lightmap, SchattenUndWeichzeichnen)
{
    LightmapEingabe e;
    e.texelM = 0.02;
    e.weisspunktLux = 300;
    e.modelle = {{u"iso"_s, isotrop()}};
    e.leuchten = {leuchte(2, 2, 2.8)};
    e.hindernisse = {
        beleuchtung::BeleuchtungsEngine::hindernisAusKoerper({2, 2}, 0, 1.2, 0.75, 0.8, 0)};
    const SchattenLightmap lm = lightmap::boden(e, rechteck(4, 4));
    ASSERT_EQ(lm.textur.breite, 200);
    const std::uint32_t unter = texel(lm, 100, 100) & 0xFF;
    const std::uint32_t daneben = texel(lm, 100, 160) & 0xFF;
    EXPECT_EQ(unter, 0u);
    EXPECT_GT(daneben, 50u);

    // the blur: a step between 0 and 200 becomes a ramp, transparent texels stay
    std::vector<std::uint32_t> t(5 * 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            t[y * 5 + x] = x == 0 ? 0u : x < 3 ? 0xFF000000u : 0xFFC8C8C8u;
    lightmap::weichzeichnen(t, 5, 3);
    EXPECT_EQ(t[0], 0u);
    EXPECT_EQ(t[1] >> 24, 0xFFu);
    const int g1 = int(t[1] & 0xFF), g2 = int(t[2] & 0xFF), g3 = int(t[3] & 0xFF);
    EXPECT_LT(g1, g2);
    EXPECT_LT(g2, g3);
    EXPECT_LT(g3, 200);
    // texels of 1.5 cm are left sharp
    LightmapEingabe fein = e;
    fein.texelM = 0.015;
    fein.hindernisse = e.hindernisse;
    const SchattenLightmap scharf = lightmap::boden(fein, rechteck(1.5, 1.5));
    EXPECT_EQ(scharf.textur.breite, 100);
}

// The texels of a floor are the light at their centres as direktLuxAuf() gives it point by
// point, for luminaires of a table alike in every C plane and of one that is not, turned and
// tilted, dimmed, switched off or of an unknown type, with a body in the way.
TEST(Lightmap, TexelWieDasLichtImPunkt)
{
    LeuchteModel schief = isotrop();
    schief.id = u"schief"_s;
    schief.cAngles.clear();
    schief.candelaMatrix.clear();
    for (int c = 0; c <= 360; c += 30) {
        schief.cAngles.append(c);
        QList<double> zeile;
        for (const double g : std::as_const(schief.gAngles))
            zeile.append(g < 90 ? 300 * (1 + 0.5 * std::cos(c * std::numbers::pi / 180))
                                 * std::cos(g * std::numbers::pi / 180)
                                : 0.0);
        schief.candelaMatrix.append(zeile);
    }
    LightmapEingabe e;
    e.texelM = 0.01;
    e.weisspunktLux = 300;
    e.modelle = {{u"iso"_s, isotrop()}, {u"schief"_s, schief}};
    e.indirekt = [](double x, double y) { return 20 + 5 * x - 3 * y; };
    LeuchtenInstanz gedreht = leuchte(0.7, 0.3, 2.5);
    gedreht.leuchtenId = u"schief"_s;
    gedreht.rotationZ = 30;
    gedreht.neigungTilt = 20;
    gedreht.eigendrehungGrad = 10;
    LeuchtenInstanz gedimmt = leuchte(0.9, 0.1, 2.8);
    gedimmt.dimmlevel = 0.5;
    LeuchtenInstanz aus = leuchte(0.5, 0.25, 2.8);
    aus.dimmlevel = 0;
    LeuchtenInstanz unbekannt = leuchte(0.5, 0.25, 2.8);
    unbekannt.leuchtenId = u"fehlt"_s;
    // a wall light at 1.8 m beside a shelf that reaches above it
    e.leuchten = {
        leuchte(0.3, 0.2, 2.8), gedreht, gedimmt, aus, unbekannt, leuchte(0.95, 0.45, 1.8)};
    e.hindernisse = {
        beleuchtung::BeleuchtungsEngine::hindernisAusKoerper({0.4, 0.25}, 0, 0.3, 0.7, 0.2, 15),
        beleuchtung::BeleuchtungsEngine::hindernisAusKoerper({0.8, 0.4}, 0, 0.1, 2.6, 0.1, 0)};
    for (const bool decke : {false, true}) {
        const SchattenLightmap lm = decke ? lightmap::decke(e, rechteck(1, 0.5), 3.0)
                                          : lightmap::boden(e, rechteck(1, 0.5));
        ASSERT_TRUE(lm.textur.gueltig());
        const int n = lm.textur.breite, m = lm.textur.hoehe;
        ASSERT_EQ(n, 100);
        ASSERT_EQ(m, 50);
        const Vec3 normale {0, 0, decke ? -1.0 : 1.0};
        const double z = decke ? 2.99 : 0.01;
        int abweichend = 0, beschattet = 0;
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < n; ++i) {
                const double x = (i + 0.5) * 1.0 / n, y = (j + 0.5) * 0.5 / m;
                const double direkt =
                    direktLuxAuf(normale, e.hindernisse, e.leuchten, e.modelle, {x, y, z});
                const double ohne = direktLuxAuf(normale, {}, e.leuchten, e.modelle, {x, y, z});
                beschattet += direkt < ohne;
                abweichend +=
                    texel(lm, i, j) != lightmap::grau(direkt + e.indirekt(x, y), e.weisspunktLux);
            }
        EXPECT_EQ(abweichend, 0) << (decke ? "ceiling" : "floor");
        EXPECT_GT(beschattet, 100) << "the bodies cast shadows";
    }
}

} // namespace lightmaptexturbauertest
