// The section view: measured, ceilings, windows, stairs and terrain dragged, and the upper floors
// of a building section picked and edited.

#include "../../FensterDruck.h"
#include "LeinwandUmgebung.h"
#include "models/elemente/BemassungInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/material/Material.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"
#include "oberflaeche/seiten/leinwand/PanelAnsicht.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QRectF>
#include <QTest>

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace leinwandseite {

// The tape and the dimension tool measure in a section view too: the dimension lies in the
// section's plane, its third point sets only the line's offset, and nothing snaps.
TEST(LeinwandSeite, MessenImSchnitt)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    ASSERT_EQ(l->sicht(), LeinwandSicht::suedSchnitt);
    const auto bild = [&](QPointF welt) { return l->ansicht().zuBildschirm(welt); };
    const auto klick = [&](QPointF welt) {
        maus(l, QEvent::MouseButtonPress, bild(welt), Qt::LeftButton, Qt::LeftButton);
        maus(l, QEvent::MouseButtonRelease, bild(welt), Qt::LeftButton, Qt::NoButton);
        warteEreignisse();
    };
    const double pixel = 1 / l->ansicht().scale;

    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::massband);
    klick({0, 0});
    klick({300, 0});
    ASSERT_TRUE(n->zustand().massbandPunkt1 && n->zustand().massbandPunkt2);
    EXPECT_NEAR(n->zustand().massbandPunkt2->x() - n->zustand().massbandPunkt1->x(), 300, pixel);

    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::bemassung);
    const std::size_t schritte = n->commandStack().groesse();
    klick({0, -140});
    klick({300, -140});
    // the pointer beside the line's end: the cursor stays on the middle's perpendicular
    maus(l, QEvent::MouseMove, bild({290, -90}), Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(n->zustand().cursorPosition);
    EXPECT_NEAR(n->zustand().cursorPosition->x(), 150, pixel);
    EXPECT_NEAR(n->zustand().cursorPosition->y(), -90, pixel);
    u.fotoInBeidenThemen(u"schnitt_bemassung"_s);
    klick({290, -90});
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    const EtageModel *e = projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
    ASSERT_TRUE(e);
    ASSERT_EQ(e->bemassungen.size(), 1);
    EXPECT_EQ(e->bemassungen[0].schnitt, BemassungEbene::sued);
    EXPECT_NEAR(std::abs(e->bemassungen[0].offsetM), 1.0, 2 * pixel / 50);
    u.fotoInBeidenThemen(u"schnitt_bemassung_gesetzt"_s);
}

