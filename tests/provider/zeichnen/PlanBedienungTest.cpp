/*
 * Drives PlanBedienung with taps at plan coordinates and then compares the drawing state in u.z(),
 * the project held in u.store and the undo stack. BedienUmgebung plays the surroundings: its
 * "Antwort" fields hold what an input sheet returns, and meldungen collects what the user is told.
 * Tool and layer must be set before the first tap, because together they decide what a point
 * means. The drawing state can be read right after a tap or an undo, while the project is read
 * after abwarten(). The expected values put 50 units to a metre, and the default floor has room r1
 * ending at x = 200 and room r2 starting at x = 300.
 */
#include "provider/zeichnen/PlanBedienung.h"

#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/PlanBedienungUmgebung.h"
#include "provider/zeichnen/RettungswegOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <gtest/gtest.h>
#include <ranges>

// The tool table and the outline tools: rooms with their building and site, terrain and
// building outlines, zones, workplaces, escape routes and anti-panic areas.
namespace planbedienungtest {

using namespace Qt::StringLiterals;
using namespace planbedienungumgebung;
using namespace zeichentest;

namespace {

TEST(PlanBedienung, WerkzeugTabelleUndPickToleranz)
{
    // Adding or removing a table entry has to change this count too.
    EXPECT_EQ(zeichnen::werkzeugRegeln().size(), 29u);
    EXPECT_FALSE(
        zeichnen::werkzeugRegel(ZeichenWerkzeug::rettungszeichenleuchteSetzen).snapErlaubt);
    EXPECT_TRUE(zeichnen::werkzeugRegel(ZeichenWerkzeug::polygonZeichnen).snapErlaubt);
    // The tolerance falls more slowly than the scale rises: dividing 25 by the scale would give
    // 6.25 at scale 4 and 2.5 at scale 10, but 11 and 7.5 are expected.
    EXPECT_DOUBLE_EQ(zeichnen::pickToleranz(1), 25);
    EXPECT_DOUBLE_EQ(zeichnen::pickToleranz(4), 11);
    EXPECT_DOUBLE_EQ(zeichnen::pickToleranz(10), 7.5);
}

TEST(PlanBedienung, PolygonWaechstNachAussenInBeideUmlaufrichtungen)
{
    const QList<QPointF> quadrat {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Each edge moves out by 25, so a corner moves 25 along both axes: (0, 0) becomes (-25, -25)
    // and (10, 10) becomes (35, 35). Ten units of side grow to sixty.
    const QList<QPointF> erwartet {{-25, -25}, {35, -25}, {35, 35}, {-25, 35}};
    const auto aussen = zeichnen::polygonExpandieren(quadrat, 25);
    ASSERT_EQ(aussen.size(), 4);
    // Comparing index by index also pins the order: point i of the result belongs to point i of
    // the input.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(aussen[i].x(), erwartet[i].x(), 1e-9);
        EXPECT_NEAR(aussen[i].y(), erwartet[i].y(), 1e-9);
    }
    // Reversed, the list starts with (0, 10), which must still move outwards to (-25, 35). An
    // expansion that took the outer side from the winding without checking it would shrink this
    // square instead.
    QList<QPointF> andersrum = quadrat;
    std::ranges::reverse(andersrum);
    const auto aussen2 = zeichnen::polygonExpandieren(andersrum, 25);
    EXPECT_NEAR(aussen2[0].x(), -25, 1e-9);
    EXPECT_NEAR(aussen2[0].y(), 35, 1e-9);
}

TEST(PlanBedienung, PolygonSchliesstUnter20PixelnVomErstenPunkt)
{
    struct Fall
    {
        double skala;
        double abstandPx;
        bool schliesst;
    };
    // The limit is strict and counted in screen pixels: 19 closes and 20 does not, at either
    // scale. In plan units the limit shrinks with the scale, so 19 pixels are 19 units at scale 1
    // but 9.5 at scale 2.
    const Fall faelle[] = {{1, 19, true}, {1, 20, false}, {2, 19, true}, {2, 20, false}};
    for (const Fall &f : faelle) {
        BedienUmgebung u(QList<RaumModel> {});
        u.a = {{}, f.skala};
        // With no answer the room sheet counts as cancelled, so a closed outline shows as an empty
        // point list rather than as a new room.
        u.raumAntwort.reset();
        u.werkzeug(ZeichenWerkzeug::polygonZeichnen);
        WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::raum);
        for (const QPointF p : {QPointF(0, 0), QPointF(200, 0), QPointF(200, 250)})
            u.bedienung.tippen(p);
        // The last tap lies straight along y from the first point (0, 0), so its whole distance is
        // abstandPx / skala.
        u.bedienung.tippen({0, f.abstandPx / f.skala});
        // a cancelled room sheet drops the outline; an added point keeps four
        EXPECT_EQ(u.z().aktivePunkte.size(), f.schliesst ? 0 : 4) << f.skala << " " << f.abstandPx;
    }
}

// On the escape-route layer the outline tool sets the points of a route, in rooms only (a point
// on a wall line, up to 3 units beside it, still counts); finishing it stores the route.
TEST(PlanBedienung, RettungswegPunkteNurInRaeumen)
{
    BedienUmgebung u;
    u.werkzeug(ZeichenWerkzeug::polygonZeichnen);
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::rettungsweg);
    // The point at 203 is exactly 3 units past r1's wall at x = 200 and is still taken; 250 lies
    // in the gap between the rooms and is the one refused.
    for (const QPointF p : {QPointF(20, 75), QPointF(203, 75), QPointF(250, 75), QPointF(380, 75)})
        u.bedienung.tippen(p);
    // 250 lies 47 units beyond the first room's wall and 50 before the second's
    EXPECT_EQ(u.z().aktiverRettungswegAst, (QList<QPointF> {{20, 75}, {203, 75}, {380, 75}}));
    EXPECT_TRUE(u.z().aktivePunkte.isEmpty()) << "no outline is drawn";
    // One message for four taps: the accepted points, including the one beside the wall, say
    // nothing.
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_EQ(u.meldungen[0].text, u"Rettungsweg nur innerhalb von Räumen möglich."_s);
    EXPECT_EQ(u.meldungen[0].art, PlanBedienung::HinweisArt::fehler);
    // This tap is a hair more than 3 units past the wall line, so the route stays at three points.
    u.bedienung.tippen({203.01, 160});
    EXPECT_EQ(u.z().aktiverRettungswegAst.size(), 3);

