#include "provider/zeichnen/SchnittZug.h"

#include "logik/plan/Ansicht.h"
#include "logik/plan/Schnitt.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/projekt/WandOeffnung.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/OeffnungsOperationen.h"
#include "provider/zeichnen/PaarCommand.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QPointF>

#include <gtest/gtest.h>

namespace schnittzugtest {

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

// The open floor's section from the north, as the canvas draws it.
schnitt::Eingabe schnittVon(const ZeichenUmgebung &u)
{
    schnitt::Eingabe e;
    e.richtung = schnitt::Richtung::nord;
    for (const CadPolygon &p : u.z().raumPolygone)
        e.raeume.append({p.id, p.punkte});
    for (const auto &liste : u.z().leuchtenProRaum)
        e.leuchten += liste;
    e.raumHoeheM = u.etage().deckenhoehe;
    return e;
}

// A point on the ceiling line of the first room.
QPointF aufDerDecke(const ZeichenUmgebung &u)
{
    const auto &p = u.z().raumPolygone[0].punkte;
    const double x = (schnitt::projiziere(p[0], schnitt::Richtung::nord)
                      + schnitt::projiziere(p[1], schnitt::Richtung::nord))
        / 2;
    return {x, -u.etage().deckenhoehe * plan::einheitenProMeter};
}

void deckeSetzen(ZeichenUmgebung &u, double hoeheM)
{
    u.gespeicherteEtage().deckenhoehe = hoeheM;
}

// The ceiling: nothing within 5 px, then the whole offset from the press, kept within 2 … 6 m
// unless it started outside; one step at the end, which undo takes back.
TEST(SchnittZug, DeckeMitSchwelleGrenzenUndEinemSchritt)
{
    struct Fall
    {
        double startM;
        double hochPx;
        double skala;
        std::optional<double> endeM;
    };
    const Fall faelle[] = {
        {2.8, 4, 1, std::nullopt},
        {2.8, 4, 2, std::nullopt},
        {2.8, 6, 2, 2.8 + 3 / 50.0},
        {2.8, 10, 1, 3.0},
        {2.8, 500, 1, 6.0},
        {2.8, -500, 1, 2.0},
        // a hall higher than the range is not pulled down to 6 m by the first pixels
        {8.0, -10, 1, 7.8},
        {8.0, 100, 1, 8.0},
    };
    for (const Fall &f : faelle) {
        ZeichenUmgebung u;
        deckeSetzen(u, f.startM);
        const QPointF druck = aufDerDecke(u);
        auto zug = SchnittZug::greifen(u.z(), schnittVon(u), druck, f.skala);
        ASSERT_TRUE(zug) << f.startM;
        ASSERT_EQ(zug->art(), SchnittZug::Art::decke);
        // the press is in section units; the pointer moves `hochPx` screen pixels up
        zug->bewegen(druck - QPointF(0, f.hochPx / f.skala));
        const std::size_t schritte = u.n.commandStack().groesse();
        auto schritt = zug->schritt(ZeichenUmgebung::etagenPfad());
        if (!f.endeM || *f.endeM == f.startM) {
            EXPECT_FALSE(schritt) << f.startM << " " << f.hochPx;
            continue;
        }
        ASSERT_TRUE(schritt);
        EXPECT_NEAR(zug->hoeheM(), *f.endeM, 1e-9) << f.startM << " " << f.hochPx;
        u.n.commandAusfuehren(std::move(schritt));
        u.abwarten();
        EXPECT_NEAR(u.etage().deckenhoehe, *f.endeM, 1e-9);
        EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);
        u.n.undo();
        u.abwarten();
        EXPECT_DOUBLE_EQ(u.etage().deckenhoehe, f.startM);
    }
}

// A luminaire's height dragged in the section reaches the drawing state and the project alike,
// so a later write of its room keeps it; above the ceiling it stops there.
TEST(SchnittZug, LeuchtenhoeheBleibtNachDemNaechstenRaumSchreiben)
{
    ZeichenUmgebung u;
    deckeSetzen(u, 2.8);
    LeuchtenOperationen {u.n}.leuchteSetzen(u"r1"_s, {100, 75}, u"kat"_s, 2.5);
    u.abwarten();
    ASSERT_EQ(u.z().leuchtenProRaum.value(u"r1"_s).size(), 1);
    const QString id = u.z().leuchtenProRaum.value(u"r1"_s)[0].id;
    const schnitt::Eingabe e = schnittVon(u);
    std::optional<QPointF> mitte;
    for (const schnitt::Objekt &o : schnitt::objektGeometrien(e))
        if (o.instanzId == id)
            mitte = o.rect.center();
    ASSERT_TRUE(mitte);
    auto zug = SchnittZug::greifen(u.z(), e, *mitte, 1);
    ASSERT_TRUE(zug);
    ASSERT_EQ(zug->art(), SchnittZug::Art::leuchte);
    EXPECT_DOUBLE_EQ(zug->startHoeheM(), 2.5);
    zug->bewegen(*mitte + QPointF(2, 3));
    EXPECT_FALSE(zug->bewegt());
    zug->bewegen(*mitte - QPointF(0, 10));
    EXPECT_NEAR(zug->hoeheM(), 2.7, 1e-9);
    zug->bewegen(*mitte - QPointF(0, 200));
    EXPECT_NEAR(zug->hoeheM(), 2.8, 1e-9);
    zug->bewegen(*mitte + QPointF(0, 25));
    EXPECT_NEAR(zug->hoeheM(), 2.0, 1e-9);
    u.n.commandAusfuehren(zug->schritt(ZeichenUmgebung::etagenPfad()));
    u.abwarten();
    EXPECT_NEAR(u.z().leuchtenProRaum.value(u"r1"_s)[0].montagehoeheM, 2.0, 1e-9);
    ASSERT_EQ(u.raum(0).leuchten.size(), 1);
    EXPECT_NEAR(u.raum(0).leuchten[0].montagehoeheM, 2.0, 1e-9);

    // the room's next write of its luminaires carries the new height
    LeuchtenOperationen {u.n}.leuchteSetzen(u"r1"_s, {50, 50}, u"kat"_s, 2.5);
    u.abwarten();
    ASSERT_EQ(u.raum(0).leuchten.size(), 2);
    EXPECT_NEAR(u.raum(0).leuchten[0].montagehoeheM, 2.0, 1e-9);
    EXPECT_EQ(u.raum(0).leuchten[0].id, id);
    u.n.undo();
    u.n.undo();
    u.abwarten();
    EXPECT_NEAR(u.raum(0).leuchten[0].montagehoeheM, 2.5, 1e-9);
}

} // namespace