// In the south section a drag on the ceiling line moves nothing within 5 px, then raises the
// ceiling; let go it is stored once, as one step that undo takes back.
TEST(LeinwandSeite, DeckeImSchnittZiehen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    ASSERT_EQ(l->sicht(), LeinwandSicht::suedSchnitt);
    const auto decke = [&] {
        const EtageModel *e =
            projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
        return e ? e->deckenhoehe : 0.0;
    };
    ASSERT_DOUBLE_EQ(decke(), 2.8);
    const double skala = l->ansicht().scale;
    // the middle of the first office under its ceiling line (south: x as in the plan)
    const QPointF druck = l->ansicht().zuBildschirm({150, -2.8 * 50});
    const std::size_t schritte = n->commandStack().groesse();
    maus(l, QEvent::MouseButtonPress, druck, Qt::LeftButton, Qt::LeftButton);
    maus(l, QEvent::MouseMove, druck - QPointF(0, 3), Qt::NoButton, Qt::LeftButton);
    maus(l, QEvent::MouseButtonRelease, druck - QPointF(0, 3), Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    EXPECT_EQ(n->commandStack().groesse(), schritte);
    maus(l, QEvent::MouseButtonPress, druck, Qt::LeftButton, Qt::LeftButton);
    // half a metre up, in screen pixels
    const QPointF hoch = druck - QPointF(0, 0.5 * 50 * skala);
    maus(l, QEvent::MouseMove, hoch, Qt::NoButton, Qt::LeftButton);
    u.fotoInBeidenThemen(u"schnitt_decke_ziehen"_s);
    maus(l, QEvent::MouseButtonRelease, hoch, Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_NEAR(decke(), 3.3, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_NEAR(decke(), 2.8, 1e-9);
}

// In the south section the corridor's window is dragged half a metre up and one to the left:
// its sill and its place along the wall change in one step.
TEST(LeinwandSeite, FensterImSchnittZiehen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    const auto fenster = [&] {
        for (const RaumModel &r :
             projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s})->raeume)
            for (const WandOeffnung &o : r.oeffnungen)
                if (r.id == u"flur"_s && o.id == u"o2_4"_s)
                    return o;
        return WandOeffnung {};
    };
    ASSERT_DOUBLE_EQ(fenster().bruestungshoeheM, 0.9);
    // 4 m along the corridor's south wall from its east end: 14 m in the plan, 1.5 m up
    const double skala = l->ansicht().scale;
    const QPointF druck = l->ansicht().zuBildschirm({14 * 50, -1.5 * 50});
    const QPointF los = druck + QPointF(-1 * 50 * skala, -0.5 * 50 * skala);
    const std::size_t schritte = n->commandStack().groesse();
    maus(l, QEvent::MouseButtonPress, druck, Qt::LeftButton, Qt::LeftButton);
    maus(l, QEvent::MouseMove, los, Qt::NoButton, Qt::LeftButton);
    u.fotoInBeidenThemen(u"schnitt_fenster_ziehen"_s);
    maus(l, QEvent::MouseButtonRelease, los, Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    EXPECT_NEAR(fenster().bruestungshoeheM, 1.4, 1e-6);
    // the wall runs west, against the section's x: a metre to the left is a metre further on
    EXPECT_NEAR(fenster().positionEntlangM, 5.0, 1e-6);
}

// In the south section the first office's desk is sized by its top right corner and then tilted
// by its handle, each with the mouse on the real canvas: the picture follows while dragging, the
// release stores it as one step, and undo takes both back.
TEST(LeinwandSeite, SchnittGriffeGroesseUndNeigungMitDerMaus)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    const auto tisch = [&] {
        for (const MoebelInstanz &m :
             projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s})->moebel)
            if (m.id == u"t1"_s)
                return m;
        return MoebelInstanz {};
    };
    const MoebelInstanz vorher = tisch();
    const std::size_t schritte = n->commandStack().groesse();
    const auto bild = [&](QPointF schnitt) { return l->ansicht().zuBildschirm(schnitt); };
    const auto ziehen = [&](QPointF von, QPointF nach, const QString &foto) {
        maus(l, QEvent::MouseButtonPress, bild(von), Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 10; ++i)
            maus(l,
                 QEvent::MouseMove,
                 bild(von + (nach - von) * (i / 10.0)),
                 Qt::NoButton,
                 Qt::LeftButton);
        u.fotoInBeidenThemen(foto);
        maus(l, QEvent::MouseButtonRelease, bild(nach), Qt::LeftButton, Qt::NoButton);
        warteEreignisse();
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    };

    // the desk of 1.6 × 0.8 m at (3, 2) m, 0.8 m high, spans 110 … 190 units seen from the south
    n->aendere([](ZeichenZustand &z) {
        z.auswahl = {{ElementArt::moebel, u"t1"_s, u"eg"_s}};
        z.aktiverTransformMode = TransformMode::scale;
    });
    ziehen({190, -40}, {215, -60}, u"schnitt_groesse_ziehen"_s);
    EXPECT_NEAR(tisch().breiteM, 2.1, 1e-6);
    EXPECT_NEAR(tisch().hoeheM, 1.2, 1e-6);
    EXPECT_NEAR(tisch().positionM.x(), 3.25, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);

    // its tilt handle hangs 40 units below its middle; pulled towards growing x it tilts 45°
    n->aendere([](ZeichenZustand &z) { z.aktiverTransformMode = TransformMode::rotate; });
    const QPointF mitte(162.5, -30);
    ziehen(mitte + QPointF(0, 40), mitte + QPointF(40, 40), u"schnitt_neigen"_s);
    EXPECT_NEAR(tisch().rotationYGrad, 45, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 2);

    n->undo();
    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(tisch(), vorher);
}

