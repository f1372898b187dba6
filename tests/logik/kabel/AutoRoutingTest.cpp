#include "logik/kabel/AutoRouting.h"

#include "logik/kabel/Aufmass.h"
#include "logik/kabel/Kabelbezeichnungen.h"
#include "models/elemente/WandauslassFeldTyp.h"
#include "models/projekt/EtageModel.h"

#include <gtest/gtest.h>

namespace autoroutingtest {

using namespace Qt::StringLiterals;

namespace {

RaumModel rechteck(const QString &id, double x, double y, double b, double t)
{
    RaumModel r;
    r.id = id;
    r.bezeichnung = id;
    r.deckenhoehe = 2.8;
    r.anzahlHeizkreise = 0;
    for (const QPointF p :
         {QPointF(x, y), QPointF(x + b, y), QPointF(x + b, y + t), QPointF(x, y + t)})
        r.polygon.append(p * 50.0);
    return r;
}

WandauslassInstanz steckdose(const QString &id, QPointF position)
{
    WandauslassInstanz w;
    w.id = id;
    w.position = position;
    w.felderUnten = {WandauslassFeldTyp::steckdose230V};
    return w;
}

LeuchtenInstanz leuchte(const QString &id, QPointF position)
{
    LeuchtenInstanz l;
    l.id = id;
    l.position = position;
    l.montagehoeheM = 2.5;
    return l;
}

// R0 holds the board 0.03 m from its top wall; the corridor F lies above it behind a door 8 m
// along the wall, the room X left of it behind a shared wall only 2.5 m along the wall
EtageModel flurEtage()
{
    EtageModel e;
    e.id = u"E"_s;
    e.deckenhoehe = 2.8;
    UnterverteilungInstanz uv;
    uv.id = u"UV"_s;
    uv.position = {1, 0.03};
    e.unterverteilungen = {uv};
    auto r0 = rechteck(u"R0"_s, 0, 0, 10, 3);
    WandOeffnung tuer;
    tuer.kanteIndex = 0;
    tuer.positionEntlangM = 9;
    r0.oeffnungen = {tuer};
    r0.wandauslaesse = {steckdose(u"W0"_s, {5, 3})};
    auto f = rechteck(u"F"_s, 0, -2.24, 10, 2);
    f.wandauslaesse = {steckdose(u"WF"_s, {2, -2.24})};
    auto x = rechteck(u"X"_s, -3.24, 0, 3, 3);
    x.wandauslaesse = {steckdose(u"WX"_s, {-3.24, 2})};
    x.leuchten = {leuchte(u"L1"_s, {-2.5, 0.5}), leuchte(u"L2"_s, {-1, 2.5})};
    e.raeume = {r0, f, x};
    return e;
}

QStringList namen(const QList<KabelstrangModel> &straenge)
{
    QStringList n;
    for (const auto &s : straenge)
        n.append(s.bezeichnung);
    return n;
}

} // namespace

TEST(AutoRouting, OhneVerteilungNichts)
{
    auto e = flurEtage();
    e.unterverteilungen.clear();
    EXPECT_TRUE(kabel::autoRouteEtage(e).isEmpty());
}

TEST(AutoRouting, FlurDurchDieTuerVorDemDurchbruch)
{
    const auto e = flurEtage();
    const auto ergebnis = kabel::waRouteEtage(e, kabel::raumGraph(e), e.unterverteilungen[0]);
    // the corridor at 8 m comes before the room at 2.5 + 10 m
    EXPECT_EQ(namen(ergebnis.straenge),
              (QStringList {u"WA-Routing R0"_s,
                            u"Zuleitung F"_s,
                            u"WA-Routing F"_s,
                            u"Zuleitung X"_s,
                            u"WA-Routing X"_s}));
    const auto &r0 = ergebnis.straenge[0].aeste;
    ASSERT_EQ(r0.size(), 1);
    // 0.03 m from the wall: no stub, the chain starts at the board's projection
    EXPECT_EQ(r0[0].punkte.first(), QPointF(50, 0));
    EXPECT_EQ(r0[0].startObjektId, u"UV"_s);
    EXPECT_FALSE(r0[0].istEintrittsAst);
    const auto &flur = ergebnis.straenge[2].aeste;
    EXPECT_TRUE(flur[0].istEintrittsAst);
    EXPECT_FALSE(flur[0].istWandDurchbruch);
    const auto &x = ergebnis.straenge[4].aeste;
    EXPECT_TRUE(x[0].istEintrittsAst);
    EXPECT_TRUE(x[0].istWandDurchbruch);
    EXPECT_TRUE(ergebnis.eintrittIstWandDurchbruch.value(u"X"_s));
    EXPECT_NEAR(ergebnis.eintrittsWandPunkte.value(u"F"_s).x(), 9, 1e-9);
    EXPECT_NEAR(ergebnis.eintrittsWandPunkte.value(u"F"_s).y(), -0.24, 1e-9);
}

TEST(AutoRouting, GerouteteKabelBleibenImAufmass)
{
    const auto e = flurEtage();
    const auto straenge = kabel::autoRouteEtage(e);
    ASSERT_FALSE(straenge.isEmpty());
    const auto plan = [&straenge](const QString &name) {
        double summe = 0;
        for (const auto &s : straenge) {
            if (s.bezeichnung.startsWith(name))
                for (const auto &a : s.aeste)
                    summe += kabel::grundrissLaengeM(a.punkte);
        }
        return summe;
    };
    ASSERT_GT(plan(u"Zuleitung"_s), 10);
    const auto m = kabel::berechneEtageAusKabelstraengen(e, straenge);
    // Each socket is fed from the board through the feeders of the rooms before it, and the
    // luminaires of X through its outlet, its chain and its feeder. Read strand by strand the
    // feeders, the outlet feed and trunk segments ending at a bend carried no cable at all.
    EXPECT_GE(m.gesamt.wert(kabel::nymSteckdose),
              1.15 * (plan(u"WA-Routing"_s) + plan(u"Zuleitung"_s)));
    EXPECT_GE(m.gesamt.wert(kabel::nym3x15),
              1.15
                  * (plan(u"Leuchten-Trunk"_s) + plan(u"Leuchten-Zuleitung"_s)
                     + plan(u"WA-Routing X"_s) + plan(u"Zuleitung X"_s)));
}

TEST(AutoRouting, SchalterKetteUndHeizkreisverteiler)
{
    auto e = flurEtage();
    WandauslassInstanz schalter;
    schalter.id = u"S1"_s;
    schalter.position = {4, 0};
    schalter.felderOben = {WandauslassFeldTyp::wippschalter};
    WandauslassInstanz jalousie = schalter;
    jalousie.id = u"J1"_s;
    jalousie.felderOben = {WandauslassFeldTyp::wippschalter, WandauslassFeldTyp::jalousieMotor};
    e.raeume[0].wandauslaesse += {schalter, jalousie};
    HeizkreisverteilerInstanz h;
    h.id = u"H"_s;
    h.position = QPointF(8, 3);
    e.heizkreisverteiler = {h, HeizkreisverteilerInstanz {}};
    const auto straenge = kabel::autoRouteEtage(e);
    const auto n = namen(straenge);
    ASSERT_TRUE(n.contains(u"Schalter-Routing R0"_s));
    const auto &s = straenge[n.indexOf(u"Schalter-Routing R0"_s)];
    // the blind outlet is no switch outlet
    ASSERT_EQ(s.aeste.size(), 1);
    EXPECT_EQ(s.aeste[0].startObjektId, u"UV"_s);
    EXPECT_EQ(s.aeste[0].endObjektId, u"S1"_s);
    EXPECT_EQ(n.last(), u"HKV-Routing HKV"_s);
    EXPECT_EQ(n.count(u"HKV-Routing HKV"_s), 1);
    EXPECT_EQ(straenge.last().aeste.last().endObjektId, u"H"_s);
    EXPECT_EQ(straenge.last().aeste.last().punkte.last(), QPointF(400, 150));
}

TEST(AutoRouting, LeuchtenTrunkVonDerSteckdose)
{
    auto e = flurEtage();
    auto &x = e.raeume[2];
    // 0.5 m off the outlet into the room, whichever way the stored wall angle points
    for (const double winkel : {M_PI / 2, -M_PI / 2}) {
        x.wandauslaesse[0].wandWinkelRad = winkel;
        const QPointF eintritt = kabel::ceilingEntryPoint(x.wandauslaesse[0], x);
        EXPECT_NEAR(eintritt.x(), (-3.24 + 0.5) * 50, 1e-9) << winkel;
        EXPECT_NEAR(eintritt.y(), 100, 1e-9) << winkel;
    }
    const auto straenge = kabel::leuchtenTrunkRouting(x, std::nullopt, false);
    ASSERT_GE(straenge.size(), 2);
    EXPECT_EQ(straenge[0].bezeichnung, u"Leuchten-Zuleitung X"_s);
    EXPECT_EQ(straenge[0].aeste[0].startObjektId, u"WX"_s);
    EXPECT_EQ(straenge[1].bezeichnung, u"Leuchten-Trunk X Seg.1"_s);
    QStringList enden;
    for (const auto &s : straenge) {
        if (s.aeste[0].endObjektId)
            enden.append(*s.aeste[0].endObjektId);
    }
    enden.sort();
    EXPECT_EQ(enden, (QStringList {u"L1"_s, u"L2"_s}));
}

} // namespace autoroutingtest