    // Until this call the points exist only as the active branch in the drawing state; finishing
    // turns them into one route with one branch in the project.
    u.n.rettungswege().rettungswegAstAbschliessen();
    u.abwarten();
    ASSERT_EQ(u.etage().rettungswege.size(), 1);
    ASSERT_EQ(u.etage().rettungswege[0].aeste.size(), 1);
    EXPECT_EQ(u.etage().rettungswege[0].aeste[0].punkte.size(), 3);

    // a floor without rooms takes no point
    BedienUmgebung leer(QList<RaumModel> {});
    leer.werkzeug(ZeichenWerkzeug::polygonZeichnen);
    WerkzeugOperationen {leer.n}.ebeneWechseln(ZeichenEbene::rettungsweg);
    leer.bedienung.tippen({20, 75});
    EXPECT_TRUE(leer.z().aktiverRettungswegAst.isEmpty());
    EXPECT_EQ(leer.meldungen.size(), 1);
}

// On the emergency-lighting layer a tap in a room switches its anti-panic area (the room 0.5 m
// in) on and off, each an undo step, with the room's flag in the project; beside every room
// nothing happens.
TEST(PlanBedienung, AntipanikBereichPerTapAnUndAus)
{
    BedienUmgebung u;
    u.werkzeug(ZeichenWerkzeug::polygonZeichnen);
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::notleuchten);
    // Steps are counted relative to this value, so the test does not depend on what the setup may
    // have put on the stack.
    const std::size_t schritte = u.n.commandStack().groesse();
    // x = 250 is between the rooms: no area, no step.
    u.bedienung.tippen({250, 200});
    EXPECT_TRUE(u.z().antipanikBereiche.isEmpty());
    EXPECT_EQ(u.n.commandStack().groesse(), schritte);

    u.bedienung.tippen({350, 75});
    u.abwarten();
    ASSERT_TRUE(u.z().antipanikBereiche.contains(u"r2"_s));
    // 0.5 m are 25 units, so r2's corner (300, 0) moves in to (325, 25).
    EXPECT_EQ(u.z().antipanikBereiche.value(u"r2"_s).first(), QPointF(325, 25));
    EXPECT_TRUE(u.raum(1).hatAntipanikBereich);
    EXPECT_FALSE(u.raum(0).hatAntipanikBereich);
    EXPECT_TRUE(u.z().aktivePunkte.isEmpty());

    u.bedienung.tippen({350, 75});
    u.abwarten();
    EXPECT_FALSE(u.z().antipanikBereiche.contains(u"r2"_s));
    EXPECT_FALSE(u.raum(1).hatAntipanikBereich);
    // Switching on and switching off are two separate steps. The undo below therefore takes back
    // only the switching off, and the area and the room's flag return together.
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 2);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.z().antipanikBereiche.contains(u"r2"_s));
    EXPECT_TRUE(u.raum(1).hatAntipanikBereich);
}

