#include "logik/beleuchtung/PatchIntegral.h"

#include "logik/beleuchtung/Arkustangens.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace patchintegraltest {

using namespace beleuchtung;

namespace {

// A square of side 2a at height d above the origin, facing down.
Rechteck quadratUeber(double a, double d)
{
    return {{0, 0, d}, {a, 0, 0}, {0, a, 0}};
}

// Form factor from a differential area to a parallel rectangle a × b whose corner lies on the
// area's normal at distance c.
double eckFormfaktor(double a, double b, double c)
{
    const double x = a / c;
    const double y = b / c;
    return (x / std::sqrt(1 + x * x) * std::atan(y / std::sqrt(1 + x * x))
            + y / std::sqrt(1 + y * y) * std::atan(x / std::sqrt(1 + y * y)))
        / (2 * std::numbers::pi);
}

constexpr double rundung = 1e-12;

} // namespace

TEST(PatchIntegral, RaumwinkelUndFormfaktorEinesQuadrats)
{
    struct Fall
    {
        double a;
        double d;
    };
    const Fall faelle[] = {{0.25, 2}, {0.25, 0.25}, {0.25, 0.01}, {3, 0.5}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.a << " " << fall.d);
        const Rechteck r = quadratUeber(fall.a, fall.d);
        const double a2 = fall.a * fall.a;
        EXPECT_NEAR(raumwinkel({0, 0, 0}, r), 4 * std::asin(a2 / (a2 + fall.d * fall.d)), rundung);
        EXPECT_NEAR(formfaktorPunktRechteck({0, 0, 0}, {0, 0, 1}, r),
                    4 * eckFormfaktor(fall.a, fall.a, fall.d),
                    rundung);
        // Off the axis the square is four corner rectangles of other sizes.
        const Vec3 p {0.1 * fall.a, -0.3 * fall.a, 0};
        const double soll = eckFormfaktor(0.9 * fall.a, 0.7 * fall.a, fall.d)
            + eckFormfaktor(1.1 * fall.a, 0.7 * fall.a, fall.d)
            + eckFormfaktor(0.9 * fall.a, 1.3 * fall.a, fall.d)
            + eckFormfaktor(1.1 * fall.a, 1.3 * fall.a, fall.d);
        EXPECT_NEAR(formfaktorPunktRechteck(p, {0, 0, 1}, r), soll, rundung);
    }
}

TEST(PatchIntegral, GeschlosseneFlaechenSehenDieGanzeHalbkugel)
{
    // From points of the floor of a 4 × 3 × 2.5 m box, ceiling and walls fill the view: the
    // form factors sum to 1; a rectangle cut by the receiver's plane counts with its front part.
    const Rechteck decke {{2, 1.5, 2.5}, {2, 0, 0}, {0, 1.5, 0}};
    const Rechteck waende[] = {{{2, 0, 1.25}, {2, 0, 0}, {0, 0, 1.25}},
                               {{2, 3, 1.25}, {2, 0, 0}, {0, 0, 1.25}},
                               {{0, 1.5, 1.25}, {0, 1.5, 0}, {0, 0, 1.25}},
                               {{4, 1.5, 1.25}, {0, 1.5, 0}, {0, 0, 1.25}}};
    for (const Vec3 &p : {Vec3 {2, 1.5, 0}, Vec3 {0.05, 0.1, 0}, Vec3 {3.9, 2.0, 0.8}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        double summe = formfaktorPunktRechteck(p, {0, 0, 1}, decke);
        for (const auto &w : waende)
            summe += formfaktorPunktRechteck(p, {0, 0, 1}, w);
        EXPECT_NEAR(summe, 1.0, 1e-9);
    }
}

TEST(PatchIntegral, LichtstromEinerQuelleAufEinRechteck)
{
    // Equal intensity: the flux is the solid angle exactly, however finely the rectangle is
    // split. A Lambertian source facing the rectangle sends π times its form factor.
    for (const double d : {2.0, 0.3, 0.01}) {
        SCOPED_TRACE(d);
        const Rechteck r = quadratUeber(0.25, d);
        const Vec3 quelle {0.05, 0.02, 0};
        const double gleich =
            lichtstromAufRechteck(quelle, r, [](const Vec3 &, const Vec3 &) { return 1.0; });
        EXPECT_NEAR(gleich, raumwinkel(quelle, r), 1e-9);
        const double lambert =
            lichtstromAufRechteck(quelle, r, [](const Vec3 &richtung, const Vec3 &) {
                return richtung.z / richtung.laenge();
            });
        // each piece takes the intensity at its centre
        constexpr double stueckMitten = 0.003;
        EXPECT_NEAR(lambert / (std::numbers::pi * formfaktorPunktRechteck(quelle, {0, 0, 1}, r)),
                    1.0,
                    stueckMitten);
    }
}

TEST(PatchIntegral, ArkustangensWieDieBibliothek)
{
    // Every quadrant, the axes, both sides of the 15° split, ratios from 1e-12 to 1e12 and the
    // signed zeros: within 5 units in the last place of the library's atan2, signs alike.
    int faelle = 0;
    for (const double winkel : {0.0,
                                1e-9,
                                0.1,
                                0.26,
                                0.2618,
                                0.262,
                                0.5,
                                0.7853981633974483,
                                1.0,
                                1.3,
                                1.5707963267948966,
                                2.0,
                                2.9,
                                3.14159,
                                3.141592653589793})
        for (const double vorzeichen : {1.0, -1.0})
            for (const double radius : {1e-6, 1.0, 3e4}) {
                const double y = vorzeichen * radius * std::sin(winkel);
                const double x = radius * std::cos(winkel);
                const double soll = std::atan2(y, x);
                const double ulp = std::nextafter(std::abs(soll), INFINITY) - std::abs(soll);
                EXPECT_LE(std::abs(arkustangens2(y, x) - soll), 5 * ulp) << y << " " << x;
                ++faelle;
            }
    for (const double verhaeltnis : {1e-12, 1e-5, 0.3, 3.0, 1e5, 1e12}) {
        const double soll = std::atan2(verhaeltnis, 1.0);
        EXPECT_NEAR(arkustangens2(verhaeltnis, 1.0), soll, 5e-16 * soll);
    }
    for (const double y : {0.0, -0.0})
        for (const double x : {0.0, -0.0, 1.0, -1.0}) {
            EXPECT_EQ(arkustangens2(y, x), std::atan2(y, x));
            EXPECT_EQ(std::signbit(arkustangens2(y, x)), std::signbit(std::atan2(y, x)));
        }
    EXPECT_EQ(faelle, 90);
}

} // namespace patchintegraltest
