#include "logik/plan/OeffnungsSymbol.h"

#include "logik/plan/Schnitt.h"

#include <gtest/gtest.h>

namespace {

constexpr double symbolToleranz = 1e-9;

WandOeffnung tuer(double breiteM, double positionM, int kante = 0)
{
    WandOeffnung o;
    o.typ = WandOeffnungsTyp::tuer;
    o.breiteM = breiteM;
    o.positionEntlangM = positionM;
    o.kanteIndex = kante;
    return o;
}

} // namespace

TEST(OeffnungsSymbol, DoppelFluegelAb120)
{
    const QList<QPointF> raum {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
    const auto k = oeffnungssymbol::kante(raum[0], raum[1], oeffnungssymbol::polygonIstCw(raum));
    ASSERT_TRUE(k);
    struct Fall
    {
        double breiteM;
        qsizetype fluegel;
        double radius;
    };
    for (const Fall f : {Fall {1.20, 2, 30}, Fall {1.19, 1, 59.5}}) {
        SCOPED_TRACE(f.breiteM);
        const WandOeffnung o = tuer(f.breiteM, 2);
        const auto fl = oeffnungssymbol::tuerFluegel(*k, o, oeffnungssymbol::laibung(*k, o, {}));
        ASSERT_EQ(fl.size(), f.fluegel);
        for (const auto &x : fl) {
            EXPECT_NEAR(x.radius, f.radius, symbolToleranz);
            EXPECT_NEAR(x.blatt.length(), f.radius, symbolToleranz);
        }
    }
}

TEST(OeffnungsSymbol, TuerenOeffnenInDenRaum)
{
    const QList<QPointF> cw {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
    const QList<QPointF> ccw {{0, 0}, {0, 200}, {200, 200}, {200, 0}};
    for (const auto &raum : {cw, ccw})
        for (const auto seite : {AnschlagSeite::links, AnschlagSeite::rechts})
            for (int kante = 0; kante < 4; ++kante) {
                SCOPED_TRACE(kante);
                const bool istCw = oeffnungssymbol::polygonIstCw(raum);
                const auto k = oeffnungssymbol::kante(raum[kante], raum[(kante + 1) % 4], istCw);
                ASSERT_TRUE(k);
                WandOeffnung o = tuer(0.9, 2, kante);
                o.anschlagSeite = seite;
                const auto fl =
                    oeffnungssymbol::tuerFluegel(*k, o, oeffnungssymbol::laibung(*k, o, {}));
                ASSERT_EQ(fl.size(), 1);
                EXPECT_TRUE(schnitt::punktInPolygon(fl[0].blatt.p2(), raum));
                // the arc starts along the wall and turns a quarter towards the open leaf
                const double ende = fl[0].startRad + fl[0].sweepRad;
                const QPointF offen =
                    fl[0].scharnier + fl[0].radius * QPointF(std::cos(ende), std::sin(ende));
                EXPECT_NEAR(offen.x(), fl[0].blatt.p2().x(), 1e-6);
                EXPECT_NEAR(offen.y(), fl[0].blatt.p2().y(), 1e-6);
            }
    EXPECT_FALSE(oeffnungssymbol::kante({0, 0}, {0.5, 0}, true));
}

TEST(OeffnungsSymbol, KanteMitLuecken)
{
    const auto k = oeffnungssymbol::kante({0, 0}, {500, 0}, true);
    ASSERT_TRUE(k);
    // listed out of order, and the second reaches past the corner
    const auto stuecke = oeffnungssymbol::kanteMitLuecken(*k, {tuer(1, 9.8), tuer(1, 2)});
    ASSERT_EQ(stuecke.size(), 2);
    EXPECT_EQ(stuecke[0], QLineF(0, 0, 75, 0));
    EXPECT_EQ(stuecke[1], QLineF(125, 0, 465, 0));
}
