#include "logik/plan/LeuchtenFootprints.h"

#include "AufzeichnungsGeraet.h"
#include "logik/plan/Ansicht.h"
#include "models/elemente/LeuchtenInstanz.h"

#include <QPainter>

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// Positions are in drawing units computed from metres and angles.
constexpr double footprintToleranz = 1e-9;

LeuchteModel typ(const QString &id, bool rund)
{
    LeuchteModel l;
    l.id = id;
    l.isym = rund ? 1 : 0;
    l.cAngles = {0, 90, 180, 270, 360};
    l.gAngles = {0, 45, 90};
    for (int i = 0; i < 5; ++i)
        l.candelaMatrix.append({300, rund || i % 2 == 0 ? 300.0 : 100.0, 0});
    return l;
}

LeuchtenInstanz leuchte(double tilt, double rotation)
{
    LeuchtenInstanz l;
    l.id = u"l"_s;
    l.leuchtenId = u"t"_s;
    l.position = {2, 2};
    l.neigungTilt = tilt;
    l.rotationZ = rotation;
    return l;
}

} // namespace

TEST(LeuchtenFootprints, KippungsPfeil)
{
    struct Fall
    {
        double tilt;
        // 0 for no arrow
        double laenge;
    };
    // 0.3 m × sin(tilt): 7.5 units at 30°; under 2 units (about 7.7°) no arrow
    for (const Fall f : {Fall {0.5, 0},
                         Fall {7.5, 0},
                         Fall {8, 0.3 * 50 * std::sin(8 * std::numbers::pi / 180)},
                         Fall {30, 7.5},
                         Fall {90, 15}}) {
        SCOPED_TRACE(f.tilt);
        AufzeichnungsGeraet geraet;
        {
            QPainter p(&geraet);
            plan::zeichneKippungsPfeil(p, leuchte(f.tilt, 90));
        }
        if (f.laenge == 0) {
            EXPECT_TRUE(geraet.motor().linien.isEmpty());
            continue;
        }
        ASSERT_EQ(geraet.motor().linien.size(), 3);
        const QLineF schaft = geraet.motor().linien[0].linie;
        EXPECT_NEAR(schaft.length(), f.laenge, footprintToleranz);
        // along the rotation: 90° points down the plan
        EXPECT_NEAR(schaft.p2().x(), 100, footprintToleranz);
        EXPECT_NEAR(schaft.p2().y(), 100 + f.laenge, footprintToleranz);
        EXPECT_NEAR(geraet.motor().linien[1].linie.length(), 6, footprintToleranz);
        // a width in drawing units, not px
        EXPECT_DOUBLE_EQ(geraet.motor().linien[0].stift.widthF(), 1.5);
    }
}

TEST(LeuchtenFootprints, RadiusRingeUndVerschiebung)
{
    plan::FootprintSpeicher speicher;
    const auto &rund = speicher.footprint(typ(u"t"_s, true));
    ASSERT_TRUE(rund && rund->rotationssymmetrisch);
    struct Fall
    {
        double scale;
        double radius;
    };
    // 0.7 m, but never under 24 px
    for (const Fall f : {Fall {1, 35}, Fall {0.5, 48}}) {
        SCOPED_TRACE(f.scale);
        AufzeichnungsGeraet geraet;
        {
            QPainter p(&geraet);
            plan::zeichneFootprint(p, {{0, 0}, f.scale}, leuchte(30, 0), *rund);
        }
        const auto &pfade = geraet.motor().pfade;
        ASSERT_EQ(pfade.size(), 5);
        // four rings around the luminaire, the outer one of the full radius
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(pfade[i].pfad.boundingRect().center().x(), 100, footprintToleranz);
            EXPECT_NEAR(pfade[i].pfad.boundingRect().center().y(), 100, footprintToleranz);
            EXPECT_NEAR(pfade[i].pfad.boundingRect().width(),
                        2 * f.radius * (i + 1) / 4,
                        footprintToleranz);
        }
        // the circle moves by R × sin 30° along the rotation (0°: to the right)
        const QRectF kreis = pfade[4].pfad.boundingRect();
        EXPECT_NEAR(kreis.center().x(), 100 + f.radius / 2, footprintToleranz);
        EXPECT_NEAR(kreis.center().y(), 100, footprintToleranz);
        EXPECT_NEAR(kreis.width(), 2 * f.radius, footprintToleranz);
    }
}

TEST(LeuchtenFootprints, EinmalProTyp)
{
    plan::FootprintSpeicher speicher;
    LeuchteModel t = typ(u"t"_s, false);
    for (int i = 0; i < 1500; ++i)
        ASSERT_TRUE(speicher.footprint(t));
    EXPECT_EQ(speicher.berechnungen(), 1);
    // an asymmetric type is a polygon of 72 points, turned with the luminaire
    AufzeichnungsGeraet geraet;
    {
        QPainter p(&geraet);
        plan::zeichneFootprint(p, {{0, 0}, 1}, leuchte(0, 0), *speicher.footprint(t));
    }
    ASSERT_EQ(geraet.motor().pfade.size(), 5);
    EXPECT_EQ(geraet.motor().pfade[4].pfad.elementCount(), 72);
    // a changed intensity table is worked out again; a type without one has no footprint
    t.candelaMatrix[0][1] = 250;
    (void)speicher.footprint(t);
    EXPECT_EQ(speicher.berechnungen(), 2);
    LeuchteModel leer;
    leer.id = u"leer"_s;
    EXPECT_FALSE(speicher.footprint(leer));
}
