// Buildings and sites on the canvas: outlines and outdoor lights drawn with the mouse, picked from
// the level bar in plan and 3D, edited through their panel.

#include "../../FensterDruck.h"
#include "LeinwandUmgebung.h"
#include "logik/plan/PlanEingabe.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/material/Material.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/seiten/leinwand/DreiDAnsicht.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/leinwand/ZeichenWerkzeugLeiste.h"
#include "oberflaeche/seiten/projekte/AnlageSheet.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRectF>
#include <QStringList>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace leinwandseite {

// The site panel's "Berechnen" lights the terrain around the buildings on a worker and stores
// the grid on the site for the 3D view; a site without outdoor luminaires says so and stores
// nothing.
TEST(LeinwandSeite, GelaendeBeleuchtungAusDemGrundstuecksPanel)
{
    LeinwandUmgebung u;
    cloudtest::warteBis([&] { return !u.kontext->leuchten().store().liste().isEmpty(); });
    const LeuchteModel typ = u.kontext->leuchten().store().liste().first();
    const QString id = u.projekt();
    const projekte::KnotenPfad gPfad {id, u"g"_s};
    const auto grundstueck = [&] { return *projekte::findeGrundstueck(u.liste().liste(), gPfad); };
    // terrain 30 × 20 m around the office floor (18 × 7 m from the origin)
    cloudtest::warte(
        u.kontext->projekte().operationen().aendereGrundstueck(gPfad, {}, [](GrundstueckModel &g) {
            CanvasPolygon gelaende;
            gelaende.id = u"g"_s;
            gelaende.punkte = {{-300, -300}, {1200, -300}, {1200, 700}, {-300, 700}};
            g.gelaendePolygone = {gelaende};
        }));
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    const auto berechnen = [&] {
        ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::gelaende, u"g"_s});
        warteEreignisse();
        auto *knopf = seite->panel()->findChild<QAbstractButton *>(u"panelGelaendeBerechnen"_s);
        EXPECT_TRUE(knopf);
        if (knopf)
            klickeImFenster(knopf);
    };
    berechnen();
    cloudtest::warteBis([&] { return hinweis(u).startsWith(u"Keine Außenleuchten"_s); });
    EXPECT_FALSE(grundstueck().gelaendeLuxGitter);

    cloudtest::warte(
        u.kontext->projekte().operationen().aendereGrundstueck(gPfad, {}, [&](GrundstueckModel &g) {
            LeuchtenInstanz mast;
            mast.id = u"mast"_s;
            mast.leuchtenId = typ.id;
            mast.position = {-3, 3};
            mast.montagehoeheM = 5;
            g.leuchten = {mast};
        }));
    berechnen();
    cloudtest::warteBis([&] { return grundstueck().gelaendeLuxGitter.has_value(); });
    ASSERT_TRUE(grundstueck().gelaendeLuxGitter);
    EXPECT_FALSE(grundstueck().gelaendeLuxGitter->isEmpty());
    EXPECT_TRUE(grundstueck().gelaendeLuxSchrittXM > 0);
    cloudtest::warteBis([&] { return hinweis(u).startsWith(u"Gelände-Beleuchtung berechnet"_s); });
}

