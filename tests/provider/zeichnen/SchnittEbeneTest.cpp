#include "provider/zeichnen/SchnittEbene.h"

#include "logik/plan/Ansicht.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/plan/Schnitt.h"
#include "logik/plan/SchnittMaler.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandOeffnung.h"
#include "models/zeichnen/ElementArt.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/LeuchtenEigenschaften.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/SchnittZug.h"
#include "provider/zeichnen/ZeichenTestUmgebung.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using namespace zeichentest;

namespace {

// Building "b" holds the open ground floor (3 m, rooms at 0 … 500 units) and, stored before
// it, an upper floor of 2.5 m; building "b2" stands 0.6 m higher on the site, 800 … 1000 units
// along, one floor of 3 m.
struct EbenenUmgebung : ZeichenUmgebung
{
    EbenenUmgebung()
    {
        GebaeudeModel &b = gebaeude(0);
        b.etagen[0].deckenhoehe = 3;
        EtageModel og;
        og.id = u"og"_s;
        og.etageNummer = 1;
        og.deckenhoehe = 2.5;
        og.raeume = {zeichenRaum(u"o1"_s, 0)};
        b.etagen.prepend(og);
        GebaeudeModel b2;
        b2.id = u"b2"_s;
        b2.gelaendeversatzM = 0.6;
        EtageModel e2;
        e2.id = u"b2e"_s;
        e2.deckenhoehe = 3;
        e2.raeume = {zeichenRaum(u"w"_s, 800)};
        b2.etagen = {e2};
        store.liste[0].grundstuecke[0].gebaeude.append(b2);
    }

    GebaeudeModel &gebaeude(int i) { return store.liste[0].grundstuecke[0].gebaeude[i]; }
    static projekte::KnotenPfad grundstueck() { return {u"p"_s, u"g"_s}; }

    plan::SchnittEingabe offeneEtage() const
    {
        plan::SchnittEingabe s;
        s.geometrie.richtung = schnitt::Richtung::sued;
        for (const EtageModel &e : store.liste[0].grundstuecke[0].gebaeude[0].etagen)
            if (e.id == u"e"_s)
                for (const RaumModel &r : e.raeume)
                    s.geometrie.raeume.append({r.id, r.polygon});
        return s;
    }

