#include "logik/plan/PlanEingabe.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/RaumModel.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/PlanBedienung.h"
#include "provider/zeichnen/PlanBedienungUmgebung.h"
#include "provider/zeichnen/SchnittEbene.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QUuid>

#include <gtest/gtest.h>

// The plans of a whole building or site: what a tap sets there and what a click picks.
namespace planbedienunguebersichttest {

using namespace Qt::StringLiterals;
using namespace planbedienungumgebung;
using namespace zeichentest;

namespace {

// On the plan of a whole building or site a column stands on that building or site as one
// step; the other architecture tools ask for a floor, and no other tool touches the open floor.
TEST(PlanBedienung, UebersichtTapsSetzenStuetzenAufDieEbene)
{
    BedienUmgebung u;
    const projekte::KnotenPfad haus {u"p"_s, u"g"_s, u"b"_s};
    const projekte::KnotenPfad site {u"p"_s, u"g"_s};
    const auto &gebaeude = [&]() -> const GebaeudeModel & {
        return u.store.liste[0].grundstuecke[0].gebaeude[0];
    };
    u.werkzeug(ZeichenWerkzeug::stuetzeSetzen);
    u.bedienung.uebersichtTippen({100, 200}, haus);
    u.abwarten();
    ASSERT_EQ(gebaeude().stuetzen.size(), 1);
    EXPECT_EQ(gebaeude().stuetzen[0].positionM, QPointF(2, 4));
    EXPECT_TRUE(u.etage().stuetzen.isEmpty());
    EXPECT_EQ(u.z().auswahl.id(ElementArt::stuetze), gebaeude().stuetzen[0].id);
    u.bedienung.uebersichtTippen({50, 50}, site);
    u.abwarten();
    ASSERT_EQ(u.store.liste[0].grundstuecke[0].stuetzen.size(), 1);
    EXPECT_EQ(u.n.commandStack().groesse(), 2u);
    u.n.undo();
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(gebaeude().stuetzen.isEmpty());
    EXPECT_TRUE(u.store.liste[0].grundstuecke[0].stuetzen.isEmpty());
    EXPECT_FALSE(u.z().auswahl.von(ElementArt::stuetze));

    u.bedienung.uebersichtTippen({50, 50}, {u"p"_s, u"g"_s, u"weg"_s});
    ASSERT_FALSE(u.meldungen.isEmpty());
    EXPECT_EQ(u.meldungen.last().text,
              u"Bitte zuerst ein Grundstück, Gebäude oder eine Etage öffnen."_s);
    u.werkzeug(ZeichenWerkzeug::treppeSetzen);
    u.bedienung.uebersichtTippen({50, 50}, haus);
    EXPECT_EQ(u.meldungen.last().text,
              u"Bitte zuerst eine Etage öffnen, um eine Treppe zu platzieren."_s);
    const qsizetype gemeldet = u.meldungen.size();
    const auto schritte = u.n.commandStack().groesse();
    for (const ZeichenWerkzeug w : {ZeichenWerkzeug::auswaehlen,
                                    ZeichenWerkzeug::polygonZeichnen,
                                    ZeichenWerkzeug::leuchteSetzen}) {
        u.werkzeug(w);
        u.bedienung.uebersichtTippen({50, 50}, haus);
    }
    u.abwarten();
    EXPECT_EQ(u.meldungen.size(), gemeldet);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte);
    EXPECT_TRUE(u.z().aktivePunkte.isEmpty());
    EXPECT_EQ(u.etage().raeume.size(), 2);
}

// The default site with outlines as the level plans draw them: the terrain t1, building "b"
// ("Haus A", outline with its own id) over r1 and r2 and an upper floor whose room r9 lies over
// r1's east half; a second building without a name or outline whose ground floor has the hull h2.
void uebersichtAnlegen(BedienUmgebung &u)
{
    GrundstueckModel &g = u.store.liste[0].grundstuecke[0];
    CanvasPolygon t;
    t.id = u"t1"_s;
    t.punkte = {{-100, -100}, {800, -100}, {800, 400}, {-100, 400}};
    g.gelaendePolygone = {t};
    GebaeudeModel &b = g.gebaeude[0];
    b.bezeichnung = u"Haus A"_s;
    CanvasPolygon umriss;
    umriss.id = u"b"_s;
    umriss.punkte = {{-20, -20}, {520, -20}, {520, 170}, {-20, 170}};
    b.gebaeudePolygone = {umriss};
    EtageModel og;
    og.id = u"e2"_s;
    og.etageNummer = 1;
    RaumModel r9 = zeichenRaum(u"r9"_s, 100);
    r9.bezeichnung = u"Galerie"_s;
    r9.polygon = {{100, 0}, {200, 0}, {200, 150}, {100, 150}};
    og.raeume = {r9};
    b.etagen.append(og);
    GebaeudeModel b2;
    b2.id = u"b2"_s;
    EtageModel eg2;
    eg2.id = u"e3"_s;
    CanvasPolygon huelle;
    huelle.id = u"h2"_s;
    huelle.punkte = {{600, 0}, {700, 0}, {700, 100}, {600, 100}};
    eg2.aussenHuelle = {huelle};
    b2.etagen = {eg2};
    g.gebaeude.append(b2);
}

QString trefferText(const QList<zeichnen::Treffer> &liste)
{
    QStringList aus;
    for (const zeichnen::Treffer &t : liste)
        aus.append(t.ref.id + u" "_s + t.label);
    return aus.join(u" | "_s);
}

// On the plan of a whole site or building a click picks what that plan shows: the room drawn on
// top among all the level's floors, then the building outline, then the site's terrain; each
// only where its layer is shown, and only with the select tool.
TEST(PlanBedienung, UebersichtTrefferJeEbene)
{
    BedienUmgebung u;
    uebersichtAnlegen(u);
    const projekte::KnotenPfad site {u"p"_s, u"g"_s};
    const projekte::KnotenPfad haus {u"p"_s, u"g"_s, u"b"_s};
    struct Fall
    {
        QPointF punkt;
        projekte::KnotenPfad ebene;
        QString erwartet;
    };
    const QList<Fall> faelle {
        // the upper floor's room is stored later, so it lies on top
        {{150, 75}, site, u"r9 Galerie | b Haus A | t1 Grundstück"_s},
        {{150, 75}, haus, u"r9 Galerie | b Haus A | t1 Grundstück"_s},
        {{50, 75}, site, u"r1 r1 | b Haus A | t1 Grundstück"_s},
        // inside the building, between its rooms
        {{250, 75}, site, u"b Haus A | t1 Grundstück"_s},
        // a building without a name or an outline of its own: its ground floor's hull
        {{650, 50}, site, u"h2 Gebäude | t1 Grundstück"_s},
        // the building level shows its own building and the terrain, not its neighbours
        {{650, 50}, haus, u"t1 Grundstück"_s},
        {{750, 350}, site, u"t1 Grundstück"_s},
        {{900, 500}, site, {}},
        // a building the project no longer holds leaves the plan, and its picks, to the floor
        {{150, 75}, {u"p"_s, u"g"_s, u"weg"_s}, {}},
        {{150, 75}, {u"p"_s, u"weg"_s}, {}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(
            trefferText(zeichnen::uebersichtTrefferListe(u.z(), u.store.liste, f.ebene, f.punkt)),
            f.erwartet)
            << f.punkt.x() << "," << f.punkt.y() << " "
            << f.ebene.gebaeudeId.value_or(u"-"_s).toStdString();
    const auto ranks = zeichnen::uebersichtTrefferListe(u.z(), u.store.liste, site, {150, 75});
    ASSERT_EQ(ranks.size(), 3);
    EXPECT_EQ(ranks[0].art, zeichnen::TrefferArt::raum);
    EXPECT_EQ(ranks[0].rang, 20);
    EXPECT_EQ(ranks[1].art, zeichnen::TrefferArt::gebaeude);
    EXPECT_EQ(ranks[1].rang, 22);
    EXPECT_EQ(ranks[2].art, zeichnen::TrefferArt::grundstueck);
    EXPECT_EQ(ranks[2].rang, 24);

    // hidden layers are not picked; rooms are, whatever is shown
    u.n.aendere([](ZeichenZustand &z) {
        z.ebeneSichtbar[ZeichenEbene::gelaende] = false;
        z.ebeneSichtbar[ZeichenEbene::gebaeude] = false;
    });
    EXPECT_EQ(trefferText(zeichnen::uebersichtTrefferListe(u.z(), u.store.liste, site, {150, 75})),
              u"r9 Galerie"_s);
    u.n.aendere([](ZeichenZustand &z) {
        z.ebeneSichtbar[ZeichenEbene::gelaende] = true;
        z.ebeneSichtbar[ZeichenEbene::gebaeude] = true;
    });
    // the delete tool removes nothing of a level it does not show floor by floor
    u.werkzeug(ZeichenWerkzeug::loeschen);
    EXPECT_TRUE(zeichnen::uebersichtTrefferListe(u.z(), u.store.liste, site, {150, 75}).isEmpty());

    // clicks at one spot step through the entries; the site's second click lets it go
    u.werkzeug(ZeichenWerkzeug::auswaehlen);
    const auto schritte = u.n.commandStack().groesse();
    u.bedienung.uebersichtTippen({150, 75}, site);
    EXPECT_EQ(u.z().auswahl.id(ElementArt::raum), u"r9"_s);
    u.bedienung.uebersichtTippen({154, 75}, site);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::raum));
    EXPECT_EQ(u.z().auswahl.id(ElementArt::gebaeude), u"b"_s);
    u.bedienung.uebersichtTippen({154, 78}, site);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::gebaeude));
    EXPECT_EQ(u.z().auswahl.id(ElementArt::gelaende), u"t1"_s);
    u.bedienung.uebersichtTippen({154, 78}, site);
    EXPECT_EQ(u.z().auswahl.id(ElementArt::raum), u"r9"_s);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::gelaende));
    u.bedienung.uebersichtTippen({750, 350}, site);
    EXPECT_EQ(u.z().auswahl.id(ElementArt::gelaende), u"t1"_s);
    u.bedienung.uebersichtTippen({750, 350}, site);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::gelaende));
    u.bedienung.uebersichtTippen({60, 75}, haus);
    EXPECT_EQ(u.z().auswahl.id(ElementArt::raum), u"r1"_s);
    // beside everything the selection goes
    u.bedienung.uebersichtTippen({900, 500}, site);
    EXPECT_FALSE(u.z().auswahl.id(ElementArt::raum));
    // picking writes nothing and is no step
    EXPECT_EQ(u.n.commandStack().groesse(), schritte);
    EXPECT_TRUE(u.meldungen.isEmpty());
}