// In a section a desk is dragged along and up in one step; a click on a stair selects it, and
// dragging it moves nothing. The level bar's
// site shows every building on its terrain; a building dragged up there with the mouse stands on
// its new terrain offset after one undo step, and undo puts it back.
TEST(LeinwandSeite, SchnittTreppeWaehlenUndGelaendeZiehenMitDerMaus)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    ProjektModel p = *projekte::findeProjekt(u.liste().liste(), id);
    GrundstueckModel &g = p.grundstuecke[0];
    TreppeInstanz treppe;
    treppe.id = u"tr"_s;
    treppe.antrittM = {16, 6};
    treppe.austrittM = {17.6, 6};
    treppe.steigungM = 0.175;
    treppe.anzahlSteigungen = 16;
    g.gebaeude[0].etagen[0].treppen = {treppe};
    GebaeudeModel b;
    b.id = u"haus-b"_s;
    b.bezeichnung = u"Haus B"_s;
    b.gelaendeversatzM = 0.6;
    EtageModel bEg;
    bEg.id = u"b-eg"_s;
    bEg.bezeichnung = u"Erdgeschoss B"_s;
    bEg.deckenhoehe = 3;
    bEg.raeume = {raum(u"werkstatt"_s, u"Werkstatt"_s, {24, 0, 8, 6}, {})};
    b.etagen = {bEg};
    g.gebaeude.append(b);
    cloudtest::warte(u.liste().projektAktualisieren(p));
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    const auto bild = [&](QPointF schnitt) { return l->ansicht().zuBildschirm(schnitt); };
    const auto ziehen = [&](QPointF von, QPointF nach, const QString &foto) {
        maus(l, QEvent::MouseButtonPress, bild(von), Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 10; ++i)
            maus(l,
                 QEvent::MouseMove,
                 bild(von + (nach - von) * (i / 10.0)),
                 Qt::NoButton,
                 Qt::LeftButton);
        if (!foto.isEmpty())
            u.fotoInBeidenThemen(foto);
        maus(l, QEvent::MouseButtonRelease, bild(nach), Qt::LeftButton, Qt::NoButton);
        warteEreignisse();
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    };
    const auto gespeichert = [&] { return *projekte::findeProjekt(u.liste().liste(), id); };
    const std::size_t schritte = n->commandStack().groesse();

    // the desk of 1.6 × 0.8 m at (3, 2) m spans 110 … 190 units: dragged 1 m along the section
    // and 0.2 m up in one step
    const auto tisch = [&] {
        for (const MoebelInstanz &m : gespeichert().grundstuecke[0].gebaeude[0].etagen[0].moebel)
            if (m.id == u"t1"_s)
                return m;
        return MoebelInstanz {};
    };
    ziehen({150, -20}, {200, -30}, u"schnitt_moebel_ziehen"_s);
    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::moebel),
              (ElementRef {ElementArt::moebel, u"t1"_s, u"eg"_s}));
    EXPECT_NEAR(tisch().positionM.x(), 4, 1e-6);
    EXPECT_NEAR(tisch().bodenabstandM, 0.2, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_NEAR(tisch().positionM.x(), 3, 1e-6);
    EXPECT_EQ(tisch().bodenabstandM, 0);

    // the stair spans 800 … 880 units seen from the south and 2.8 m
    ziehen({840, -50}, {880, -90}, {});
    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::treppe),
              (ElementRef {ElementArt::treppe, u"tr"_s, u"eg"_s}));
    EXPECT_EQ(gespeichert().grundstuecke[0].gebaeude[0].etagen[0].treppen, QList {treppe});
    EXPECT_EQ(n->commandStack().groesse(), schritte);
    u.fotoInBeidenThemen(u"schnitt_treppe_gewaehlt"_s);
    // a click beside everything lets it go
    ziehen({840, 150}, {840, 150}, {});
    EXPECT_FALSE(n->zustand().auswahl.von(ElementArt::treppe));

    auto *grundstueck = seite->findChild<QAbstractButton *>(u"kontextGrundstueck"_s);
    ASSERT_TRUE(grundstueck);
    klickeImFenster(grundstueck);
    warteEreignisse();
    ASSERT_TRUE(l->uebersicht());
    const plan::SchnittEingabe s = l->schnittEingabe();
    ASSERT_TRUE(s.grundstueckGebaeude);
    EXPECT_EQ(s.grundstueckGebaeude->size(), 2);
    // the fitted view shows both buildings: Haus A at 0 … 900 units, Haus B at 1200 … 1600
    const QRectF flaeche(QPointF(0, 0), QSizeF(l->size()));
    EXPECT_TRUE(flaeche.contains(bild({0, -140})));
    EXPECT_TRUE(flaeche.contains(bild({1600, -180})));

    // Haus A pulled up by 1 m: the picture follows, the project gets it at the end
    ziehen({450, -70}, {450, -120}, u"schnitt_gelaende_ziehen"_s);
    EXPECT_NEAR(gespeichert().grundstuecke[0].gebaeude[0].gelaendeversatzM, 1, 1e-9);
    EXPECT_NEAR(gespeichert().grundstuecke[0].gebaeude[1].gelaendeversatzM, 0.6, 1e-9);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    u.fotoInBeidenThemen(u"schnitt_grundstueck"_s);
    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(gespeichert().grundstuecke[0].gebaeude[0].gelaendeversatzM, 0);

    // the building alone: its floors stacked, where the stair is picked again
    menueEintragDruecken(seite->findChild<QMenu *>(u"kontextGebaeudeMenue"_s), u"Haus A"_s);
    warteEreignisse();
    const plan::SchnittEingabe haus = l->schnittEingabe();
    EXPECT_FALSE(haus.grundstueckGebaeude);
    ASSERT_TRUE(haus.geometrie.gebaeudeEtagen);
    EXPECT_EQ(haus.geometrie.gebaeudeEtagen->size(), 1);
    ziehen({840, -50}, {840, -50}, {});
    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::treppe),
              (ElementRef {ElementArt::treppe, u"tr"_s, u"eg"_s}));
    u.fotoInBeidenThemen(u"schnitt_gebaeude"_s);
}