    static const char *modus(const plan::SchnittEingabe &s)
    {
        for (const plan::SchnittModus &m : plan::schnittModi())
            if (m.gate(s))
                return m.name;
        return "";
    }
};

// The level bar's building shows its floors stacked by number, its site every building on its
// terrain, each in place of the open floor; a level the project does not hold leaves the open
// floor's section as it was. Fitting shows the whole level.
TEST(SchnittEbene, GebaeudeUndGrundstueckStattDerOffenenEtage)
{
    EbenenUmgebung u;
    const QList<ProjektModel> &liste = u.store.liste;

    plan::SchnittEingabe haus = u.offeneEtage();
    ASSERT_TRUE(schnittebene::fuellen(haus, liste, {u"p"_s, u"g"_s, u"b"_s}));
    ASSERT_TRUE(haus.geometrie.gebaeudeEtagen);
    QStringList ids;
    for (const EtageModel &e : *haus.geometrie.gebaeudeEtagen)
        ids.append(e.id);
    EXPECT_EQ(ids, (QStringList {u"e"_s, u"og"_s}));
    EXPECT_TRUE(haus.geometrie.raeume.isEmpty());
    EXPECT_STREQ(EbenenUmgebung::modus(haus), "gebaeude");

    plan::SchnittEingabe gelaende = u.offeneEtage();
    ASSERT_TRUE(schnittebene::fuellen(gelaende, liste, EbenenUmgebung::grundstueck()));
    ASSERT_TRUE(gelaende.grundstueckGebaeude);
    EXPECT_EQ(gelaende.grundstueckGebaeude->size(), 2);
    EXPECT_STREQ(EbenenUmgebung::modus(gelaende), "grundstueck");
    EXPECT_TRUE(schnitt::objektGeometrien(gelaende.geometrie).isEmpty());

    plan::SchnittEingabe fremd = u.offeneEtage();
    EXPECT_FALSE(schnittebene::fuellen(fremd, liste, {u"p"_s, u"g"_s, u"weg"_s}));
    EXPECT_EQ(fremd.geometrie.raeume.size(), 2);
    EXPECT_STREQ(EbenenUmgebung::modus(fremd), "etage");

    // both buildings, from the site's terrain 0 … 500 and 800 … 1000 units, fit the canvas
    const QSizeF flaeche(1200, 800);
    const auto ansicht = schnittebene::einpassen(gelaende, flaeche);
    ASSERT_TRUE(ansicht);
    const QRectF canvas(QPointF(0, 0), flaeche);
    for (const QPointF ecke : {QPointF(0, 0), QPointF(0, -275), QPointF(1000, -180)})
        EXPECT_TRUE(canvas.contains(ansicht->zuBildschirm(ecke)));
    EXPECT_FALSE(schnittebene::einpassen(u.offeneEtage(), flaeche));
}

// In a site's section a building is grabbed within 6 units of its stack and set on its terrain
// by the drag: nothing within 5 px of the press, then the whole height moved, within ±20 m. The
// end is one step, and undo puts the building back.
TEST(SchnittEbene, GelaendeZiehenInEinemSchritt)
{
    EbenenUmgebung u;
    const QList<GebaeudeModel> gebaeude = u.store.liste[0].grundstuecke[0].gebaeude;
    const auto greifen = [&](QPointF q) {
        return SchnittZug::gelaendeGreifen(
            gebaeude, EbenenUmgebung::grundstueck(), schnitt::Richtung::sued, q, 1);
    };
    // "b" stands 0 … 500 units along and 5.5 m high
    EXPECT_TRUE(greifen({506, -100}));
    EXPECT_FALSE(greifen({507, -100}));
    EXPECT_FALSE(greifen({250, -282}));
    const auto b2 = greifen({900, -100});
    ASSERT_TRUE(b2);
    EXPECT_EQ(b2->gebaeude(), (projekte::KnotenPfad {u"p"_s, u"g"_s, u"b2"_s}));
    EXPECT_NEAR(b2->startHoeheM(), 0.6, 1e-9);

    auto zug = greifen({250, -100});
    ASSERT_TRUE(zug && zug->art() == SchnittZug::Art::gelaende);
    EXPECT_FALSE(zug->bewegen({250, -104}));
    EXPECT_FALSE(zug->schritt(u.n.etagenKontext())) << "a press alone changes nothing";
    EXPECT_TRUE(zug->bewegen({250, -150}));
    EXPECT_NEAR(zug->hoeheM(), 1, 1e-9);
    zug->bewegen({250, -2000});
    EXPECT_EQ(zug->hoeheM(), 20);
    zug->bewegen({250, 2000});
    EXPECT_EQ(zug->hoeheM(), -20);
    zug->bewegen({250, -150});
    EXPECT_EQ(u.gebaeude(0).gelaendeversatzM, 0) << "stored only at the end";

    u.n.commandAusfuehren(zug->schritt(u.n.etagenKontext()));
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), 1u);
    EXPECT_NEAR(u.gebaeude(0).gelaendeversatzM, 1, 1e-9);
    EXPECT_NEAR(u.gebaeude(1).gelaendeversatzM, 0.6, 1e-9);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.gebaeude(0).gelaendeversatzM, 0);

    // where two stacks overlap, the press takes the one drawn over the other
    QList<GebaeudeModel> ueber = gebaeude;
    ueber[1].etagen[0].raeume = {zeichenRaum(u"w"_s, 100)};
    const auto oben = SchnittZug::gelaendeGreifen(
        ueber, EbenenUmgebung::grundstueck(), schnitt::Richtung::sued, {150, -100}, 1);
    ASSERT_TRUE(oben);
    EXPECT_EQ(oben->gebaeude()->gebaeudeId, u"b2"_s);
}

} // namespace