// The building picked in the bar above the drawing is shown whole in 3D, every floor at its
// height and seen from outside; the site picked shows the site; picking a floor again shows the
// floor, opened up as before.
TEST(LeinwandSeite, DreiDGebaeudeUndGrundstueckAusDerLeiste)
{
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3;
    og.raeume = {raum(u"halle"_s, u"Halle"_s, {0, 0, 18, 7}, {})};
    const QString id = u.projekt(0, {og});
    // the building's outline closes its floors; a second, smaller building stands higher up
    // the slope of the site
    ProjektModel p = *projekte::findeProjekt(u.liste().liste(), id);
    GrundstueckModel &g = p.grundstuecke[0];
    CanvasPolygon umriss;
    umriss.id = u"umriss-a"_s;
    umriss.punkte = {{0, 0}, {900, 0}, {900, 350}, {0, 350}};
    g.gebaeude[0].gebaeudePolygone = {umriss};
    GebaeudeModel b;
    b.id = u"haus-b"_s;
    b.bezeichnung = u"Haus B"_s;
    b.gelaendeversatzM = 0.6;
    EtageModel bEg;
    bEg.id = u"b-eg"_s;
    bEg.bezeichnung = u"Erdgeschoss B"_s;
    bEg.deckenhoehe = 3;
    bEg.raeume = {raum(u"werkstatt"_s, u"Werkstatt"_s, {24, 0, 8, 6}, {})};
    umriss.id = u"umriss-b"_s;
    umriss.punkte = {{1200, 0}, {1600, 0}, {1600, 300}, {1200, 300}};
    b.gebaeudePolygone = {umriss};
    b.etagen = {bEg};
    g.gebaeude.append(b);
    // outer walls around each building, as "Wände generieren" leaves them
    const auto aussenwaende = [](EtageModel &e, QRectF r) {
        const QList<QPointF> ecken {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
        for (int i = 0; i < 4; ++i) {
            WandModel w;
            w.id = e.id + u"-wand"_s + QString::number(i);
            w.start = ecken[i];
            w.end = ecken[(i + 1) % 4];
            e.waende.append(w);
        }
    };
    for (EtageModel &e : g.gebaeude[0].etagen)
        aussenwaende(e, {0, 0, 18, 7});
    aussenwaende(g.gebaeude[1].etagen[0], {24, 0, 8, 6});
    CanvasPolygon gelaende;
    gelaende.id = u"gelaende"_s;
    gelaende.punkte = {{-300, -300}, {1900, -300}, {1900, 700}, {-300, 700}};
    g.gelaendePolygone = {gelaende};
    cloudtest::warte(u.liste().projektAktualisieren(p));
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    auto *knopf = seite->findChild<QAbstractButton *>(u"sicht3D"_s);
    ASSERT_TRUE(knopf);
    klickeImFenster(knopf);
    DreiDAnsicht &d = l->dreiD();
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return d.gezeigteSzene() && !d.bild().isNull(); }));
    EXPECT_EQ(d.gezeigteSzene()->umfang, dreid::SzenenUmfang::etage);
    EXPECT_FALSE(d.gezeigteSzene()->punktLichter.isEmpty());
    const double etagenZielZ = d.kamera().ziel.z;

    const auto boden = [&](const QString &raumId) -> std::optional<double> {
        for (const Flaeche3D &f : d.gezeigteSzene()->szene.flaechen)
            if (f.typ == Flaechentyp::boden && f.id == raumId && !f.punkte.isEmpty())
                return f.punkte.first().z;
        return std::nullopt;
    };
    // two buildings: the bar's building item is a menu
    const auto waehle = [&](const QString &menue, const QString &text) {
        menueEintragDruecken(seite->findChild<QMenu *>(menue), text);
    };
    waehle(u"kontextGebaeudeMenue"_s, u"Haus A"_s);
    ASSERT_TRUE(l->uebersicht());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return d.gezeigteSzene()->umfang == dreid::SzenenUmfang::gebaeude; }));
    EXPECT_TRUE(d.gezeigteSzene()->punktLichter.isEmpty());
    ASSERT_TRUE(boden(u"halle"_s));
    EXPECT_NEAR(*boden(u"halle"_s), 2.8, 1e-6) << "the upper floor stands on the ground floor";
    ASSERT_TRUE(boden(u"buero1"_s));
    EXPECT_NEAR(*boden(u"buero1"_s), 0, 1e-6);
    EXPECT_FALSE(boden(u"werkstatt"_s)) << "the other building belongs to the site's picture";
    // the camera is fitted to the stack of both floors: it looks at the middle of its corners
    const auto mitte = [&] {
        geo3d::Vec3 m;
        for (const geo3d::Vec3 &p : d.gezeigteSzene()->ecken)
            m += p;
        return m / double(std::max<qsizetype>(d.gezeigteSzene()->ecken.size(), 1));
    };
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return std::abs(d.kamera().ziel.z - mitte().z) < 1e-9; }));
    EXPECT_GT(mitte().z, etagenZielZ);
    // the frame of the fitted camera
    u.fotoInBeidenThemen(u"dreid_gebaeude"_s, nullptr, 500);

    auto *grundstueck = seite->findChild<QAbstractButton *>(u"kontextGrundstueck"_s);
    ASSERT_TRUE(grundstueck);
    klickeImFenster(grundstueck);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return d.gezeigteSzene()->umfang == dreid::SzenenUmfang::grundstueck; }));
    EXPECT_TRUE(boden(u"halle"_s));
    ASSERT_TRUE(boden(u"werkstatt"_s));
    EXPECT_NEAR(*boden(u"werkstatt"_s), 0.6, 1e-6) << "Haus B stands on its terrain offset";
    EXPECT_FALSE(seite->findChild<QAbstractButton *>(u"kontextEtage"_s))
        << "on the site level the bar offers no floor until a building is picked";
    u.fotoInBeidenThemen(u"dreid_grundstueck"_s, nullptr, 500);

    // back on the open floor through the bar: its own picture again
    waehle(u"kontextGebaeudeMenue"_s, u"Haus A"_s);
    waehle(u"kontextEtageMenue"_s, u"Erdgeschoss"_s);
    EXPECT_FALSE(l->uebersicht());
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return d.gezeigteSzene()->umfang == dreid::SzenenUmfang::etage; }));
    EXPECT_FALSE(boden(u"halle"_s));
}