// Closing the first room on an empty floor makes three undo steps, in the order room, building
// outline, terrain. The undos run backwards through them, which is why the terrain goes first and
// the room last.
TEST(PlanBedienung, ErsterRaumZeichnetGebaeudeUndGrundstueckUndDreiUndosNehmenSieZurueck)
{
    BedienUmgebung u(QList<RaumModel> {});
    u.werkzeug(ZeichenWerkzeug::polygonZeichnen);
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::raum);
    for (const QPointF p : {QPointF(0, 0), QPointF(200, 0), QPointF(200, 250), QPointF(0, 250)})
        u.bedienung.tippen(p);
    // A tap about 1.4 units from the first point closes the outline instead of adding a fifth
    // point.
    u.bedienung.tippen({1, 1});
    u.abwarten();

    ASSERT_EQ(u.etage().raeume.size(), 1);
    EXPECT_EQ(u.etage().raeume[0].bezeichnung, u"Büro"_s);
    EXPECT_DOUBLE_EQ(u.etage().deckenhoehe, 3.0);
    ASSERT_EQ(u.z().gebaeudePolygone.size(), 1);
    EXPECT_EQ(u.z().gebaeudePolygone[0].id, u"b"_s);
    // The building outline lies 25 units (0.5 m) outside the room, and the terrain another 250
    // units (5 m) outside the building: -25 - 250 = -275.
    EXPECT_EQ(u.z().gebaeudePolygone[0].punkte.first(), QPointF(-25, -25));
    ASSERT_EQ(u.z().gelaendePolygone.size(), 1);
    EXPECT_EQ(u.z().gelaendePolygone[0].punkte.first(), QPointF(-275, -275));
    ASSERT_FALSE(u.meldungen.isEmpty());
    // 200 × 250 units are 4 m × 5 m, hence 20,0 m², written with a decimal comma.
    EXPECT_EQ(u.meldungen.last().text, u"✓ \"Büro\" angelegt – 20,0 m²"_s);
    // a floor opened again finds both outlines in the project
    ASSERT_EQ(u.grundstueck(0).gelaendePolygone.size(), 1);
    EXPECT_EQ(u.grundstueck(0).gelaendePolygone[0].id, u"g"_s);
    ASSERT_EQ(u.grundstueck(0).gebaeude[0].gebaeudePolygone.size(), 1);
    // The building outline is stored twice, on the building and as the hull of the floor, so its
    // undo has to clear both places, as checked at the end.
    EXPECT_EQ(u.etage().aussenHuelle.size(), 1);

    u.n.undo();
    EXPECT_TRUE(u.z().gelaendePolygone.isEmpty());
    EXPECT_EQ(u.z().gebaeudePolygone.size(), 1);
    u.n.undo();
    EXPECT_TRUE(u.z().gebaeudePolygone.isEmpty());
    EXPECT_EQ(u.z().raumPolygone.size(), 1);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.z().raumPolygone.isEmpty());
    EXPECT_TRUE(u.etage().raeume.isEmpty());
    EXPECT_TRUE(u.grundstueck(0).gelaendePolygone.isEmpty());
    EXPECT_TRUE(u.grundstueck(0).gebaeude[0].gebaeudePolygone.isEmpty());
    EXPECT_TRUE(u.etage().aussenHuelle.isEmpty());
}

