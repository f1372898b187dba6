#include "logik/raster/Kamera3D.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace kamera3dtest {

using namespace raster;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {
// double arithmetic through a few matrix products
constexpr double eng = 1e-9;
// the distances are quoted to two decimals
constexpr double zweiStellen = 0.005;

QList<Vec3> raumEcken(double b, double t, double h)
{
    QList<Vec3> ecken;
    for (double x : {0.0, b})
        for (double y : {0.0, t})
            for (double z : {0.0, h})
                ecken.append({x, y, z});
    return ecken;
}
} // namespace

TEST(Kamera3D, NeueKameraProjiziertIhrZielInDieMitte)
{
    const Kamera3D k;
    const double e = 30 * std::numbers::pi / 180, a = 45 * std::numbers::pi / 180;
    const Vec3 auge = k.kameraPosition();
    EXPECT_NEAR(auge.x, 12 * std::cos(e) * std::cos(a), eng);
    EXPECT_NEAR(auge.y, 12 * std::cos(e) * std::sin(a), eng);
    EXPECT_NEAR(auge.z, 12 * std::sin(e), eng);

    const QSizeF groesse(800, 600);
    const std::optional<Vec2> mitte = k.projiziere(k.ziel, groesse);
    ASSERT_TRUE(mitte);
    EXPECT_NEAR(mitte->x, 400, eng);
    EXPECT_NEAR(mitte->y, 300, eng);
    EXPECT_FALSE(k.projiziere(auge + (auge - k.ziel), groesse)) << "behind the camera";
    EXPECT_NEAR(k.kameraTiefe(k.ziel), 12, eng);

    const std::optional<Strahl> s = k.strahl({400, 300}, groesse);
    ASSERT_TRUE(s);
    const Vec3 soll = (k.ziel - auge).normiert();
    EXPECT_NEAR(s->richtung.x, soll.x, eng);
    EXPECT_NEAR(s->richtung.y, soll.y, eng);
    EXPECT_NEAR(s->richtung.z, soll.z, eng);
    EXPECT_FALSE(k.strahl({1, 1}, QSizeF(0, 600)));
}

TEST(Kamera3D, OrbitDollyUndPanBleibenInIhrenGrenzen)
{
    Kamera3D k;
    k.orbit(400, 100);
    EXPECT_EQ(k.elevationGrad, 89);
    EXPECT_EQ(k.azimutGrad, 445) << "the azimuth does not wrap";
    k.orbit(0, -500);
    EXPECT_EQ(k.elevationGrad, -89);
    k.dolly(0);
    EXPECT_EQ(k.distanz, 0.5);
    k.distanz = 12;
    k.dolly(1000);
    EXPECT_EQ(k.distanz, 200);
    k.dolly(std::nan(""));
    EXPECT_EQ(k.distanz, 200);

    Kamera3D p;
    p.pan(QSizeF(800, 0), 10, 10);
    EXPECT_EQ(p.ziel, Vec3 {});
    // dragging right moves the target to the left of the view
    p.pan(QSizeF(800, 600), 100, 0);
    const Vec3 rechts = (p.ziel - p.kameraPosition()).kreuz({0, 0, 1});
    EXPECT_LT(p.ziel.dot(rechts), 0);
}

TEST(Kamera3D, AutoFitZeigtDenRaumImEngerenSichtfeld)
{
    Kamera3D k;
    k.autoFit({{3, 4, 5}}, QSizeF(1600, 900));
    EXPECT_EQ(k.ziel, (Vec3 {3, 4, 5}));
    EXPECT_EQ(k.distanz, 5);

    k.autoFit(raumEcken(10, 6, 3), QSizeF(1600, 900));
    EXPECT_NEAR(k.ziel.x, 5, eng);
    EXPECT_NEAR(k.ziel.y, 3, eng);
    EXPECT_NEAR(k.ziel.z, 1.5, eng);
    EXPECT_NEAR(k.distanz, 15.49, zweiStellen);
    k.autoFit(raumEcken(10, 6, 3), QSizeF(900, 1600));
    EXPECT_NEAR(k.distanz, 27.54, zweiStellen);

    const Kamera3D vorher = k;
    k.autoFit({}, QSizeF(900, 1600));
    EXPECT_EQ(k, vorher);
}

TEST(Kamera3D, GehenFolgtDerBlickrichtung)
{
    Kamera3D k;
    // at azimuth 180° the camera stands on −x of the target and looks along +x
    k.azimutGrad = 180;
    k.elevationGrad = 0;
    k.bewegeBlickrichtung3D(0, 1);
    EXPECT_NEAR(k.ziel.x, 0, eng);
    EXPECT_NEAR(k.ziel.y, -1, eng);
    EXPECT_NEAR(k.ziel.z, 0, eng);
    k.bewegeBlickrichtung3D(2, 0);
    EXPECT_NEAR(k.ziel.x, 2, eng);

    Kamera3D aufZiel;
    aufZiel.distanz = 0;
    aufZiel.bewegeBlickrichtung3D(1, 1);
    EXPECT_EQ(aufZiel.ziel, Vec3 {});
}

} // namespace kamera3dtest