namespace {

CanvasPolygon umriss(const QString &id, double x, int punkte = 4)
{
    CanvasPolygon p;
    p.id = id;
    p.bezeichnung = u"eigener Name"_s;
    p.punkte = {{x, 0}, {x + 100, 0}, {x + 100, 100}, {x, 100}};
    p.punkte.resize(punkte);
    return p;
}

QStringList umrissIds(const QList<plan::Umriss> &liste)
{
    QStringList ids;
    for (const plan::Umriss &u : liste)
        ids.append(u.id);
    return ids;
}

} // namespace

// The plan of a building or site: a building's own outlines, else the outer hull of its lowest
// floor (the first stored of equal numbers); no outline from a building without either, none of
// fewer than 3 points; the rooms of every floor of the level's buildings, in stored order.
TEST(SchnittEbene, PlanUebersichtUmrisseJeEbene)
{
    EbenenUmgebung u;
    GebaeudeModel &b = u.gebaeude(0);
    b.bezeichnung = u"Haus A"_s;
    // floors of "b" stored as og (1), e (0): the hull comes from e
    b.etagen[0].aussenHuelle = {umriss(u"huelleOg"_s, 0)};
    b.etagen[1].aussenHuelle = {umriss(u"huelleEg"_s, 0)};
    b.etagen[1].raeume.append(zeichenRaum(u"zwei"_s, 600));
    b.etagen[1].raeume.last().polygon.resize(2);
    // "b2" has outlines of its own, one of them too short
    u.gebaeude(1).gebaeudePolygone = {umriss(u"b2a"_s, 800), umriss(u"b2kurz"_s, 900, 2)};
    u.gebaeude(1).etagen[0].aussenHuelle = {umriss(u"huelleB2"_s, 800)};
    // "b3" numbers its floors 2, 0, 0 and takes the hull of the first 0; "b4" has no floor
    GebaeudeModel b3;
    b3.id = u"b3"_s;
    for (const auto &[id, nummer] : {std::pair {u"x2"_s, 2}, {u"x0"_s, 0}, {u"y0"_s, 0}}) {
        EtageModel e;
        e.id = id;
        e.etageNummer = nummer;
        e.aussenHuelle = {umriss(u"huelle_"_s + id, 1200)};
        b3.etagen.append(e);
    }
    GebaeudeModel b4;
    b4.id = u"b4"_s;
    u.store.liste[0].grundstuecke[0].gebaeude += {b3, b4};
    const QList<ProjektModel> &liste = u.store.liste;

    const schnittebene::PlanUebersicht haus =
        schnittebene::planUebersicht(liste, {u"p"_s, u"g"_s, u"b"_s});
    EXPECT_EQ(umrissIds(haus.gebaeude), QStringList {u"huelleEg"_s});
    ASSERT_EQ(haus.gebaeude.size(), 1);
    EXPECT_EQ(haus.gebaeude[0].bezeichnung, u"Haus A"_s) << "the building's name, not the hull's";
    EXPECT_EQ(umrissIds(haus.raeume), (QStringList {u"o1"_s, u"r1"_s, u"r2"_s}));

    const schnittebene::PlanUebersicht site =
        schnittebene::planUebersicht(liste, EbenenUmgebung::grundstueck());
    EXPECT_EQ(umrissIds(site.gebaeude), (QStringList {u"huelleEg"_s, u"b2a"_s, u"huelle_x0"_s}));
    EXPECT_EQ(umrissIds(site.raeume), (QStringList {u"o1"_s, u"r1"_s, u"r2"_s, u"w"_s}));

    EXPECT_TRUE(umrissIds(schnittebene::planUebersicht(liste, {u"p"_s, u"g"_s, u"b4"_s}).gebaeude)
                    .isEmpty());
    const schnittebene::PlanUebersicht weg =
        schnittebene::planUebersicht(liste, {u"p"_s, u"g"_s, u"weg"_s});
    EXPECT_TRUE(weg.gebaeude.isEmpty() && weg.raeume.isEmpty());
}