// A room whose write the cloud refused is told by the drawing state; no tick beside it.
TEST(PlanBedienung, RaumOhneGespeichertenSchreibvorgangMeldetKeinenErfolg)
{
    BedienUmgebung u(QList<RaumModel> {});
    // Makes the store refuse the write, so the room drawn below must not stay in the project.
    u.store.konflikt = true;
    u.werkzeug(ZeichenWerkzeug::polygonZeichnen);
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::raum);
    for (const QPointF p : {QPointF(0, 0), QPointF(200, 0), QPointF(200, 250), QPointF(0, 250)})
        u.bedienung.tippen(p);
    u.bedienung.tippen({1, 1});
    for (int i = 0; i < 8; ++i)
        u.abwarten();
    EXPECT_TRUE(u.etage().raeume.isEmpty());
    EXPECT_FALSE(u.hinweise.isEmpty());
    // Other messages are allowed here; only one that starts with the success tick would be wrong.
    for (const Meldung &m : u.meldungen)
        EXPECT_FALSE(m.text.startsWith(u"✓"_s)) << m.text.toStdString();
}

TEST(PlanBedienung, GelaendeUmrissBenenntDieEinzigeLiegenschaftSonstKommtEinGrundstueckHinzu)
{
    const QList<QPointF> umriss {{-100, -100}, {700, -100}, {700, 400}, {-100, 400}};
    GrundstueckModel antwort;
    antwort.bezeichnung = u"Werkhof"_s;
    antwort.beschreibung = u"Nordteil"_s;
    // With a single site the answer names that site and the count stays 1. With two sites it is
    // unclear which one is meant, so a third is appended.
    for (const bool zweiGrundstuecke : {false, true}) {
        BedienUmgebung u;
        if (zweiGrundstuecke) {
            GrundstueckModel zweites;
            zweites.id = u"g2"_s;
            u.store.liste[0].grundstuecke.append(zweites);
        }
        u.grundstueckAntwort = antwort;
        u.umrissZeichnen(ZeichenEbene::gelaende, umriss);

        const auto &liste = u.store.liste[0].grundstuecke;
        ASSERT_EQ(liste.size(), zweiGrundstuecke ? 3 : 1);
        // The last entry fits both cases: it is either the only site or the one just appended.
        const GrundstueckModel &benannt = liste.last();
        EXPECT_EQ(benannt.bezeichnung, u"Werkhof"_s);
        EXPECT_EQ(benannt.beschreibung, u"Nordteil"_s);
        ASSERT_EQ(benannt.gelaendePolygone.size(), 1);
        EXPECT_EQ(benannt.gelaendePolygone[0].punkte, umriss);
        EXPECT_EQ(benannt.gelaendePolygone[0].id, benannt.id);
        // the room's site keeps its rooms when the new site is another one
        EXPECT_EQ(u.etage().raeume.size(), 2);
        // After the terrain the drawing moves on to the building layer by itself.
        EXPECT_EQ(u.z().aktiveEbene, ZeichenEbene::gebaeude);
        EXPECT_TRUE(u.z().aktivePunkte.isEmpty());

        u.n.undo();
        u.abwarten();
        EXPECT_TRUE(u.z().gelaendePolygone.isEmpty());
        // Read from the store again and not through benannt, which refers into the project as it
        // was before the undo.
        EXPECT_TRUE(u.store.liste[0].grundstuecke.last().gelaendePolygone.isEmpty());
    }
}

