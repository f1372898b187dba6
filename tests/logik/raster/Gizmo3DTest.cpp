#include "logik/raster/Gizmo3D.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

using namespace raster;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {

const QSizeF groesse(1200, 800);

Kamera3D kamera()
{
    Kamera3D k;
    k.ziel = {2, 1, 1.5};
    k.distanz = 6;
    return k;
}

double abstand(const Vec2 &p, const Vec2 &a, const Vec2 &b)
{
    const Vec2 ab = b - a;
    const double t = std::clamp((p - a).dot(ab) / ab.dot(ab), 0.0, 1.0);
    return (p - (a + ab * t)).laenge();
}

} // namespace

// A press takes the handle whose projected segment lies within 24 pixels, the nearest one,
// the lower axis on a tie; nothing when the centre lies behind the camera.
TEST(Gizmo3D, GreiftNaechsteAchseUnter24Pixeln)
{
    const Kamera3D k = kamera();
    const Vec3 z = k.ziel;
    const Vec2 o = *k.projiziere(z, groesse);
    const Vec2 ez = *k.projiziere(gizmoAchsenEnde(z, 2), groesse);
    const Vec2 ex = *k.projiziere(gizmoAchsenEnde(z, 0), groesse);
    const Vec2 ey = *k.projiziere(gizmoAchsenEnde(z, 1), groesse);
    const Vec2 hinaus = (ez - o).normiert();
    for (const auto &[px, gegriffen] : {std::pair {23.0, true}, {24.0, false}}) {
        const Vec2 p = ez + hinaus * px;
        ASSERT_GT(abstand(p, o, ex), 24);
        ASSERT_GT(abstand(p, o, ey), 24);
        const std::optional<GizmoGriff> g = gizmoGreifen(z, k, groesse, QPointF(p.x, p.y));
        EXPECT_EQ(g.has_value(), gegriffen) << px;
        if (g) {
            EXPECT_EQ(g->achse, 2);
            EXPECT_NEAR(g->pixelProMeter, (ez - o).laenge() / gizmoAchsenLaengeM, 1e-9);
            EXPECT_NEAR(g->richtung.x, hinaus.x, 1e-9);
            EXPECT_NEAR(g->richtung.y, hinaus.y, 1e-9);
        }
    }
    // at the centre every handle is 0 pixels away: x wins
    const auto mitte = gizmoGreifen(z, k, groesse, QPointF(o.x, o.y));
    ASSERT_TRUE(mitte);
    EXPECT_EQ(mitte->achse, 0);
    // a centre behind the camera takes nothing
    const Vec3 hinten = k.kameraPosition() + (k.kameraPosition() - k.ziel);
    EXPECT_FALSE(gizmoGreifen(hinten, k, groesse, QPointF(o.x, o.y)));
}

// Only travel along the projected axis moves the sign, always from the start values; the
// height stays within 0.05 … 6 m and plan moves have no bounds.
TEST(Gizmo3D, ZiehenEntlangDerAchse)
{
    const GizmoLage start {QPointF(1, 2), 2.5};
    GizmoGriff hoch {2, {0, -1}, 100};
    struct Fall
    {
        GizmoGriff griff;
        QPointF delta;
        QPointF position;
        double hoehe;
    };
    const Fall faelle[] = {
        {hoch, {0, -50}, {1, 2}, 3.0},
        {hoch, {0, -1000}, {1, 2}, 6.0},
        {hoch, {0, 1000}, {1, 2}, 0.05},
        {hoch, {80, 0}, {1, 2}, 2.5},
        {{0, {1, 0}, 50}, {100, 30}, {3, 2}, 2.5},
        {{0, {1, 0}, 50}, {-5000, 0}, {-99, 2}, 2.5},
        {{1, {0.6, 0.8}, 10}, {6, 8}, {1, 3}, 2.5},
    };
    for (const Fall &f : faelle) {
        const GizmoLage neu = gizmoZiehen(f.griff, start, f.delta);
        EXPECT_NEAR(neu.positionM.x(), f.position.x(), 1e-9) << f.delta.x() << "," << f.delta.y();
        EXPECT_NEAR(neu.positionM.y(), f.position.y(), 1e-9);
        EXPECT_NEAR(neu.hoeheM, f.hoehe, 1e-9);
    }
}