// The level's plan replaces the open floor's: the site's own outlines, the overview and the
// columns of the site and the level's buildings; nothing of the open floor. A level without any
// outline, or one the project lacks, leaves the open floor's plan as it was.
TEST(SchnittEbene, PlanFuellenStattDerOffenenEtage)
{
    EbenenUmgebung u;
    GrundstueckModel &g = u.store.liste[0].grundstuecke[0];
    g.gelaendePolygone = {umriss(u"gelaende"_s, -100)};
    StuetzeInstanz aussen, innen, drueben;
    aussen.id = u"aussen"_s;
    innen.id = u"innen"_s;
    drueben.id = u"drueben"_s;
    g.stuetzen = {aussen};
    u.gebaeude(0).stuetzen = {innen};
    u.gebaeude(1).stuetzen = {drueben};
    // "b4" has neither outlines nor floors
    GebaeudeModel b4;
    b4.id = u"b4"_s;
    g.gebaeude.append(b4);
    const QList<ProjektModel> &liste = u.store.liste;

    plan::PlanEingabe offen;
    offen.raeume = {{u"r1"_s, {{0, 0}, {1, 0}, {1, 1}}, {}}};
    offen.leuchten = {zeichenLeuchte(u"l"_s, {1, 1})};
    offen.raumOeffnungen.insert(u"r1"_s, {WandOeffnung {}});
    offen.ausgeblendet = {ZeichenEbene::zone};
    offen.ansicht.scale = 2;

    plan::PlanEingabe haus = offen;
    ASSERT_TRUE(schnittebene::planFuellen(haus, liste, {u"p"_s, u"g"_s, u"b"_s}));
    EXPECT_EQ(umrissIds(haus.raeume), (QStringList {u"o1"_s, u"r1"_s, u"r2"_s}));
    EXPECT_TRUE(haus.gebaeude.isEmpty()) << "rooms alone, the building step draws nothing";
    EXPECT_EQ(umrissIds(haus.gelaende), QStringList {u"gelaende"_s});
    EXPECT_TRUE(haus.leuchten.isEmpty() && haus.raumOeffnungen.isEmpty());
    EXPECT_TRUE(haus.uebersicht);
    EXPECT_EQ(haus.ansicht.scale, 2);
    EXPECT_EQ(haus.ausgeblendet, offen.ausgeblendet);
    EXPECT_EQ(haus.gebaeudeStuetzen, QList {innen});
    EXPECT_EQ(haus.grundstueckStuetzen, QList {aussen});

    plan::PlanEingabe site = offen;
    ASSERT_TRUE(schnittebene::planFuellen(site, liste, EbenenUmgebung::grundstueck()));
    EXPECT_EQ(site.gebaeudeStuetzen, (QList {innen, drueben}));
    // fitted to the rooms of both buildings, 0 … 1000 units
    QRectF rahmen;
    for (const QList<QPointF> &punkte : schnittebene::planUmrisse(site))
        rahmen = rahmen.united(QPolygonF(punkte).boundingRect());
    EXPECT_EQ(rahmen, QRectF(0, 0, 1000, 150));

    for (const QString &id : {u"b4"_s, u"weg"_s}) {
        plan::PlanEingabe bleibt = offen;
        EXPECT_FALSE(schnittebene::planFuellen(bleibt, liste, {u"p"_s, u"g"_s, id}));
        EXPECT_EQ(bleibt, offen) << id.toStdString();
    }
}

namespace {

std::optional<QRectF> kastenVon(const schnitt::Eingabe &e, const QString &id)
{
    for (const schnitt::Objekt &o : schnitt::objektGeometrien(e))
        if (o.instanzId == id)
            return o.rect;
    return std::nullopt;
}

} // namespace