// The luminaire tool on the site's own plan: beside every room the pending type stands on the
// site as an outdoor luminaire at 4 m, stored there (where the outdoor calculation reads it) as
// one undo step and drawn on the site's plan; rooms, the building level, the row modes and a
// site the project no longer holds are told.
TEST(PlanBedienung, AussenleuchteAufDemGrundstueck)
{
    BedienUmgebung u;
    uebersichtAnlegen(u);
    const projekte::KnotenPfad site {u"p"_s, u"g"_s};
    const projekte::KnotenPfad haus {u"p"_s, u"g"_s, u"b"_s};
    const auto aussen = [&] { return u.store.liste[0].grundstuecke[0].leuchten; };
    u.werkzeug(ZeichenWerkzeug::leuchteSetzen);
    // without a chosen type nothing happens, silently
    u.bedienung.uebersichtTippen({700, 300}, site);
    u.abwarten();
    EXPECT_TRUE(aussen().isEmpty());
    EXPECT_TRUE(u.meldungen.isEmpty());

    u.n.aendere([](ZeichenZustand &z) { z.pendingLeuchtenId = u"kat"_s; });
    const auto leuchtenVorher = u.z().leuchtenProRaum;
    const auto schritte = u.n.commandStack().groesse();
    u.bedienung.uebersichtTippen({700, 300}, site);
    u.abwarten();
    ASSERT_EQ(aussen().size(), 1);
    const LeuchtenInstanz l = aussen()[0];
    EXPECT_EQ(l.leuchtenId, u"kat"_s);
    EXPECT_EQ(l.position, QPointF(14, 6));
    EXPECT_DOUBLE_EQ(l.montagehoeheM, 4.0);
    EXPECT_FALSE(QUuid::fromString(l.id).isNull()) << l.id.toStdString();
    EXPECT_EQ(l.kontext, LeuchtenKontext::allgemein);
    EXPECT_DOUBLE_EQ(l.dimmlevel, 1.0);
    EXPECT_DOUBLE_EQ(l.erkennungsweiteM, 20.0);
    EXPECT_FALSE(l.gruppenId);
    ASSERT_FALSE(u.meldungen.isEmpty());
    EXPECT_EQ(u.meldungen.last().text, u"Außenleuchte platziert (4 m Montagehöhe)"_s);
    EXPECT_EQ(u.meldungen.last().art, PlanBedienung::HinweisArt::info);
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);
    EXPECT_EQ(u.z().leuchtenProRaum, leuchtenVorher) << "no room of the open floor gets it";
    EXPECT_TRUE(u.raum(0).leuchten.isEmpty());
    // inside a building's outline but in none of its rooms is still outdoors
    u.bedienung.uebersichtTippen({250, 75}, site);
    u.abwarten();
    EXPECT_EQ(aussen().size(), 2);
    EXPECT_NE(aussen()[1].id, l.id);

    // the site's plan draws them; a building's does not
    plan::PlanEingabe e;
    ASSERT_TRUE(schnittebene::planFuellen(e, u.store.liste, site));
    EXPECT_EQ(e.leuchten, aussen());
    plan::PlanEingabe h;
    ASSERT_TRUE(schnittebene::planFuellen(h, u.store.liste, haus));
    EXPECT_TRUE(h.leuchten.isEmpty());

    u.n.undo();
    u.abwarten();
    ASSERT_EQ(aussen().size(), 1);
    EXPECT_EQ(aussen()[0], l);
    u.n.undo();
    u.abwarten();
    EXPECT_TRUE(aussen().isEmpty());

    // what is refused stores nothing and is no step
    const QString etageZuerst =
        u"Bitte zuerst eine Etage öffnen, um Leuchten in Räumen zu platzieren."_s;
    const auto nachUndo = u.n.commandStack().groesse();
    struct Fall
    {
        QPointF punkt;
        projekte::KnotenPfad ebene;
        bool linear;
        QString meldung;
    };
    const QList<Fall> faelle {
        // a room of the ground floor and one of the upper floor
        {{50, 75}, site, false, etageZuerst},
        {{150, 75}, site, false, etageZuerst},
        {{700, 300}, haus, false, etageZuerst},
        {{700, 300}, site, true, etageZuerst},
        {{700, 300},
         {u"p"_s, u"weg"_s},
         false,
         u"Bitte zuerst ein Grundstück, Gebäude oder eine Etage öffnen."_s},
    };
    for (const Fall &f : faelle) {
        u.meldungen.clear();
        u.n.aendere([&](ZeichenZustand &z) { z.leuchtenLinearModus = f.linear; });
        u.bedienung.uebersichtTippen(f.punkt, f.ebene);
        u.abwarten();
        ASSERT_EQ(u.meldungen.size(), 1) << f.punkt.x();
        EXPECT_EQ(u.meldungen[0].text, f.meldung) << f.punkt.x();
        EXPECT_EQ(u.meldungen[0].art, PlanBedienung::HinweisArt::fehler);
        EXPECT_TRUE(aussen().isEmpty());
        EXPECT_FALSE(u.z().linearStartpunkt) << "a refused row keeps no start";
    }
    EXPECT_EQ(u.n.commandStack().groesse(), nachUndo);
}

} // namespace

} // namespace planbedienunguebersichttest
