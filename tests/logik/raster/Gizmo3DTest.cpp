#include "logik/raster/Gizmo3D.h"

#include "kern/geo3d/Vec2.h"
#include "kern/geo3d/Vec3.h"
#include "logik/raster/Kamera3D.h"

#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using geo3d::Vec2;
using geo3d::Vec3;

namespace {

double zurStrecke(Vec2 p, Vec2 a, Vec2 b)
{
    const Vec2 ab = b - a;
    if (ab.laengeQuadrat() < 1e-12)
        return (p - a).laenge();
    const double t = std::clamp((p - a).dot(ab) / ab.laengeQuadrat(), 0.0, 1.0);
    return (p - (a + ab * t)).laenge();
}

// Level with the handles' centre, looking along +y: z goes up the screen, x across it.
struct Blick
{
    raster::Kamera3D kamera;
    QSizeF groesse {800, 600};
    Vec3 zentrum {1, 2, 1.5};

    Blick()
    {
        kamera.ziel = zentrum;
        kamera.distanz = 3;
        kamera.azimutGrad = -90;
        kamera.elevationGrad = 0;
    }
    [[nodiscard]] Vec2 bild(const Vec3 &p) const { return *kamera.projiziere(p, groesse); }
    // a point `abstand` px beside the middle of the z handle, on the side away from x
    [[nodiscard]] Vec2 nebenZ(double abstand) const
    {
        const Vec2 c = bild(zentrum);
        const Vec2 z = bild(raster::gizmoAchsenEnde(zentrum, 2));
        const Vec2 x = bild(raster::gizmoAchsenEnde(zentrum, 0));
        Vec2 normale = Vec2 {-(z - c).y, (z - c).x}.normiert();
        if (normale.dot(x - c) > 0)
            normale = -normale;
        return (c + z) / 2 + normale * abstand;
    }
};

TEST(Gizmo3D, GreiftDieAchseUnter24Pixeln)
{
    const Blick b;
    const Vec2 c = b.bild(b.zentrum);
    const Vec2 p23 = b.nebenZ(23);
    // the others lie farther than 30 px, so the z handle alone is in reach
    EXPECT_GE(zurStrecke(p23, c, b.bild(raster::gizmoAchsenEnde(b.zentrum, 0))), 30);
    EXPECT_GE(zurStrecke(p23, c, b.bild(raster::gizmoAchsenEnde(b.zentrum, 1))), 30);

    const auto griff = raster::gizmoGreifen(b.kamera, b.groesse, b.zentrum, p23);
    ASSERT_TRUE(griff);
    EXPECT_EQ(griff->achse, 2);
    const Vec2 z = b.bild(raster::gizmoAchsenEnde(b.zentrum, 2));
    EXPECT_NEAR(griff->pixelProMeter, (z - c).laenge() / 0.6, 1e-9);
    EXPECT_LT(griff->richtung.y, -0.99);
    EXPECT_FALSE(raster::gizmoGreifen(b.kamera, b.groesse, b.zentrum, b.nebenZ(24)));

    // with the centre behind the camera nothing can be grabbed
    Blick hinten;
    hinten.kamera.ziel = hinten.zentrum + Vec3 {0, 10, 0};
    EXPECT_FALSE(raster::gizmoGreifen(hinten.kamera, hinten.groesse, hinten.zentrum, c));
}

TEST(Gizmo3D, ZiehenEntlangDerAchseVomStartAus)
{
    const raster::GizmoGriff hoch {2, {0, -1}, 100};
    const raster::GizmoLage start {{1, 2}, 2.0};
    const Vec2 druck {400, 300};
    struct Fall
    {
        raster::GizmoGriff griff;
        Vec2 jetzt;
        Vec2 position;
        double hoehe;
    };
    const Fall faelle[] = {
        {hoch, {400, 250}, {1, 2}, 2.5},
        {hoch, {400, 3000}, {1, 2}, 0.05},
        {hoch, {400, -3000}, {1, 2}, 6.0},
        // across the projected axis: nothing moves
        {hoch, {480, 300}, {1, 2}, 2.0},
        // the plan axes are free
        {{0, {1, 0}, 10}, {-600, 300}, {-99, 2}, 2.0},
        {{1, {0.6, 0.8}, 50}, {430, 340}, {1, 3}, 2.0},
    };
    for (const Fall &f : faelle) {
        const raster::GizmoLage l = raster::gizmoBewegen(f.griff, start, druck, f.jetzt);
        EXPECT_NEAR(l.positionM.x, f.position.x, 1e-9) << f.jetzt.x << " " << f.jetzt.y;
        EXPECT_NEAR(l.positionM.y, f.position.y, 1e-9) << f.jetzt.x << " " << f.jetzt.y;
        EXPECT_NEAR(l.hoeheM, f.hoehe, 1e-9) << f.jetzt.x << " " << f.jetzt.y;
    }
}

// A sign hung at 8 m stays there when its handle is nudged: 1 px down is 7.99 m, not 6 m.
TEST(Gizmo3D, HoeheAusserhalbDesBereichsSpringtNicht)
{
    const raster::GizmoGriff hoch {2, {0, -1}, 100};
    EXPECT_NEAR(raster::gizmoBewegen(hoch, {{0, 0}, 8.0}, {0, 0}, {0, 1}).hoeheM, 7.99, 1e-9);
    EXPECT_NEAR(raster::gizmoBewegen(hoch, {{0, 0}, 8.0}, {0, 0}, {0, -50}).hoeheM, 8.0, 1e-9);
}

} // namespace
