#include "logik/leuchten/LvkPolarMaler.h"

#include "hilfen/TestHilfen.h"
#include "logik/plan/AufzeichnungsGeraet.h"
#include "models/leuchte/LeuchteModel.h"

#include <QPainter>

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Positions are computed from cosines; a thousandth of a unit is far below a pixel.
constexpr double lageToleranz = 1e-9;

// Four planes, C90/C270 twice as bright as C0/C180, falling to nothing at 90°.
LeuchteModel kreuzLeuchte()
{
    LeuchteModel l;
    l.cAngles = {0, 90, 180, 270};
    l.gAngles = {0, 45, 90};
    l.candelaMatrix = {{100, 50, 0}, {200, 100, 0}, {100, 50, 0}, {200, 100, 0}};
    return l;
}

QList<AufzeichnungsMotor::Pfad> pfadeIn(const AufzeichnungsMotor &m, QRgb farbe)
{
    QList<AufzeichnungsMotor::Pfad> treffer;
    for (const auto &p : m.pfade)
        if (p.stift.style() != Qt::NoPen && p.stift.color().rgb() == farbe)
            treffer.append(p);
    return treffer;
}

QList<QPointF> punkte(const QPainterPath &pfad)
{
    QList<QPointF> ergebnis;
    for (int i = 0; i < pfad.elementCount(); ++i)
        ergebnis.append(pfad.elementAt(i));
    return ergebnis;
}

void erwartePunkt(const QPointF &ist, const QPointF &soll)
{
    EXPECT_NEAR(ist.x(), soll.x(), lageToleranz);
    EXPECT_NEAR(ist.y(), soll.y(), lageToleranz);
}

} // namespace

TEST(LvkPolarMaler, KurveLiegtAufDenAnalytischenPunkten)
{
    const LeuchteModel l = kreuzLeuchte();
    const QPointF m(100, 100);
    const double r = 85;
    const double d = std::sqrt(0.5) * r * 0.5;
    // C90 to the left and gamma 0 down, then C270 to the right coming back up.
    const QList<QPointF> soll {
        {100, 185}, {100 - d, 100 + d}, {100, 100}, {100, 100}, {100 + d, 100 + d}, {100, 185}};
    const QPolygonF kurve = lvk::polarKurve(l, 90, 270, m, r);
    ASSERT_EQ(kurve.size(), soll.size());
    for (qsizetype i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(i);
        erwartePunkt(kurve[i], soll[i]);
    }
    // The C0 plane is half as bright: its lowest point lies at half the radius.
    erwartePunkt(lvk::polarKurve(l, 0, 180, m, r).first(), {100, 142.5});
}

TEST(LvkPolarMaler, VollesDiagrammUndMiniaturZeichnenIhreTeile)
{
    const LeuchteModel l = kreuzLeuchte();
    const QRgb cyan = qRgb(0x00, 0xAC, 0xC1);
    const QRgb orange = qRgb(0xF3, 0x9C, 0x12);
    struct Fall
    {
        bool kompakt;
        int kreise;
        int achsen;
        double stiftBreite;
    };
    // full: background disc and four grid circles, two axes
    for (const Fall &f : {Fall {false, 5, 2, 2.2}, Fall {true, 0, 0, 1.4}}) {
        SCOPED_TRACE(f.kompakt);
        AufzeichnungsGeraet geraet;
        {
            QPainter maler(&geraet);
            lvk::LvkPolarMaler().paint(maler, {&l, f.kompakt}, QSizeF(200, 300));
        }
        const auto &motor = geraet.motor();
        int kreise = 0;
        for (const auto &p : motor.pfade)
            if (p.pfad.elementCount() > 0 && p.pfad.boundingRect().center() == QPointF(100, 150)
                && std::abs(p.pfad.boundingRect().width() - p.pfad.boundingRect().height()) < 1e-9
                && p.stift.color().rgb() != cyan && p.stift.color().rgb() != orange)
                ++kreise;
        EXPECT_EQ(kreise, f.kreise);
        EXPECT_EQ(motor.linien.size(), f.achsen);

        const auto durchgezogen = pfadeIn(motor, cyan);
        ASSERT_EQ(durchgezogen.size(), 1);
        EXPECT_DOUBLE_EQ(durchgezogen.first().stift.widthF(), f.stiftBreite);
        EXPECT_EQ(durchgezogen.first().stift.capStyle(), Qt::RoundCap);
        // the width decides the radius: 0.85 of half of 200
        erwartePunkt(punkte(durchgezogen.first().pfad).first(), {100, 235});
        EXPECT_GT(pfadeIn(motor, orange).size(), 1);
    }
}

TEST(LvkPolarMaler, OhneLichtstaerkenNurDasRaster)
{
    LeuchteModel stripe;
    stripe.cAngles = {0};
    AufzeichnungsGeraet geraet;
    {
        QPainter maler(&geraet);
        lvk::LvkPolarMaler().paint(maler, {&stripe, false}, QSizeF(100, 100));
        lvk::LvkPolarMaler().paint(maler, {nullptr, false}, QSizeF(100, 100));
    }
    EXPECT_EQ(geraet.motor().pfade.size(), 10);
}

TEST(LvkPolarMaler, StricheLaufenUeberEckenWeiter)
{
    const QPolygonF quadrat({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const auto s = lvk::striche(quadrat, 5, 8.5);
    // dashes start at 0, 8.5, 17, 25.5 and 34 of the 40 units around
    ASSERT_EQ(s.size(), 5);
    EXPECT_EQ(s[0], QPolygonF({{0, 0}, {5, 0}}));
    ASSERT_EQ(s[1].size(), 3);
    erwartePunkt(s[1][0], {8.5, 0});
    erwartePunkt(s[1][1], {10, 0});
    erwartePunkt(s[1][2], {10, 3.5});
    erwartePunkt(s[4][0], {0, 6});
    erwartePunkt(s[4][1], {0, 1});

    // the last dash is cut where the outline ends
    const auto kurz = lvk::striche(QPolygonF({{0, 0}, {9, 0}}), 5, 8.5);
    ASSERT_EQ(kurz.size(), 3);
    erwartePunkt(kurz[2][0], {1, 0});
    erwartePunkt(kurz[2][1], {0, 0});
}