namespace {

// A window on the north wall of a 4 × 3 m room, seen from the north, and its copy in the room
// behind that wall.
schnitt::Eingabe nordFenster(WandOeffnungsTyp typ)
{
    schnitt::Eingabe e;
    e.richtung = schnitt::Richtung::nord;
    e.raumHoeheM = 2.8;
    e.raeume = {{u"r1"_s, {{0, 0}, {200, 0}, {200, 150}, {0, 150}}},
                {u"r2"_s, {{0, -160}, {200, -160}, {200, -10}, {0, -10}}}};
    WandOeffnung o;
    o.id = u"f"_s;
    o.typ = typ;
    o.kanteIndex = 0;
    o.positionEntlangM = 2;
    o.breiteM = 1.2;
    o.bruestungshoeheM = typ == WandOeffnungsTyp::tuer ? 0 : 0.9;
    o.fensterhoeheM = 1.2;
    o.kopplungsId = u"k"_s;
    WandOeffnung kopie = o;
    kopie.id = u"f2"_s;
    kopie.kanteIndex = 2;
    kopie.gekoppelterRaumId = u"r1"_s;
    e.raumOeffnungen = {{u"r1"_s, {o}}, {u"r2"_s, {kopie}}};
    return e;
}

// An opening dragged in the section: nothing within 5 px; a window's sill within 0 … 3 m, a
// door's never; along the wall within its ends; the copy across the wall goes along, in one step.
TEST(SchnittZug, OeffnungEntlangDerWandUndIhreBruestung)
{
    struct Fall
    {
        const char *was;
        WandOeffnungsTyp typ;
        QPointF weg;
        std::optional<double> bruestung;
        double position = 2;
        double kopie = 2;
    };
    using T = WandOeffnungsTyp;
    const Fall faelle[] = {
        {"4 px", T::fenster, {0, -4}, std::nullopt},
        {"5 m up", T::fenster, {0, -250}, 3.0},
        {"5 m down", T::fenster, {0, 250}, 0.0},
        // from the north, +x in the section runs against the plan's x
        {"1 m along, 1 m up", T::fenster, {50, -50}, 1.9, 1.0, 3.0},
        {"past the corner", T::fenster, {-500, 0}, 0.9, 3.4, 0.6},
        {"a door keeps its sill", T::tuer, {50, -100}, 0.0, 1.0, 3.0},
    };
    for (const Fall &f : faelle) {
        const schnitt::Eingabe e = nordFenster(f.typ);
        const QPointF druck(-100, f.typ == T::tuer ? -50 : -75);
        auto zug = SchnittZug::greifen(ZeichenZustand {}, e, druck, 1);
        ASSERT_TRUE(zug) << f.was;
        ASSERT_EQ(zug->art(), SchnittZug::Art::oeffnung) << f.was;
        zug->bewegen(druck + f.weg);
        const auto schritt = zug->schritt(std::nullopt);
        ASSERT_EQ(schritt != nullptr, f.bruestung.has_value()) << f.was;
        if (!schritt)
            continue;
        const auto *paar = dynamic_cast<const PaarCommand<OeffnungsAenderung> *>(schritt.get());
        ASSERT_TRUE(paar) << f.was;
        const OeffnungsAenderung &a = paar->daten();
        ASSERT_EQ(a.nachher.size(), 1);
        EXPECT_NEAR(a.nachher[0].bruestungshoeheM, *f.bruestung, 1e-9) << f.was;
        EXPECT_NEAR(a.nachher[0].positionEntlangM, f.position, 1e-9) << f.was;
        ASSERT_TRUE(a.nachbarNachher) << f.was;
        EXPECT_EQ(a.nachbarRaumId, u"r2"_s);
        EXPECT_NEAR((*a.nachbarNachher)[0].positionEntlangM, f.kopie, 1e-9) << f.was;
        EXPECT_NEAR((*a.nachbarNachher)[0].bruestungshoeheM, *f.bruestung, 1e-9) << f.was;
        EXPECT_EQ(a.vorher, e.raumOeffnungen.value(u"r1"_s));
    }
}

} // namespace

} // namespace schnittzugtest