TEST(PlanBedienung, AbgebrochenerUmrissBogenVerwirftDiePunkteUndSchreibtNichts)
{
    for (const ZeichenEbene ebene : {ZeichenEbene::gelaende,
                                     ZeichenEbene::gebaeude,
                                     ZeichenEbene::zone,
                                     ZeichenEbene::arbeitsplatz}) {
        BedienUmgebung u;
        // A full copy of the projects, so that a change anywhere in them would show in the
        // comparison below.
        const QList<ProjektModel> vorher = u.store.liste;
        // No answer is set, so the sheet counts as cancelled. The points lie inside r1, which
        // keeps the zone and workplace cases from being turned away for lying outside the rooms.
        u.umrissZeichnen(ebene, {{20, 20}, {120, 20}, {120, 100}});
        EXPECT_TRUE(u.z().aktivePunkte.isEmpty()) << static_cast<int>(ebene);
        EXPECT_EQ(u.store.liste, vorher) << static_cast<int>(ebene);
        EXPECT_EQ(u.n.commandStack().groesse(), 0u);
    }
}

TEST(PlanBedienung, GebaeudeUmrissLegtGebaeudeMitErdgeschossAnUndOeffnetEs)
{
    const QList<QPointF> umriss {{600, 0}, {900, 0}, {900, 300}, {600, 300}};
    PlanBedienung::GebaeudeAntwort antwort;
    antwort.gebaeude.bezeichnung = u"Halle 2"_s;
    antwort.erdgeschossHoeheM = 4.5;
    // Without a site one named "Liegenschaft" is created to hold the building; otherwise the
    // building joins the site of the open floor, even if that is not the last in the list.
    for (const bool ohneGrundstueck : {false, true}) {
        BedienUmgebung u;
        if (ohneGrundstueck)
            u.store.liste[0].grundstuecke.clear();
        else {
            // a later site must not take the building drawn on the open floor's site
            GrundstueckModel spaeter;
            spaeter.id = u"g2"_s;
            u.store.liste[0].grundstuecke.append(spaeter);
        }
        u.gebaeudeAntwort = antwort;
        u.umrissZeichnen(ZeichenEbene::gebaeude, umriss);

        const GrundstueckModel &g = u.grundstueck(0);
        if (ohneGrundstueck)
            EXPECT_EQ(g.bezeichnung, u"Liegenschaft"_s);
        else
            EXPECT_EQ(g.id, u"g"_s);
        // On the existing site the new building comes second, after the one that holds the open
        // floor.
        ASSERT_EQ(g.gebaeude.size(), ohneGrundstueck ? 1 : 2);
        const GebaeudeModel &b = g.gebaeude.last();
        EXPECT_EQ(b.bezeichnung, u"Halle 2"_s);
        ASSERT_EQ(b.etagen.size(), 1);
        const EtageModel &eg = b.etagen[0];
        EXPECT_EQ(eg.bezeichnung, u"Erdgeschoss"_s);
        EXPECT_EQ(eg.etageNummer, 0);
        EXPECT_DOUBLE_EQ(eg.deckenhoehe, 4.5);
        ASSERT_EQ(b.gebaeudePolygone.size(), 1);
        EXPECT_EQ(b.gebaeudePolygone[0].punkte, umriss);
        EXPECT_EQ(eg.aussenHuelle.size(), 1);

        // the drawing goes on on the new floor, its outline shown and its step kept
        ASSERT_TRUE(u.n.etagenKontext());
        EXPECT_EQ(u.n.etagenKontext()->etageId, eg.id);
        EXPECT_EQ(u.z().aktiveEbene, ZeichenEbene::raum);
        ASSERT_EQ(u.z().gebaeudePolygone.size(), 1);
        // Opening the new floor must not empty the undo stack, or the outline just drawn could no
        // longer be taken back.
        EXPECT_EQ(u.n.commandStack().groesse(), 1u);
        u.n.undo();
        u.abwarten();
        EXPECT_TRUE(u.z().gebaeudePolygone.isEmpty());
        EXPECT_TRUE(u.grundstueck(0).gebaeude.last().gebaeudePolygone.isEmpty());
        // Undo removes the outline only; the building and its ground floor stay in the project.
        EXPECT_EQ(u.grundstueck(0).gebaeude.last().etagen.size(), 1);
    }
}