// In the section of the whole building, picked in the bar above the drawing, a luminaire of the
// upper floor is dragged down and along with the mouse: the picture follows, the release stores
// it in the upper floor's room as one step, the drawing keeps the open floor, and undo puts the
// luminaire back.
TEST(LeinwandSeite, GebaeudeSchnittLeuchteDerOberenEtageMitDerMaus)
{
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3;
    og.raeume = {raum(u"halle"_s, u"Halle"_s, {0, 0, 18, 7}, {})};
    const QString id = u.projekt(0, {og});
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    auto *haus = seite->findChild<QAbstractButton *>(u"kontextGebaeude"_s);
    ASSERT_TRUE(haus);
    klickeImFenster(haus);
    warteEreignisse();
    ASSERT_TRUE(l->uebersicht());
    const auto leuchte = [&] {
        const RaumModel *r =
            projekte::findeRaum(u.liste().liste(), {id, u"g"_s, u"b"_s, u"og"_s, u"halle"_s});
        return r ? r->leuchten.value(0) : LeuchtenInstanz {};
    };
    const LeuchtenInstanz vorher = leuchte();
    ASSERT_FALSE(vorher.id.isEmpty());
    const std::size_t schritte = n->commandStack().groesse();
    const auto bild = [&](QPointF schnitt) { return l->ansicht().zuBildschirm(schnitt); };
    // seen from the south, hanging 2.8 m above the upper floor, which stands on the ground
    // floor's 2.8 m
    const QPointF von(vorher.position.x() * 50, -280);
    const QPointF nach = von + QPointF(25, 25);
    maus(l, QEvent::MouseButtonPress, bild(von), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i)
        maus(l,
             QEvent::MouseMove,
             bild(von + (nach - von) * (i / 10.0)),
             Qt::NoButton,
             Qt::LeftButton);
    EXPECT_EQ(leuchte(), vorher) << "stored only at the end";
    u.fotoInBeidenThemen(u"gebaeudeschnitt_leuchte_ziehen"_s);
    maus(l, QEvent::MouseButtonRelease, bild(nach), Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });

    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::leuchte),
              (ElementRef {ElementArt::leuchte, vorher.id, u"halle"_s}));
    EXPECT_NEAR(leuchte().montagehoeheM, 2.3, 1e-6);
    EXPECT_NEAR(leuchte().position.x(), vorher.position.x() + 0.5, 1e-6);
    EXPECT_EQ(leuchte().position.y(), vorher.position.y());
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    EXPECT_FALSE(n->zustand().leuchtenProRaum.contains(u"halle"_s));
    u.fotoInBeidenThemen(u"gebaeudeschnitt_leuchte_gewaehlt"_s);

    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(leuchte(), vorher);
}