// In a building's section a luminaire of another floor than the open one is picked under its own
// floor's ceiling and dragged like one of the open floor's: the end writes its room in the
// project as one step and marks the room's result outdated; undo puts the stored height back.
// The open floor's luminaire still goes through the drawing, up to its own floor's ceiling.
TEST(SchnittEbene, LeuchtenAllerEtagenImGebaeudeschnittZiehen)
{
    EbenenUmgebung u;
    // the upper floor is stored first
    RaumModel &o1 = u.gebaeude(0).etagen[0].raeume[0];
    LeuchtenInstanz oben = zeichenLeuchte(u"lo"_s, {2, 1});
    oben.montagehoeheM = 0;
    o1.leuchten = {oben};
    o1.emMittelwert = 320;
    LeuchtenOperationen {u.n}.leuchteSetzen(u"r1"_s, {150, 75}, u"kat"_s, 2.5);
    u.abwarten();
    ASSERT_EQ(u.z().leuchtenProRaum.value(u"r1"_s).size(), 1);
    const QString unten = u.z().leuchtenProRaum.value(u"r1"_s)[0].id;
    const auto gebaeudeSchnitt = [&] {
        plan::SchnittEingabe s = u.offeneEtage();
        EXPECT_TRUE(schnittebene::fuellen(s, u.store.liste, {u"p"_s, u"g"_s, u"b"_s}));
        return s.geometrie;
    };
    const auto gespeichert = [&] { return u.gebaeude(0).etagen[0].raeume[0].leuchten.value(0); };

    schnitt::Eingabe e = gebaeudeSchnitt();
    // the upper floor stands on the ground floor's 3 m; its luminaire hangs at its 2.5 m ceiling
    const QRectF k = *kastenVon(e, u"lo"_s);
    EXPECT_NEAR(k.center().x(), 100, 1e-9);
    EXPECT_NEAR(k.center().y(), -275, 1e-9);
    auto zug = SchnittZug::greifen(u.z(), e, k.center(), 1);
    ASSERT_TRUE(zug && zug->art() == SchnittZug::Art::leuchte);
    EXPECT_TRUE(zug->andereEtage());
    EXPECT_EQ(zug->auswahl(), (ElementRef {ElementArt::leuchte, u"lo"_s, u"o1"_s}));
    EXPECT_NEAR(zug->startHoeheM(), 2.5, 1e-9);
    EXPECT_FALSE(zug->bewegen(k.center() + QPointF(3, 0)));
    ASSERT_TRUE(zug->bewegen(k.center() + QPointF(50, -100)));
    EXPECT_NEAR(zug->hoeheM(), 2.5, 1e-9) << "no higher than its own floor's ceiling";
    zug->bewegen(k.center() + QPointF(50, 25));
    EXPECT_NEAR(zug->hoeheM(), 2, 1e-9);
    EXPECT_NEAR(zug->koerperJetzt().positionM.x(), 3, 1e-9);
    schnitt::Eingabe vorschau = e;
    zug->zeigeLeuchteIn(vorschau);
    EXPECT_EQ(kastenVon(vorschau, u"lo"_s)->center(), QPointF(150, -250));
    EXPECT_EQ(gespeichert().montagehoeheM, 0) << "stored only at the end";

    const std::size_t schritte = u.n.commandStack().groesse();
    u.n.commandAusfuehren(zug->schritt(u.n.etagenKontext()));
    u.abwarten();
    EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);
    EXPECT_NEAR(gespeichert().montagehoeheM, 2, 1e-9);
    EXPECT_EQ(gespeichert().position, QPointF(3, 1));
    EXPECT_TRUE(u.gebaeude(0).etagen[0].raeume[0].ergebnisVeraltet);
    EXPECT_FALSE(u.z().leuchtenProRaum.contains(u"o1"_s)) << "the drawing keeps the open floor";
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(gespeichert().montagehoeheM, 0) << "at the ceiling again, as stored";
    EXPECT_EQ(gespeichert().position, QPointF(2, 1));

    // the open floor's luminaire, through the drawing's own operation
    e = gebaeudeSchnitt();
    const QRectF k2 = *kastenVon(e, unten);
    EXPECT_NEAR(k2.center().y(), -125, 1e-9);
    auto offen = SchnittZug::greifen(u.z(), e, k2.center(), 1);
    ASSERT_TRUE(offen && offen->art() == SchnittZug::Art::leuchte);
    EXPECT_FALSE(offen->andereEtage());
    offen->bewegen(k2.center() + QPointF(0, -100));
    EXPECT_NEAR(offen->hoeheM(), 3, 1e-9) << "the ground floor's ceiling, not a default";
    offen->bewegen(k2.center() + QPointF(0, 25));
    u.n.commandAusfuehren(offen->schritt(u.n.etagenKontext()));
    u.abwarten();
    EXPECT_NEAR(u.z().leuchtenProRaum.value(u"r1"_s)[0].montagehoeheM, 2, 1e-9);
    EXPECT_NEAR(u.gebaeude(0).etagen[1].raeume[0].leuchten[0].montagehoeheM, 2, 1e-9);
    // one hung at the ceiling (stored as 0) hangs there again after undo, not at a fixed height
    LeuchtenEigenschaften {u.n}.leuchteMontagehoeheSetzen(u"r1"_s, unten, 0);
    u.abwarten();
    e = gebaeudeSchnitt();
    auto decke = SchnittZug::greifen(u.z(), e, kastenVon(e, unten)->center(), 1);
    ASSERT_TRUE(decke && decke->art() == SchnittZug::Art::leuchte);
    decke->bewegen(kastenVon(e, unten)->center() + QPointF(0, 25));
    u.n.commandAusfuehren(decke->schritt(u.n.etagenKontext()));
    u.abwarten();
    EXPECT_NEAR(u.z().leuchtenProRaum.value(u"r1"_s)[0].montagehoeheM, 2.5, 1e-9);
    u.n.undo();
    u.abwarten();
    EXPECT_EQ(u.z().leuchtenProRaum.value(u"r1"_s)[0].montagehoeheM, 0);

    // a luminaire of the open floor the drawing no longer holds is not picked
    u.n.aendere([](ZeichenZustand &z) { z.leuchtenProRaum.remove(u"r1"_s); });
    EXPECT_FALSE(SchnittZug::greifen(u.z(), gebaeudeSchnitt(), k2.center(), 1));
}