TEST(PlanBedienung, ZoneGehoertDemRaumIhrerMitteUndIhrUndoNimmtSieAusDemProjekt)
{
    BedienUmgebung u;
    ZonenModel zone;
    zone.name = u"Tafel"_s;
    zone.emSoll = 750;
    u.zoneAntwort = zone;
    // across both rooms, the average of its points lies in the second
    u.umrissZeichnen(ZeichenEbene::zone, {{150, 20}, {450, 20}, {450, 100}, {350, 100}});

    EXPECT_EQ(u.zonenRaum, u"r2"_s);
    EXPECT_TRUE(u.raum(0).zusatzZonen.isEmpty());
    ASSERT_EQ(u.raum(1).zusatzZonen.size(), 1);
    // a copy: the undo below replaces the stored project
    const ZonenModel gespeichert = u.raum(1).zusatzZonen[0];
    EXPECT_EQ(gespeichert.name, u"Tafel"_s);
    EXPECT_EQ(gespeichert.emSoll, 750);
    EXPECT_EQ(gespeichert.geometrie.size(), 4);
    // The drawing state holds a zone in several places: its model, its polygon and its assignment
    // to a room. They share the zone's id, and undo has to remove it from them consistently.
    EXPECT_TRUE(u.z().raumZonenZuordnung.value(u"r2"_s).contains(gespeichert.id));
    EXPECT_TRUE(std::ranges::any_of(u.z().zonenPolygone,
                                    [&](const CadPolygon &p) { return p.id == gespeichert.id; }));

    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.raum(1).zusatzZonen.isEmpty());
    EXPECT_FALSE(u.z().zonenModelle.contains(gespeichert.id));
    EXPECT_FALSE(std::ranges::any_of(u.z().zonenPolygone,
                                     [&](const CadPolygon &p) { return p.id == gespeichert.id; }));
}

TEST(PlanBedienung, ZoneUndArbeitsplatzAusserhalbAllerRaeumeWerdenNichtStillVerloren)
{
    for (const ZeichenEbene ebene : {ZeichenEbene::zone, ZeichenEbene::arbeitsplatz}) {
        BedienUmgebung u;
        // Both answers are filled in, so the missing zone comes from its place and not from a
        // cancelled sheet.
        u.zoneAntwort = ZonenModel {};
        u.arbeitsplatzAntwort = PlanBedienung::ArbeitsplatzAntwort {};
        const auto zonen = u.z().zonenModelle.size();
        // The three points average to about (260, 47), in the gap between r1 and r2.
        u.umrissZeichnen(ebene, {{220, 20}, {280, 20}, {280, 100}});
        EXPECT_EQ(u.z().zonenModelle.size(), zonen);
        EXPECT_TRUE(u.z().aktivePunkte.isEmpty());
        ASSERT_EQ(u.meldungen.size(), 1);
        EXPECT_EQ(u.meldungen[0].art, PlanBedienung::HinweisArt::fehler);
        EXPECT_TRUE(u.raum(0).zusatzZonen.isEmpty() && u.raum(1).zusatzZonen.isEmpty());
    }
}