// The level bar's building and site in the plan: the building's outline over the rooms of all its
// floors, then every building of the site on its terrain; nothing of the open floor is drawn or
// picked there (what was selected on the floor is let go), and a click with the column tool puts
// a column on the building or the site as one step. Choosing the floor again brings back its own
// plan and its taps.
TEST(LeinwandSeite, PlanGebaeudeUndGrundstueckAusDerLeiste)
{
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3;
    og.raeume = {raum(u"halle"_s, u"Halle"_s, {0, 0, 18, 7}, {})};
    const QString id = u.projekt(0, {og});
    ProjektModel p = *projekte::findeProjekt(u.liste().liste(), id);
    GrundstueckModel &g = p.grundstuecke[0];
    CanvasPolygon umriss;
    umriss.id = u"umriss-a"_s;
    umriss.punkte = {{0, 0}, {900, 0}, {900, 350}, {0, 350}};
    g.gebaeude[0].gebaeudePolygone = {umriss};
    CanvasPolygon gelaende;
    gelaende.id = u"gelaende"_s;
    gelaende.bezeichnung = u"Grundstück Nord"_s;
    gelaende.punkte = {{-100, -100}, {1700, -100}, {1700, 450}, {-100, 450}};
    g.gelaendePolygone = {gelaende};
    GebaeudeModel b;
    b.id = u"haus-b"_s;
    b.bezeichnung = u"Haus B"_s;
    EtageModel bEg;
    bEg.id = u"b-eg"_s;
    bEg.bezeichnung = u"Erdgeschoss B"_s;
    bEg.deckenhoehe = 3;
    bEg.raeume = {raum(u"werkstatt"_s, u"Werkstatt"_s, {24, 0, 8, 6}, {})};
    // no outline of its own: the plan takes its ground floor's hull
    umriss.id = u"huelle-b"_s;
    umriss.punkte = {{1200, 0}, {1600, 0}, {1600, 300}, {1200, 300}};
    bEg.aussenHuelle = {umriss};
    b.etagen = {bEg};
    g.gebaeude.append(b);
    cloudtest::warte(u.liste().projektAktualisieren(p));
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const auto gespeichert = [&] { return *projekte::findeProjekt(u.liste().liste(), id); };
    const auto ids = [](const QList<plan::Umriss> &liste) {
        QStringList aus;
        for (const plan::Umriss &x : liste)
            aus.append(x.id);
        return aus;
    };
    const auto klick = [&](QPointF welt) {
        const QPointF pos = l->ansicht().zuBildschirm(welt);
        maus(l, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        maus(l, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        warteEreignisse();
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    };
    const auto waehle = [&](const QString &menue, const QString &text) {
        menueEintragDruecken(seite->findChild<QMenu *>(menue), text);
        warteEreignisse();
    };
    const QRectF flaeche(QPointF(0, 0), QSizeF(l->size()));
    const std::size_t schritte = n->commandStack().groesse();

    // the desk picked on the floor is let go with the floor
    klick({150, 100});
    ASSERT_TRUE(n->zustand().auswahl.ist(ElementArt::moebel, u"t1"_s));
    waehle(u"kontextGebaeudeMenue"_s, u"Haus A"_s);
    ASSERT_TRUE(l->uebersicht());
    EXPECT_TRUE(n->zustand().auswahl.leer());
    plan::PlanEingabe haus = l->planEingabe();
    EXPECT_EQ(ids(haus.gebaeude), QStringList {u"umriss-a"_s});
    EXPECT_EQ(ids(haus.raeume),
              (QStringList {u"buero1"_s, u"buero2"_s, u"besprechung"_s, u"flur"_s, u"halle"_s}));
    EXPECT_TRUE(haus.etage.moebel.isEmpty()) << "the open floor's desks are not drawn";
    EXPECT_EQ(ids(haus.gelaende), QStringList {u"gelaende"_s});
    EXPECT_TRUE(flaeche.contains(l->ansicht().zuBildschirm({0, 0})));
    EXPECT_TRUE(flaeche.contains(l->ansicht().zuBildschirm({900, 350})));
    u.fotoInBeidenThemen(u"plan_gebaeude"_s);

    // a click on a room of the open floor picks nothing there
    klick({150, 100});
    EXPECT_FALSE(n->zustand().auswahl.id(ElementArt::raum));
    // a column stands on the building, in one step
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::stuetzeSetzen);
    klick({450, 300});
    ASSERT_EQ(gespeichert().grundstuecke[0].gebaeude[0].stuetzen.size(), 1);
    EXPECT_NEAR(gespeichert().grundstuecke[0].gebaeude[0].stuetzen[0].positionM.x(), 9, 0.05);
    EXPECT_TRUE(gespeichert().grundstuecke[0].gebaeude[0].etagen[0].stuetzen.isEmpty());
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    EXPECT_EQ(l->planEingabe().gebaeudeStuetzen.size(), 1);

    // the stored column rebuilds the context bar: the press waits for the bar it will meet,
    // or it may land on the building's menu beside the chip
    u.liste().schreibenAbwarten();
    warteEreignisse();
    auto *grundstueck = seite->findChild<QAbstractButton *>(u"kontextGrundstueck"_s);
    ASSERT_TRUE(grundstueck);
    klickeImFenster(grundstueck);
    warteEreignisse();
    const plan::PlanEingabe site = l->planEingabe();
    EXPECT_EQ(ids(site.gebaeude), (QStringList {u"umriss-a"_s, u"huelle-b"_s}));
    EXPECT_TRUE(ids(site.raeume).contains(u"werkstatt"_s));
    EXPECT_TRUE(flaeche.contains(l->ansicht().zuBildschirm({1600, 300})));
    klick({1000, 400});
    ASSERT_EQ(gespeichert().grundstuecke[0].stuetzen.size(), 1);
    EXPECT_NEAR(gespeichert().grundstuecke[0].stuetzen[0].positionM.y(), 8, 0.05);
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    u.fotoInBeidenThemen(u"plan_grundstueck"_s);

    // the floor again: its own plan, fitted, and a click there selects its room
    waehle(u"kontextGebaeudeMenue"_s, u"Haus A"_s);
    waehle(u"kontextEtageMenue"_s, u"Erdgeschoss"_s);
    EXPECT_FALSE(l->uebersicht());
    EXPECT_FALSE(ids(l->planEingabe().raeume).contains(u"halle"_s));
    EXPECT_EQ(l->planEingabe().etage.moebel.size(), 4);
    klick({250, 150});
    EXPECT_EQ(n->zustand().auswahl.id(ElementArt::raum), u"buero1"_s);
}

// On the plan of the whole site and of a building, with the mouse: the title names the level;
// clicks at one spot step from the room drawn on top (of whichever floor) to its building and to
// the site's terrain, each shown in the panel; the luminaire tool sets an outdoor luminaire
// beside the buildings, drawn there and lit by the site's calculation, and undone by the
// toolbar; back on the floor the title and the picks are the floor's again.
TEST(LeinwandSeite, AussenleuchteUndUmrisseAufDemGrundstueckMitDerMaus)
{
    LeinwandUmgebung u;
    cloudtest::warteBis([&] { return !u.kontext->leuchten().store().liste().isEmpty(); });
    const LeuchteModel typ = u.kontext->leuchten().store().liste().first();
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3;
    og.raeume = {raum(u"halle"_s, u"Halle"_s, {0, 0, 18, 7}, {})};
    const QString id = u.projekt(0, {og});
    ProjektModel p = *projekte::findeProjekt(u.liste().liste(), id);
    GrundstueckModel &g = p.grundstuecke[0];
    g.bezeichnung = u"Liegenschaft Nord"_s;
    // outlines carry their record's id, as the canvas draws them
    CanvasPolygon umriss;
    umriss.id = u"b"_s;
    umriss.punkte = {{0, 0}, {900, 0}, {900, 350}, {0, 350}};
    g.gebaeude[0].gebaeudePolygone = {umriss};
    CanvasPolygon gelaende;
    gelaende.id = u"g"_s;
    gelaende.punkte = {{-300, -300}, {1200, -300}, {1200, 700}, {-300, 700}};
    g.gelaendePolygone = {gelaende};
    cloudtest::warte(u.liste().projektAktualisieren(p));
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const projekte::KnotenPfad gPfad {id, u"g"_s};
    const auto grundstueck = [&] { return *projekte::findeGrundstueck(u.liste().liste(), gPfad); };
    const auto titel = [&] {
        auto *t = seite->findChild<QLabel *>(u"seitenTitel"_s);
        return t ? t->text() : QString();
    };
    const auto klick = [&](QPointF welt) {
        const QPointF pos = l->ansicht().zuBildschirm(welt);
        maus(l, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        maus(l, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
        warteEreignisse();
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    };
    const auto panelTexte = [&] {
        warteEreignisse();
        QStringList texte;
        for (const QLabel *x : seite->panel()->findChildren<QLabel *>())
            texte.append(x->text());
        return texte;
    };
    const auto panelKnopf = [&](const QString &name) {
        warteEreignisse();
        return seite->panel()->findChild<QAbstractButton *>(name);
    };
    const auto waehle = [&](const QString &menue, const QString &text) {
        menueEintragDruecken(seite->findChild<QMenu *>(menue), text);
        warteEreignisse();
    };
    EXPECT_EQ(titel(), u"Haus A · Erdgeschoss"_s);

    auto *grundstueckChip = seite->findChild<QAbstractButton *>(u"kontextGrundstueck"_s);
    ASSERT_TRUE(grundstueckChip);
    klickeImFenster(grundstueckChip);
    warteEreignisse();
    ASSERT_TRUE(l->uebersicht());
    EXPECT_EQ(titel(), u"Liegenschaft Nord"_s);
    // the whole terrain in view
    l->setzeAnsicht({{150, 150}, 0.4});

    // the upper floor's hall lies on top of the office below it
    klick({150, 100});
    EXPECT_EQ(n->zustand().auswahl.id(ElementArt::raum), u"halle"_s);
    EXPECT_TRUE(panelTexte().contains(u"Halle"_s));
    EXPECT_TRUE(panelKnopf(u"panelBearbeiten"_s));
    EXPECT_FALSE(panelKnopf(u"panelRaumKonfigurieren"_s)) << "the hall is not on the open floor";
    klick({150, 100});
    EXPECT_EQ(n->zustand().auswahl.id(ElementArt::gebaeude), u"b"_s);
    EXPECT_TRUE(panelTexte().contains(u"Haus A"_s));
    klick({150, 100});
    EXPECT_EQ(n->zustand().auswahl.id(ElementArt::gelaende), u"g"_s);
    EXPECT_TRUE(panelTexte().contains(u"Liegenschaft Nord"_s));
    u.fotoInBeidenThemen(u"plan_grundstueck_auswahl"_s);

    // an outdoor luminaire beside the building, one step
    n->aendere([&](ZeichenZustand &z) { z.pendingLeuchtenId = typ.id; });
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
    WerkzeugOperationen {*n}.ebeneWechseln(ZeichenEbene::leuchten);
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    const auto raumLeuchten = [&] {
        qsizetype anzahl = 0;
        for (const GebaeudeModel &b : grundstueck().gebaeude)
            for (const EtageModel &e : b.etagen)
                for (const RaumModel &r : e.raeume)
                    anzahl += r.leuchten.size();
        return anzahl;
    };
    const qsizetype raumLeuchtenVorher = raumLeuchten();
    const std::size_t schritte = n->commandStack().groesse();
    klick({1000, 500});
    cloudtest::warteBis([&] { return grundstueck().leuchten.size() == 1; });
    ASSERT_EQ(grundstueck().leuchten.size(), 1);
    EXPECT_EQ(grundstueck().leuchten[0].leuchtenId, typ.id);
    EXPECT_DOUBLE_EQ(grundstueck().leuchten[0].montagehoeheM, 4.0);
    EXPECT_NEAR(grundstueck().leuchten[0].position.x(), 20, 0.05);
    EXPECT_NEAR(grundstueck().leuchten[0].position.y(), 10, 0.05);
    EXPECT_EQ(hinweis(u), u"Außenleuchte platziert (4 m Montagehöhe)"_s);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    // the step leaves the drawing as it was, and still the undo button offers it
    EXPECT_TRUE(werkzeuge->knopf(u"werkzeugUndo"_s)->isEnabled());
    ASSERT_EQ(l->planEingabe().leuchten.size(), 1);
    EXPECT_TRUE(l->planEingabe().leuchtenTypen.contains(typ.id));
    u.fotoInBeidenThemen(u"plan_grundstueck_aussenleuchte"_s);
    EXPECT_EQ(raumLeuchten(), raumLeuchtenVorher) << "no room gets it";
    // a room belongs to its floor
    klick({150, 100});
    EXPECT_EQ(hinweis(u),
              u"Bitte zuerst eine Etage öffnen, um Leuchten in Räumen zu platzieren."_s);
    EXPECT_EQ(grundstueck().leuchten.size(), 1);

    // the site's calculation lights the terrain with it
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    klick({1000, 500});
    ASSERT_EQ(n->zustand().auswahl.id(ElementArt::gelaende), u"g"_s);
    auto *berechnen = panelKnopf(u"panelGelaendeBerechnen"_s);
    ASSERT_TRUE(berechnen);
    klickeImFenster(berechnen);
    cloudtest::warteBis([&] { return grundstueck().gelaendeLuxGitter.has_value(); });
    ASSERT_TRUE(grundstueck().gelaendeLuxGitter);
    EXPECT_FALSE(grundstueck().gelaendeLuxGitter->isEmpty());

    // the toolbar's undo takes it back
    ASSERT_TRUE(werkzeuge->knopf(u"werkzeugUndo"_s)->isEnabled());
    klickeImFenster(werkzeuge->knopf(u"werkzeugUndo"_s));
    cloudtest::warteBis([&] { return grundstueck().leuchten.isEmpty(); });
    EXPECT_TRUE(grundstueck().leuchten.isEmpty());
    EXPECT_TRUE(l->planEingabe().leuchten.isEmpty());

    // the building: its name as the title, its upper floor's hall picked, nothing left over
    auto *gebaeudeChip = seite->findChild<QAbstractButton *>(u"kontextGebaeude"_s);
    ASSERT_TRUE(gebaeudeChip);
    klickeImFenster(gebaeudeChip);
    warteEreignisse();
    EXPECT_EQ(titel(), u"Haus A"_s);
    EXPECT_FALSE(n->zustand().auswahl.id(ElementArt::gelaende));
    klick({150, 100});
    EXPECT_EQ(n->zustand().auswahl.id(ElementArt::raum), u"halle"_s);
    u.fotoInBeidenThemen(u"plan_gebaeude_raum"_s);

    // the floor again
    waehle(u"kontextEtageMenue"_s, u"Erdgeschoss"_s);
    EXPECT_FALSE(l->uebersicht());
    EXPECT_EQ(titel(), u"Haus A · Erdgeschoss"_s);
    EXPECT_FALSE(n->zustand().auswahl.id(ElementArt::raum)) << "the hall is not on this floor";
    klick({250, 150});
    EXPECT_EQ(n->zustand().auswahl.id(ElementArt::raum), u"buero1"_s);
}

// The building's and the site's panels on the canvas open their edit sheets, which write the
// node found by a walk of the project.
TEST(LeinwandSeite, GebaeudeUndGrundstueckAusDemPanelBearbeiten)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    LeinwandSeite *seite = u.oeffne(id);
    ASSERT_TRUE(seite);
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    const auto sheet = [&](const QString &name) -> AnlageSheet * {
        AnlageSheet *s = sichtbaresKind<AnlageSheet>(*seite, name);
        return s;
    };
    // on the bar's building level the building is itself, not the floor open beneath it
    auto *ebene = seite->findChild<QAbstractButton *>(u"kontextGebaeude"_s);
    ASSERT_TRUE(ebene);
    klickeImFenster(ebene);
    warteEreignisse();
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::gebaeude, u"b"_s});
    warteEreignisse();
    auto *bearbeiten = seite->panel()->findChild<QAbstractButton *>(u"panelBearbeiten"_s);
    ASSERT_TRUE(bearbeiten);
    // a sheet takes its size under the theme it opens in, as in the app
    if (!qEnvironmentVariable("QV_BILDSCHIRMFOTOS").isEmpty())
        AppDesign::anwenden(*qApp, AppDesign::dunkelTheme());
    klickeImFenster(bearbeiten);
    AnlageSheet *b = sheet(u"gebaeudeBearbeitenSheet"_s);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->texte().value(0), u"Haus A"_s);
    EXPECT_EQ(b->texte().value(1), u"2,80"_s);
    u.fotoInBeidenThemen(u"gebaeude_bearbeiten"_s, b);
    b->findChild<FormularTextfeld *>(u"anlageBezeichnung"_s)->setzeText(u"Haus Nord"_s);
    klickeImFenster(b->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    const auto projekt = [&]() -> const ProjektModel & {
        return u.liste().liste()[projekte::finde(u.liste().liste(), id)];
    };
    cloudtest::warteBis(
        [&] { return projekt().grundstuecke[0].gebaeude[0].bezeichnung == u"Haus Nord"_s; });
    EXPECT_EQ(projekt().grundstuecke[0].gebaeude[0].bezeichnung, u"Haus Nord"_s);
    EXPECT_EQ(projekt().grundstuecke[0].gebaeude[0].etagen[0].raeume.size(), 4);

    PolygonOperationen {*n}.umrisseAbwaehlen();
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::gelaende, u"g"_s});
    warteEreignisse();
    bearbeiten = seite->panel()->findChild<QAbstractButton *>(u"panelBearbeiten"_s);
    ASSERT_TRUE(bearbeiten);
    klickeImFenster(bearbeiten);
    AnlageSheet *g = sheet(u"grundstueckBearbeitenSheet"_s);
    ASSERT_TRUE(g);
    g->findChild<FormularTextfeld *>(u"anlageBezeichnung"_s)->setzeText(u"Werkhof"_s);
    klickeImFenster(g->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    cloudtest::warteBis([&] { return projekt().grundstuecke[0].bezeichnung == u"Werkhof"_s; });
    EXPECT_EQ(projekt().grundstuecke[0].bezeichnung, u"Werkhof"_s);
    u.liste().schreibenAbwarten();
}

} // namespace leinwandseite