// In a building's section furniture and sanitary objects of every floor are picked where the
// stack draws them and dragged along the section and up and down, below their own floor's
// ceiling; the end writes the floor that holds them, as one step of the undo history.
TEST(SchnittEbene, KoerperAllerEtagenImGebaeudeschnittZiehen)
{
    EbenenUmgebung u;
    // a cupboard 2 m high and a WC on the upper floor (2.5 m), a table on the open one (3 m)
    MoebelInstanz schrank;
    schrank.id = u"sch"_s;
    schrank.positionM = {4, 1};
    schrank.breiteM = 1;
    schrank.tiefeM = 0.5;
    schrank.hoeheM = 2;
    SanitaerInstanz wc;
    wc.id = u"wc"_s;
    wc.positionM = {7, 1};
    wc.breiteM = 0.4;
    wc.tiefeM = 0.6;
    wc.hoeheM = 0.4;
    wc.bodenabstandM = 0.1;
    u.gebaeude(0).etagen[0].moebel = {schrank};
    u.gebaeude(0).etagen[0].sanitaer = {wc};
    MoebelInstanz tisch = schrank;
    tisch.id = u"ti"_s;
    tisch.positionM = {2, 1};
    tisch.hoeheM = 0.75;
    u.gebaeude(0).etagen[1].moebel = {tisch};
    const auto gebaeudeSchnitt = [&] {
        plan::SchnittEingabe s = u.offeneEtage();
        EXPECT_TRUE(schnittebene::fuellen(s, u.store.liste, {u"p"_s, u"g"_s, u"b"_s}));
        return s.geometrie;
    };
    const auto koerper = [&](int etage, const QString &id) {
        const EtageModel &e = u.gebaeude(0).etagen[etage];
        for (const MoebelInstanz &m : e.moebel)
            if (m.id == id)
                return std::pair(m.positionM, m.bodenabstandM);
        for (const SanitaerInstanz &x : e.sanitaer)
            if (x.id == id)
                return std::pair(x.positionM, x.bodenabstandM);
        return std::pair(QPointF(), -1.0);
    };

    const schnitt::Eingabe e = gebaeudeSchnitt();
    struct Fall
    {
        QString id;
        ElementArt art;
        double bodenM;
        // the highest its underside goes: its floor's ceiling less its height
        double obenM;
    };
    for (const Fall &f : {Fall {u"sch"_s, ElementArt::moebel, 0, 0.5},
                          Fall {u"wc"_s, ElementArt::sanitaer, 0.1, 2.1}}) {
        SCOPED_TRACE(f.id.toStdString());
        const QRectF k = *kastenVon(e, f.id);
        // the upper floor stands on the ground floor's 3 m
        EXPECT_NEAR(k.bottom(), -150 - f.bodenM * 50, 1e-9);
        auto zug = SchnittZug::greifen(u.z(), e, k.center(), 1);
        ASSERT_TRUE(zug && zug->art() == SchnittZug::Art::koerper);
        EXPECT_EQ(zug->auswahl(), (ElementRef {f.art, f.id, u"og"_s}));
        EXPECT_FALSE(zug->bewegen(k.center() + QPointF(3, 0)));
        ASSERT_TRUE(zug->bewegen(k.center() + QPointF(50, -1000)));
        EXPECT_NEAR(zug->koerperJetzt().bodenabstandM, f.obenM, 1e-9)
            << "below its own floor's ceiling, not the open floor's";
        zug->bewegen(k.center() + QPointF(50, -5));
        EXPECT_NEAR(zug->koerperJetzt().bodenabstandM, f.bodenM + 0.1, 1e-9);
        schnitt::Eingabe vorschau = e;
        zug->zeigeIn(vorschau);
        EXPECT_EQ(kastenVon(vorschau, f.id)->center(), k.center() + QPointF(50, -5));
        const auto vorher = koerper(0, f.id);
        EXPECT_EQ(vorher.second, f.bodenM) << "stored only at the end";

        const std::size_t schritte = u.n.commandStack().groesse();
        u.n.commandAusfuehren(zug->schritt(u.n.etagenKontext()));
        u.abwarten();
        EXPECT_EQ(u.n.commandStack().groesse(), schritte + 1);
        EXPECT_EQ(koerper(0, f.id).first, vorher.first + QPointF(1, 0));
        EXPECT_NEAR(koerper(0, f.id).second, f.bodenM + 0.1, 1e-9);
        EXPECT_EQ(koerper(1, u"ti"_s), std::pair(QPointF(2, 1), 0.0)) << "the open floor kept";
        u.n.undo();
        u.abwarten();
        EXPECT_EQ(koerper(0, f.id), vorher);
    }

    // the open floor's table, under the ground floor's 3 m
    const QRectF k = *kastenVon(gebaeudeSchnitt(), u"ti"_s);
    auto zug = SchnittZug::greifen(u.z(), gebaeudeSchnitt(), k.center(), 1);
    ASSERT_TRUE(zug && zug->art() == SchnittZug::Art::koerper);
    EXPECT_EQ(zug->auswahl(), (ElementRef {ElementArt::moebel, u"ti"_s, u"e"_s}));
    zug->bewegen(k.center() + QPointF(-25, -1000));
    EXPECT_NEAR(zug->koerperJetzt().bodenabstandM, 2.25, 1e-9);
    u.n.commandAusfuehren(zug->schritt(u.n.etagenKontext()));
    u.abwarten();
    EXPECT_EQ(koerper(1, u"ti"_s), std::pair(QPointF(1.5, 1), 2.25));
    EXPECT_EQ(koerper(0, u"sch"_s), std::pair(QPointF(4, 1), 0.0));

    // a body the project no longer holds when the end writes is not put back
    const QRectF w = *kastenVon(gebaeudeSchnitt(), u"wc"_s);
    auto weg = SchnittZug::greifen(u.z(), gebaeudeSchnitt(), w.center(), 1);
    ASSERT_TRUE(weg);
    weg->bewegen(w.center() + QPointF(50, 0));
    u.gebaeude(0).etagen[0].sanitaer.clear();
    u.n.commandAusfuehren(weg->schritt(u.n.etagenKontext()));
    u.abwarten();
    EXPECT_TRUE(u.gebaeude(0).etagen[0].sanitaer.isEmpty());
}