TEST(PlanBedienung, ArbeitsplatzAusDreieckNimmtDasUmschliessendeRechteck)
{
    BedienUmgebung u;
    PlanBedienung::ArbeitsplatzAntwort a;
    a.norm = {u"Bürogebäude"_s, u"Schreiben, Lesen"_s, 500, 300, 100, 19, 0.6};
    a.label = u"AP 1"_s;
    u.arbeitsplatzAntwort = a;
    // a triangle whose bounding rectangle is 1.6 m × 1.0 m around (2.0 m, 1.2 m)
    u.umrissZeichnen(ZeichenEbene::arbeitsplatz, {{60, 35}, {140, 35}, {60, 85}});

    // One workplace becomes three zones of the same room, with the work area first; the message
    // below lists their three lux values in the order of the answer.
    ASSERT_EQ(u.raum(0).zusatzZonen.size(), 3);
    const ZonenModel &arbeit = u.raum(0).zusatzZonen[0];
    EXPECT_EQ(arbeit.name, u"AP 1 – Arbeitsbereich"_s);
    EXPECT_EQ(arbeit.emSoll, 500);
    // Taking the smallest and largest coordinates keeps the check independent of which corner the
    // rectangle starts with.
    const auto [links, rechts] = std::ranges::minmax(
        arbeit.geometrie | std::views::transform([](QPointF p) { return p.x(); }));
    const auto [oben, unten] = std::ranges::minmax(
        arbeit.geometrie | std::views::transform([](QPointF p) { return p.y(); }));
    EXPECT_NEAR(links, 60, 1e-6);
    EXPECT_NEAR(rechts, 140, 1e-6);
    EXPECT_NEAR(oben, 35, 1e-6);
    EXPECT_NEAR(unten, 85, 1e-6);
    EXPECT_EQ(u.z().arbeitsplatzPolygone.size(), 3);
    ASSERT_FALSE(u.meldungen.isEmpty());
    EXPECT_EQ(u.meldungen.last().text, u"Arbeitsplatz angelegt: 500 / 300 / 100 lx"_s);

    // one step: all three leave drawing and project together
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(u.raum(0).zusatzZonen.isEmpty());
    EXPECT_TRUE(u.z().arbeitsplatzPolygone.isEmpty());
}

TEST(PlanBedienung, ZweiterRaumZeichnetKeineUmrisseMehr)
{
    BedienUmgebung u(QList<RaumModel> {});
    u.werkzeug(ZeichenWerkzeug::polygonZeichnen);
    WerkzeugOperationen {u.n}.ebeneWechseln(ZeichenEbene::raum);
    for (const double x : {0.0, 300.0}) {
        // The same prepared answer serves both rooms, so each needs its own id: "raum0", then
        // "raum300".
        u.raumAntwort->id = u"raum%1"_s.arg(x);
        for (const QPointF p : {QPointF(x, 0), QPointF(x + 100, 0), QPointF(x + 100, 100)})
            u.bedienung.tippen(p);
        u.bedienung.tippen({x, 0});
    }
    u.abwarten();
    EXPECT_EQ(u.etage().raeume.size(), 2);
    ASSERT_EQ(u.z().gebaeudePolygone.size(), 1);
    // Still the three corners that came from the first triangle; the second room has not redrawn
    // the outline.
    EXPECT_EQ(u.z().gebaeudePolygone[0].punkte.size(), 3);
    // Three steps for the first room with its building and terrain, and one for the second room
    // alone.
    EXPECT_EQ(u.n.commandStack().groesse(), 4u);
}

} // namespace

} // namespace planbedienungtest
