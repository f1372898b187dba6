#include "logik/plan/Ansicht.h"
#include "logik/plan/Schnitt.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/SchnittZug.h"
#include "provider/zeichnen/ZeichenEnums.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QPointF>

#include <gtest/gtest.h>

namespace schnittgriffetest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

// A luminaire of room r1 at (1, 1.5) m, 2.5 m high, turned 30° about its vertical axis, selected
// in the turning mode, seen from the south.
struct NeigungsUmgebung : ZeichenUmgebung
{
    NeigungsUmgebung()
    {
        LeuchtenInstanz l = zeichenLeuchte(u"l1"_s, {1, 1.5});
        l.montagehoeheM = 2.5;
        l.rotationZ = 30;
        gespeicherteEtage().raeume[0].leuchten = {l};
        n.aendere([l](ZeichenZustand &z) {
            z.leuchtenProRaum[u"r1"_s] = {l};
            z.auswahl.setze({ElementArt::leuchte, u"l1"_s, u"r1"_s});
            z.aktiverTransformMode = TransformMode::rotate;
        });
    }

    schnitt::Eingabe schnitt() const
    {
        schnitt::Eingabe e;
        e.richtung = schnitt::Richtung::sued;
        for (const CadPolygon &p : z().raumPolygone)
            e.raeume.append({p.id, p.punkte});
        for (const auto &liste : z().leuchtenProRaum)
            e.leuchten += liste;
        e.raumHoeheM = etage().deckenhoehe;
        e.moebel = etage().moebel;
        e.sanitaer = etage().sanitaer;
        return e;
    }

    // where it turns, section units: its place on the axis at its mounting height
    QPointF drehpunkt() const
    {
        return {schnitt::projiziere(QPointF(50, 75), schnitt::Richtung::sued), -125};
    }
    const LeuchtenInstanz &gespeichert() const { return raum(0).leuchten[0]; }
};

TEST(SchnittGriffe, GriffGreiftUnter40PixelnNurImDrehmodus)
{
    struct Fall
    {
        const char *name;
        double abstandPx;
        double skala;
        TransformMode modus;
        bool gegriffen;
    };
    // the handle hangs 40 units straight below a luminaire that is not tilted
    const Fall faelle[] {
        {"39 px below the handle", 39, 1, TransformMode::rotate, true},
        {"40 px below it", 40, 1, TransformMode::rotate, false},
        {"39 px at twice the scale", 39, 2, TransformMode::rotate, true},
        {"on the handle while moving", 0, 1, TransformMode::move, false},
    };
    for (const Fall &f : faelle) {
        NeigungsUmgebung u;
        u.n.aendere([&](ZeichenZustand &z) { z.aktiverTransformMode = f.modus; });
        const QPointF druck = u.drehpunkt() + QPointF(0, 40 + f.abstandPx / f.skala);
        const auto zug = SchnittZug::greifen(u.z(), u.schnitt(), druck, f.skala);
        EXPECT_EQ(zug && zug->art() == SchnittZug::Art::neigung, f.gegriffen) << f.name;
    }
}

TEST(SchnittGriffe, WinkelZumZeigerUndEinSchrittDenUndoZuruecknimmt)
{
    NeigungsUmgebung u;
    const QPointF p = u.drehpunkt();
    auto zug = SchnittZug::greifen(u.z(), u.schnitt(), p + QPointF(0, 40), 1);
    ASSERT_TRUE(zug);
    ASSERT_EQ(zug->art(), SchnittZug::Art::neigung);

    // within 5 px nothing turns
    EXPECT_FALSE(zug->bewegen(p + QPointF(3, 43)));
    EXPECT_EQ(zug->neigungGrad(), 0);

    struct Lage
    {
        QPointF zeiger;
        double neigung;
        double drehung;
    };
    // towards the growing axis it tilts that way; past straight down on the other side it
    // faces the other way (half a turn from where it started); straight up it is 180°
    const Lage lagen[] {
        {{40, 40}, 45, 30},
        {{-40, 40}, 45, 210},
        {{0, -40}, 180, 30},
        {{40, 0}, 90, 30},
    };
    for (const Lage &l : lagen) {
        zug->bewegen(p + l.zeiger);
        EXPECT_NEAR(zug->neigungGrad(), l.neigung, 1e-9) << l.zeiger.x() << "," << l.zeiger.y();
        EXPECT_NEAR(zug->drehungGrad(), l.drehung, 1e-9) << l.zeiger.x() << "," << l.zeiger.y();
    }
    zug->bewegen(p + QPointF(-40, 40));

    // nothing was stored while dragging; the end is one step that reaches the project
    EXPECT_EQ(u.gespeichert().neigungTilt, 0);
    u.n.commandAusfuehren(zug->schritt(u.n.etagenKontext()));
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
    EXPECT_NEAR(u.gespeichert().neigungTilt, 45, 1e-9);
    EXPECT_NEAR(u.gespeichert().rotationZ, 210, 1e-9);
    EXPECT_NEAR(u.z().leuchtenProRaum.value(u"r1"_s)[0].neigungTilt, 45, 1e-9);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.gespeichert().neigungTilt, 0);
    EXPECT_EQ(u.gespeichert().rotationZ, 30);

    // a press on the handle and a release without moving records nothing
    auto still = SchnittZug::greifen(u.z(), u.schnitt(), p + QPointF(0, 40), 1);
    ASSERT_TRUE(still);
    EXPECT_FALSE(still->schritt(u.n.etagenKontext()));
}

