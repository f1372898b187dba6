#include "models/elemente/SensorInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/WandauslassInstanz.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/GeraeteOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace tippverschiebentest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

// Room r1 spans (0, 0)–(200, 150) units; its outlet sits on the left wall at (0, 1) m, turned
// down that wall, and its sensor at (1, 1) m. The pick tolerance at scale 1 is 25 units, so a
// tap marks a move only farther than 50 units from the device.
struct TippUmgebung : ZeichenUmgebung
{
    plan::Ansicht ansicht;
    bool sperre = false;
    PlanBedienung bedienung {n, dienste()};

    PlanBedienung::Dienste dienste()
    {
        PlanBedienung::Dienste d;
        d.ansicht = [this] { return ansicht; };
        d.melden = [](const QString &, PlanBedienung::HinweisArt, std::function<void()>) {};
        d.gesperrt = [this] { return sperre; };
        return d;
    }

    TippUmgebung()
    {
        RaumModel &r = gespeicherteEtage().raeume[0];
        WandauslassInstanz w;
        w.id = u"wa"_s;
        w.raumId = u"r1"_s;
        w.position = {0, 1};
        w.wandWinkelRad = -std::numbers::pi / 2;
        r.wandauslaesse = {w};
        SensorInstanz s;
        s.id = u"s"_s;
        s.position = {1, 1};
        r.sensoren = {s};
    }

    const WandauslassInstanz &auslass() const { return raum(0).wandauslaesse[0]; }
};

TEST(TippVerschieben, AuslassAufEineAndereWandMitIhrerRichtungAlsEinSchritt)
{
    TippUmgebung u;
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::wandauslass, u"wa"_s, u"r1"_s});

    // a tap far from the outlet marks it; nothing moves yet
    u.bedienung.tippen({100, 10});
    ASSERT_TRUE(u.z().tapVerschieben);
    EXPECT_EQ(u.n.commandStack().groesse(), 0u);
    // the pointer shows it on the nearest wall; the next tap puts it there, whatever the tool
    u.bedienung.schweben({100, 10});
    ASSERT_TRUE(u.z().wandSnap);
    EXPECT_EQ(u.z().wandSnap->punkt, QPointF(100, 0));
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
    u.bedienung.tippen({100, 10});
    u.abwarten();
    EXPECT_FALSE(u.z().tapVerschieben);
    EXPECT_FALSE(u.z().wandSnap);
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
    EXPECT_EQ(u.auslass().position, QPointF(2, 0));
    // it turns with the top wall, which runs along x
    EXPECT_NEAR(u.auslass().wandWinkelRad, 0, 1e-9);
    EXPECT_TRUE(u.z().leuchtenProRaum.value(u"r1"_s).isEmpty()) << "the tap placed nothing";

    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.auslass().position, QPointF(0, 1));
    EXPECT_NEAR(u.auslass().wandWinkelRad, -std::numbers::pi / 2, 1e-9);
}

TEST(TippVerschieben, NaheTippsWaehlenGesperrteUndKabelmodusVerschiebenNicht)
{
    TippUmgebung u;
    WerkzeugOperationen {u.n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    struct Fall
    {
        const char *name;
        QPointF tipp;
        bool gesperrt;
        bool installation;
        bool kabel;
        bool markiert;
    };
    // the sensor stands at (50, 50) units; twice the pick tolerance is 50
    const Fall faelle[] {
        {"as far as twice the tolerance: a selection tap", {100, 50}, false, false, false, false},
        {"just beyond it", {100.01, 50}, false, false, false, true},
        {"a floor another user holds", {150, 100}, true, false, false, false},
        {"installation mode, where the select tool picks devices",
         {150, 100},
         false,
         true,
         false,
         true},
        {"cable mode", {150, 100}, false, false, true, false},
    };
    for (const Fall &f : faelle) {
        u.n.aendere([&](ZeichenZustand &z) {
            z.tapVerschieben.reset();
            z.installationsModus = f.installation;
            z.kabelmodusAktiv = f.kabel;
        });
        ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::sensor, u"s"_s, u"r1"_s});
        u.sperre = f.gesperrt;
        u.bedienung.tippen(f.tipp);
        EXPECT_EQ(u.z().tapVerschieben.has_value(), f.markiert) << f.name;
    }

    // a mark confirmed after another user took the floor moves nothing and ends
    u.sperre = true;
    u.bedienung.tippen({150, 100});
    EXPECT_FALSE(u.z().tapVerschieben);
    u.abwarten();
    EXPECT_EQ(u.raum(0).sensoren[0].position, QPointF(1, 1));
    EXPECT_EQ(u.n.commandStack().groesse(), 0u);

    // confirmed on a free floor the sensor goes where the tap was, as one step
    u.sperre = false;
    u.n.aendere([](ZeichenZustand &z) {
        z.installationsModus = false;
        z.kabelmodusAktiv = false;
    });
    ObjektAuswahlOperationen {u.n}.elementAuswaehlen({ElementArt::sensor, u"s"_s, u"r1"_s});
    u.bedienung.tippen({150, 100});
    ASSERT_TRUE(u.z().tapVerschieben);
    u.bedienung.tippen({150, 100});
    u.abwarten();
    EXPECT_EQ(u.raum(0).sensoren[0].position, QPointF(3, 2));
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
}

} // namespace

} // namespace tippverschiebentest