// A shelf on the upper floor, dragged with the mouse in the building's section, moves along the
// section and up off its floor; the release writes that floor once, one step undo takes back.
TEST(LeinwandSeite, GebaeudeSchnittMoebelDerOberenEtageMitDerMaus)
{
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3;
    og.raeume = {raum(u"halle"_s, u"Halle"_s, {0, 0, 18, 7}, {})};
    MoebelInstanz regal = moebel(u"regal"_s, {5, 3}, 1.2, 0.5);
    regal.hoeheM = 1;
    og.moebel = {regal};
    const QString id = u.projekt(0, {og});
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    auto *haus = seite->findChild<QAbstractButton *>(u"kontextGebaeude"_s);
    ASSERT_TRUE(haus);
    klickeImFenster(haus);
    warteEreignisse();
    ASSERT_TRUE(l->uebersicht());
    const auto gespeichert = [&] {
        const EtageModel *e =
            projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"og"_s});
        return e ? e->moebel.value(0) : MoebelInstanz {};
    };
    const std::size_t schritte = n->commandStack().groesse();
    const auto bild = [&](QPointF schnitt) { return l->ansicht().zuBildschirm(schnitt); };
    // seen from the south, 1 m high on the upper floor, which stands on the ground floor's 2.8 m
    const QPointF von(5 * 50, -140 - 25);
    const QPointF nach = von + QPointF(25, -25);
    maus(l, QEvent::MouseButtonPress, bild(von), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i)
        maus(l,
             QEvent::MouseMove,
             bild(von + (nach - von) * (i / 10.0)),
             Qt::NoButton,
             Qt::LeftButton);
    EXPECT_EQ(gespeichert(), regal) << "stored only at the end";
    u.fotoInBeidenThemen(u"gebaeudeschnitt_moebel_ziehen"_s);
    maus(l, QEvent::MouseButtonRelease, bild(nach), Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });

    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::moebel),
              (ElementRef {ElementArt::moebel, u"regal"_s, u"og"_s}));
    EXPECT_NEAR(gespeichert().positionM.x(), 5.5, 1e-6);
    EXPECT_EQ(gespeichert().positionM.y(), 3);
    EXPECT_NEAR(gespeichert().bodenabstandM, 0.5, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    const EtageModel *eg = projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
    ASSERT_TRUE(eg);
    EXPECT_EQ(eg->moebel.size(), 4) << "the ground floor keeps its own";

    n->undo();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    EXPECT_EQ(gespeichert(), regal);
}