// A table seen from the south tilts about y, within ±90°, about its middle as the section draws it;
// a selected luminaire's handle elsewhere does not stand in the way.
TEST(SchnittGriffe, MoebelUmSeineMitteBisNeunzigGrad)
{
    NeigungsUmgebung u;
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.positionM = {3, 1};
    tisch.breiteM = 1.0;
    tisch.tiefeM = 0.6;
    tisch.hoeheM = 0.8;
    u.gespeicherteEtage().moebel = {tisch};
    u.n.aendere([](ZeichenZustand &z) {
        z.auswahl.setze({ElementArt::moebel, u"tisch"_s, u"e"_s});
    });
    QPointF mitte;
    for (const schnitt::Objekt &o : schnitt::objektGeometrien(u.schnitt()))
        if (o.instanzId == u"tisch"_s)
            mitte = o.rect.center();
    ASSERT_FALSE(mitte.isNull());

    auto zug = SchnittZug::greifen(u.z(), u.schnitt(), mitte + QPointF(0, 40), 1);
    ASSERT_TRUE(zug);
    ASSERT_EQ(zug->art(), SchnittZug::Art::neigung);
    EXPECT_EQ(zug->neigungsArt(), ElementArt::moebel);
    zug->bewegen(mitte + QPointF(40, 40));
    EXPECT_NEAR(zug->neigungGrad(), 45, 1e-9);
    zug->bewegen(mitte + QPointF(40, -40));
    EXPECT_NEAR(zug->neigungGrad(), 90, 1e-9);
    zug->bewegen(mitte + QPointF(-40, 40));
    EXPECT_NEAR(zug->neigungGrad(), -45, 1e-9);

    u.n.commandAusfuehren(zug->schritt(u.n.etagenKontext()));
    u.abwarten();
    EXPECT_NEAR(u.etage().moebel[0].rotationYGrad, -45, 1e-9);
    EXPECT_EQ(u.etage().moebel[0].rotationXGrad, 0);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.etage().moebel[0].rotationYGrad, 0);
}

// A size handle at a corner of the selected table, seen from the south, in the scaling mode: the
// corner across stays, the table's width along the view, its height and its clearance follow the
// pointer; one step at the end.
TEST(SchnittGriffe, GroesseVonDerGegenueberliegendenEcke)
{
    NeigungsUmgebung u;
    MoebelInstanz tisch;
    tisch.id = u"tisch"_s;
    tisch.positionM = {3, 1};
    tisch.breiteM = 1.0;
    tisch.tiefeM = 0.6;
    tisch.hoeheM = 0.8;
    u.gespeicherteEtage().moebel = {tisch};
    u.n.aendere([](ZeichenZustand &z) {
        z.auswahl = {{ElementArt::moebel, u"tisch"_s, u"e"_s}};
        z.aktiverTransformMode = TransformMode::scale;
    });
    // the table spans 125 … 175 units along the view and 0 … 40 above the floor's line
    struct Fall
    {
        QPointF druck;
        QPointF zeiger;
        SchnittZug::Koerper ende;
    };
    const Fall faelle[] {
        // the top right corner pulled out and up
        {{175, -40}, {200, -60}, {{3.25, 1}, 1.5, 0.6, 1.2, 0}},
        // past the corner that stays: the table flips over to the other side of it
        {{175, -40}, {100, -10}, {{2.25, 1}, 0.5, 0.6, 0.2, 0}},
        // the bottom left corner lifted: the table rises off the floor
        {{127, 2}, {125, -20}, {{3, 1}, 1.0, 0.6, 0.4, 0.4}},
        // below the floor it stays on it, never thinner than 5 cm
        {{175, -40}, {125.5, 30}, {{2.505, 1}, 0.05, 0.6, 0.05, 0}},
    };
    for (const Fall &f : faelle) {
        auto zug = SchnittZug::greifen(u.z(), u.schnitt(), f.druck, 1);
        ASSERT_TRUE(zug);
        ASSERT_EQ(zug->art(), SchnittZug::Art::groesse);
        zug->bewegen(f.zeiger);
        const SchnittZug::Koerper &k = zug->koerperJetzt();
        EXPECT_NEAR(k.positionM.x(), f.ende.positionM.x(), 1e-9) << f.zeiger.x();
        EXPECT_NEAR(k.positionM.y(), f.ende.positionM.y(), 1e-9) << f.zeiger.x();
        EXPECT_NEAR(k.breiteM, f.ende.breiteM, 1e-9) << f.zeiger.x();
        EXPECT_NEAR(k.tiefeM, f.ende.tiefeM, 1e-9) << f.zeiger.x();
        EXPECT_NEAR(k.hoeheM, f.ende.hoeheM, 1e-9) << f.zeiger.x();
        EXPECT_NEAR(k.bodenabstandM, f.ende.bodenabstandM, 1e-9) << f.zeiger.x();
    }

    // a press beside every corner grabs no handle
    const auto daneben = SchnittZug::greifen(u.z(), u.schnitt(), {150, -80}, 1);
    EXPECT_FALSE(daneben && daneben->art() == SchnittZug::Art::groesse);

    auto zug = SchnittZug::greifen(u.z(), u.schnitt(), {175, -40}, 1);
    ASSERT_TRUE(zug);
    zug->bewegen({200, -60});
    u.n.commandAusfuehren(zug->schritt(u.n.etagenKontext()));
    u.abwarten();
    EXPECT_NEAR(u.etage().moebel[0].breiteM, 1.5, 1e-9);
    EXPECT_NEAR(u.etage().moebel[0].hoeheM, 1.2, 1e-9);
    EXPECT_NEAR(u.etage().moebel[0].positionM.x(), 3.25, 1e-9);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.etage().moebel[0].breiteM, 1.0);
    EXPECT_EQ(u.etage().moebel[0].hoeheM, 0.8);
    EXPECT_EQ(u.etage().moebel[0].positionM, QPointF(3, 1));
}

} // namespace

} // namespace schnittgriffetest