// In the building's section a click picks the upper floor's shelf and then its luminaire; the
// panel shows each as the upper floor holds it, and its edits (the shelf's X step, the
// luminaire's height and orientation) are stored on the upper floor without a notice, the
// ground floor and the drawing left as they were.
TEST(LeinwandSeite, GebaeudeSchnittPanelDerOberenEtageSchreibtDiese)
{
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3;
    og.raeume = {raum(u"halle"_s, u"Halle"_s, {0, 0, 18, 7}, {})};
    MoebelInstanz regal = moebel(u"regal"_s, {5, 3}, 1.2, 0.5);
    regal.hoeheM = 1;
    og.moebel = {regal};
    const QString id = u.projekt(0, {og});
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    PanelAnsicht *p = seite->panel();
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtSued"_s));
    warteEreignisse();
    auto *haus = seite->findChild<QAbstractButton *>(u"kontextGebaeude"_s);
    ASSERT_TRUE(haus);
    klickeImFenster(haus);
    warteEreignisse();
    ASSERT_TRUE(l->uebersicht());
    const projekte::KnotenPfad oben {id, u"g"_s, u"b"_s, u"og"_s};
    const auto gespeichert = [&] {
        const EtageModel *e = projekte::findeEtage(u.liste().liste(), oben);
        return e ? *e : EtageModel {};
    };
    const auto erdgeschoss = [&] {
        const EtageModel *e =
            projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
        return e ? *e : EtageModel {};
    };
    const EtageModel egVorher = erdgeschoss();
    const auto leuchtenVorher = n->zustand().leuchtenProRaum;
    const auto bild = [&](QPointF schnitt) { return l->ansicht().zuBildschirm(schnitt).toPoint(); };
    // a write to another floor waits for its conflict check before the list takes it
    const auto fertig = [&](const std::function<bool()> &gelandet) {
        cloudtest::warteBis([&] {
            warteEreignisse();
            u.liste().schreibenAbwarten();
            return gelandet();
        });
        warteEreignisse();
    };

    // seen from the south, 1 m high on the upper floor, which stands on the ground floor's 2.8 m
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({5 * 50, -140 - 25}));
    warteEreignisse();
    ASSERT_EQ(n->zustand().auswahl.von(ElementArt::moebel),
              (ElementRef {ElementArt::moebel, u"regal"_s, u"og"_s}));
    ASSERT_EQ(p->inhalt(), u"moebel"_s);
    EXPECT_EQ(p->findChild<QWidget *>(u"panelObjektXWert"_s)->property("text").toString(),
              u"5,00 m"_s);
    panelKlicke(*p, u"panelObjektXPlus"_s);
    fertig([&] { return gespeichert().moebel.value(0).positionM != QPointF(5, 3); });
    EXPECT_EQ(gespeichert().moebel.value(0).positionM, QPointF(5.05, 3));
    EXPECT_EQ(p->findChild<QWidget *>(u"panelObjektXWert"_s)->property("text").toString(),
              u"5,05 m"_s);
    EXPECT_FALSE(hinweis(u).startsWith(u"Nicht gespeichert"_s)) << hinweis(u).toStdString();
    u.fotoInBeidenThemen(u"gebaeudeschnitt_panel_moebel"_s);

    // the upper floor's first luminaire hangs at its 3 m ceiling
    const LeuchtenInstanz lampe = gespeichert().raeume.value(0).leuchten.value(0);
    ASSERT_FALSE(lampe.id.isEmpty());
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({lampe.position.x() * 50, -140 - 150}));
    warteEreignisse();
    ASSERT_EQ(n->zustand().auswahl.von(ElementArt::leuchte),
              (ElementRef {ElementArt::leuchte, lampe.id, u"halle"_s}));
    ASSERT_EQ(p->inhalt(), u"leuchteAndererEtage"_s);
    auto *hoehe = p->findChild<QLineEdit *>(u"panelHoehe"_s);
    ASSERT_TRUE(hoehe);
    fensterdruck::ueberschreibe(hoehe, u"2,2"_s, true);
    fertig([&] { return gespeichert().raeume.value(0).leuchten.value(0).montagehoeheM == 2.2; });
    panelKlicke(*p, u"panelQuer"_s);
    fertig([&] {
        return gespeichert().raeume.value(0).leuchten.value(0).querAusgerichtet
            != lampe.querAusgerichtet;
    });
    const LeuchtenInstanz nachher = gespeichert().raeume.value(0).leuchten.value(0);
    EXPECT_DOUBLE_EQ(nachher.montagehoeheM, 2.2);
    EXPECT_EQ(nachher.querAusgerichtet, !lampe.querAusgerichtet);
    EXPECT_FALSE(hinweis(u).startsWith(u"Nicht gespeichert"_s)) << hinweis(u).toStdString();
    EXPECT_FALSE(p->findChild<QWidget *>(u"panelLoeschen"_s));
    u.fotoInBeidenThemen(u"gebaeudeschnitt_panel_leuchte"_s);

    EXPECT_EQ(erdgeschoss().moebel, egVorher.moebel);
    EXPECT_EQ(erdgeschoss().raeume, egVorher.raeume);
    EXPECT_EQ(n->zustand().leuchtenProRaum, leuchtenVorher);
}

} // namespace leinwandseite
