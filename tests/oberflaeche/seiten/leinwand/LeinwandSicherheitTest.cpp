// Fire safety signs, escape signs, emergency lights and escape routes placed and edited on the
// canvas.

#include "../../FensterDruck.h"
#include "LeinwandUmgebung.h"
#include "logik/plan/PiktogrammCache.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "oberflaeche/seiten/leinwand/BrandschutzPicker.h"
#include "oberflaeche/seiten/leinwand/BrandschutzSchilder.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"
#include "oberflaeche/seiten/leinwand/PanelAnsicht.h"
#include "oberflaeche/seiten/leinwand/RettungszeichenDialog.h"
#include "oberflaeche/seiten/leinwand/RzlKonfigDialog.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/leinwand/ZeichenWerkzeugLeiste.h"
#include "oberflaeche/seiten/projekte/RaumErgebnisZeile.h"
#include "plattform/Einstellungen.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/RettungswegOperationen.h"
#include "provider/zeichnen/SicherheitsOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace leinwandseite {

TEST(LeinwandSeite, BrandschutzSchilder)
{
    BrandschutzSymbolInstanz a;
    a.id = u"a"_s;
    a.positionM = {2, 2};
    a.groesseM = 0.4;
    BrandschutzSymbolInstanz b = a;
    b.id = u"b"_s;
    // the inscribed circle counts, and the first stored sign wins over the nearest
    ASSERT_TRUE(BrandschutzSchilder::treffer({a, b}, {110, 100}));
    EXPECT_EQ(BrandschutzSchilder::treffer({a, b}, {110, 100})->id, u"a"_s);
    EXPECT_FALSE(BrandschutzSchilder::treffer({a, b}, {110.5, 100}));

    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    BrandschutzSchilder schilder(*n);
    EXPECT_FALSE(schilder.setzen({40, 100}, 1));
    ObjektAuswahlOperationen {*n}.aktuellesBrandschutzSymbolSetzen(BrandschutzSymbol::ersteHilfe);
    const auto gespeichert = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        return projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s})
            ->brandschutzSymbole;
    };
    // 40 px from the west wall of the first office at scale 1: flat on the wall, turned along it;
    // 60 px from every wall: projecting where tapped. Neither waits for the other's write.
    ASSERT_TRUE(schilder.setzen({40, 100}, 1));
    ASSERT_TRUE(schilder.setzen({60, 150}, 1));
    auto liste = gespeichert();
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].montage, BrandschutzSymbolMontage::wandFlach);
    EXPECT_EQ(liste[0].positionM, QPointF(0, 2));
    EXPECT_NEAR(liste[0].drehungGrad, -90, leinwandToleranz);
    EXPECT_EQ(liste[1].montage, BrandschutzSymbolMontage::ausleger);
    EXPECT_EQ(liste[1].positionM, QPointF(1.2, 3));
    EXPECT_EQ(liste[1].drehungGrad, 0);

    // a move still writing and a placement behind it: both arrive
    schilder.verschieben(liste[0].id, {1, 1});
    ASSERT_TRUE(schilder.setzen({150, 150}, 1));
    liste = gespeichert();
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[0].positionM, QPointF(1, 1));
    EXPECT_EQ(schilder.unterPunkt({50, 50})->id, liste[0].id);

    // a click selects the sign, an arrow nudges it
    ZeichenLeinwand *l = seite->leinwand();
    QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm({60, 150}).toPoint());
    ASSERT_TRUE(n->zustand().auswahl.hat(ElementArt::brandschutzSymbol));
    EXPECT_EQ(n->zustand().auswahl.von(ElementArt::brandschutzSymbol)->id, liste[1].id);
    QTest::keyClick(l, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_NEAR(gespeichert()[1].positionM.x(), 1.0, leinwandToleranz);

    // a selection from another floor deletes nothing; its own floor's does
    ObjektAuswahlOperationen {*n}.elementAuswaehlen(
        {ElementArt::brandschutzSymbol, liste[1].id, u"og"_s});
    schilder.ausgewaehltesLoeschen();
    EXPECT_EQ(gespeichert().size(), 3);
    ObjektAuswahlOperationen {*n}.elementAuswaehlen(
        {ElementArt::brandschutzSymbol, liste[1].id, u"eg"_s});
    schilder.ausgewaehltesLoeschen();
    EXPECT_EQ(gespeichert().size(), 2);

    // the sign tool's click places the current sign, and that placement is one undo step
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::brandschutzSymbolSetzen);
    QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm({100, 150}).toPoint());
    liste = gespeichert();
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[2].symbol, BrandschutzSymbol::ersteHilfe);
    const QString neu = liste[2].id;
    n->undo();
    liste = gespeichert();
    ASSERT_EQ(liste.size(), 2);
    EXPECT_NE(liste[1].id, neu);
}

// The fire-safety button opens the sign picker; a chosen kind becomes the current one with the
// placing tool, a dismissed sheet changes nothing. The placing tool's tap without a kind asks
// the picker too and places its answer where the user tapped.
TEST(LeinwandSeite, BrandschutzPickerAusLeisteUndTap)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    warteEreignisse();
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(leiste && leiste->knopf(u"werkzeugBrandschutz"_s));
    const auto picker = [&] {
        warteEreignisse();
        return seite->findChild<BrandschutzPicker *>(u"brandschutzPicker"_s);
    };
    klickeImFenster(leiste->knopf(u"werkzeugBrandschutz"_s));
    BrandschutzPicker *p = picker();
    ASSERT_TRUE(p);
    fensterdruck::abbrechen(p);
    warteEreignisse();
    EXPECT_FALSE(n->zustand().aktuellesBrandschutzSymbol);
    EXPECT_NE(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::brandschutzSymbolSetzen);

    // the sign tool's tap with no kind yet: dismissed places nothing, chosen places at the tap
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::brandschutzSymbolSetzen);
    ZeichenLeinwand *l = seite->leinwand();
    const auto gespeichert = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        return projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s})
            ->brandschutzSymbole;
    };
    QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm({100, 150}).toPoint());
    p = picker();
    ASSERT_TRUE(p);
    fensterdruck::abbrechen(p);
    EXPECT_TRUE(gespeichert().isEmpty());
    QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm({100, 150}).toPoint());
    p = picker();
    ASSERT_TRUE(p);
    p->waehle(BrandschutzSymbol::feuerloescher);
    auto liste = gespeichert();
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].symbol, BrandschutzSymbol::feuerloescher);
    EXPECT_NEAR(liste[0].positionM.x(), 2.0, 0.05);
    EXPECT_NEAR(liste[0].positionM.y(), 3.0, 0.05);
    EXPECT_EQ(n->zustand().aktuellesBrandschutzSymbol, BrandschutzSymbol::feuerloescher);

    // from the toolbar: the kind and the tool, and the next tap places it without asking
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    warteEreignisse();
    klickeImFenster(leiste->knopf(u"werkzeugBrandschutz"_s));
    p = picker();
    ASSERT_TRUE(p);
    p->waehle(BrandschutzSymbol::defibrillator);
    warteEreignisse();
    EXPECT_EQ(n->zustand().aktuellesBrandschutzSymbol, BrandschutzSymbol::defibrillator);
    EXPECT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::brandschutzSymbolSetzen);
    QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm({150, 150}).toPoint());
    warteEreignisse();
    EXPECT_FALSE(picker());
    liste = gespeichert();
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[1].symbol, BrandschutzSymbol::defibrillator);
    // each placement is one undo step
    n->undo();
    EXPECT_EQ(gespeichert().size(), 1);
    // the selected sign's panel shows the sign small beside its name
    ObjektAuswahlOperationen {*n}.elementAuswaehlen(
        {ElementArt::brandschutzSymbol, liste[0].id, u"eg"_s});
    cloudtest::warteBis([&] { return seite->findChild<QWidget *>(u"panelSchildTitelVorschau"_s); });
    EXPECT_TRUE(seite->findChild<QWidget *>(u"panelSchildTitelVorschau"_s));
    if (qEnvironmentVariableIsEmpty("QV_BILDSCHIRMFOTOS"))
        return;
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        warteEreignisse();
        u.foto(u"leinwand_schild_panel"_s + (dunkel ? u"_dunkel"_s : u"_hell"_s));
    }
}

// A selected exit sign shows its panel; the central battery as its duration is stored and
// brings the notice about checking the installation on site.
TEST(LeinwandSeite, RettungszeichenPanel)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->panel());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    PanelAnsicht *p = seite->panel();
    LeuchtenInstanz zeichen;
    zeichen.id = u"rzl1"_s;
    zeichen.leuchtenId = u"panel"_s;
    zeichen.kontext = LeuchtenKontext::rettungszeichen;
    zeichen.piktogramm = RettungszeichenPiktogramm::fluchtLinks;
    zeichen.position = {1, 1};
    zeichen.montagehoeheM = 2.2;
    LeuchtenOperationen {*n}.leuchtenMassenSetzen(u"buero1"_s, {zeichen});
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::leuchte, u"rzl1"_s, u"buero1"_s});
    warteEreignisse();
    EXPECT_EQ(p->inhalt(), u"rettungszeichen"_s);
    u.fotoInBeidenThemen(u"panel_rettungszeichen"_s);
    auto *dauer = p->findChild<QComboBox *>(u"panelRzlDauer"_s);
    ASSERT_TRUE(dauer);
    fensterdruck::waehle(dauer, 3);
    warteEreignisse();
    auto *hinweisDialog = seite->findChild<QDialog *>(u"zentralbatterieHinweis"_s);
    ASSERT_TRUE(hinweisDialog);
    EXPECT_TRUE(hinweisDialog->isVisible());
    u.fotoInBeidenThemen(u"zentralbatterie"_s, hinweisDialog);
    klickeImFenster(hinweisDialog->findChild<QPushButton *>(u"dialogPrimaer"_s));
    const auto gespeichert = [&] {
        for (const LeuchtenInstanz &l : n->zustand().leuchtenProRaum.value(u"buero1"_s))
            if (l.id == u"rzl1"_s)
                return l.betriebsdauer;
        return std::optional<RzlBetriebsdauer>();
    };
    EXPECT_EQ(gespeichert(), RzlBetriebsdauer::zentralbatterie);
}

// The exit-sign luminaire picked in the luminaire picker (when the library had no exit-sign
// type for the "RZL" button) asks its sign: every pictogram, the eleven recognition distances,
// "Flucht →" and 20 m at every opening, the choice as chosen.
TEST(LeinwandSeite, RettungszeichenWahlVorDemPlatzieren)
{
    LeinwandUmgebung u;
    RettungszeichenDialog dialog;
    EXPECT_EQ(dialog.wahl(), RettungszeichenWahl {});
    auto *bild = dialog.findChild<QComboBox *>(u"rzlPiktogramm"_s);
    auto *weite = dialog.findChild<QComboBox *>(u"rzlErkennungsweite"_s);
    ASSERT_TRUE(bild && weite);
    EXPECT_EQ(bild->count(), 20);
    EXPECT_EQ(weite->count(), 11);
    const int notausgang =
        int(RettungszeichenDialog::piktogramme().indexOf(RettungszeichenPiktogramm::notausgang));
    fensterdruck::waehle(bild, notausgang);
    fensterdruck::waehle(weite, 7);
    EXPECT_EQ(dialog.wahl().piktogramm, RettungszeichenPiktogramm::notausgang);
    EXPECT_DOUBLE_EQ(dialog.wahl().erkennungsweiteM, 30);
    dialog.show();
    warteEreignisse();
    u.fotoInBeidenThemen(u"rettungszeichen_dialog"_s, &dialog);
}

// The exit-sign button asks pictogram, distance and duration, prepares the first exit-sign type
// of the library and selects the placing tool; without such a type none is prepared, so a general
// luminaire chosen before is never placed as an exit sign.
TEST(LeinwandSeite, RzlKonfigurationVorDemSetzen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    LeuchtenOperationen {*n}.leuchteVorbereitenFuerPlatzierung(u"allgemein"_s);
    RzlKonfig k;
    k.piktogramm = RettungszeichenPiktogramm::fluchtLinks;
    k.erkennungsweiteM = 25;
    LeuchteModel allgemein;
    allgemein.id = u"allgemein"_s;
    EXPECT_FALSE(rzlKonfigUebernehmen(*n, k, {allgemein}));
    EXPECT_FALSE(n->zustand().pendingLeuchtenId);
    EXPECT_EQ(n->zustand().pendingPiktogramm, RettungszeichenPiktogramm::fluchtLinks);
    EXPECT_EQ(n->zustand().pendingErkennungsweiteM, 25);
    EXPECT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::rettungszeichenleuchteSetzen);

    LeuchteModel erste = allgemein, zweite = allgemein;
    erste.id = u"rzl1"_s;
    erste.leuchteTyp = LeuchteTyp::rettungszeichenleuchte;
    zweite.id = u"rzl2"_s;
    zweite.leuchteTyp = LeuchteTyp::rettungszeichenleuchte;
    EXPECT_TRUE(rzlKonfigUebernehmen(*n, k, {allgemein, erste, zweite}));
    EXPECT_EQ(n->zustand().pendingLeuchtenId, u"rzl1"_s);

    // reachable from the toolbar
    warteEreignisse();
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(leiste);
    ASSERT_TRUE(leiste->knopf(u"auswahlRzl"_s));
    klickeImFenster(leiste->knopf(u"auswahlRzl"_s));
    warteEreignisse();
    auto *dialog = seite->findChild<RzlKonfigDialog *>(u"RzlKonfigDialog"_s);
    ASSERT_TRUE(dialog);
    fensterdruck::abbrechen(dialog);
}

// A floor without signs never loads the safety-sign pictures; the first sign placed on it has
// them loaded after its frame, and the signs are drawn from them from then on.
TEST(LeinwandSeite, SchilderBilderErstMitDemErstenSchild)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    PiktogrammCache &bilder = u.kontext->piktogramme();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    EXPECT_EQ(seite->leinwand()->planEingabe().piktogramme, &bilder);
    seite->leinwand()->repaint();
    warteEreignisse();
    EXPECT_FALSE(bilder.angefordert());

    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    ObjektAuswahlOperationen {*n}.aktuellesBrandschutzSymbolSetzen(BrandschutzSymbol::ersteHilfe);
    ASSERT_TRUE(BrandschutzSchilder(*n).setzen({60, 150}, 1));
    cloudtest::warteBis([&] { return bilder.geladen(); });
    EXPECT_EQ(bilder.anzahl(), 33);
}

// A selected emergency luminaire, escape route and anti-panic area each show their own panel
// beside the plan; the luminaire's height is written to the project.
TEST(LeinwandSeite, PanelDerNotbeleuchtung)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    PanelAnsicht *p = seite->panel();
    LeuchtenInstanz nl;
    nl.id = u"nl_panel"_s;
    nl.leuchtenId = u"panel"_s;
    nl.kontext = LeuchtenKontext::notbeleuchtung;
    nl.position = {3, 2.5};
    nl.montagehoeheM = 2.5;
    SicherheitsOperationen {*n}.notleuchteEinzelSetzen(u"buero1"_s, nl);
    u.liste().schreibenAbwarten();
    n->aendere([](ZeichenZustand &z) {
        z.auswahl.setze({ElementArt::leuchte, u"nl_panel"_s, u"buero1"_s});
    });
    warteEreignisse();
    ASSERT_TRUE(p->findChild<QWidget *>(u"panelNotleuchteKopf"_s));
    auto *hoehe = p->findChild<QLineEdit *>(u"panelNotleuchteHoehe"_s);
    ASSERT_TRUE(hoehe);
    u.fotoInBeidenThemen(u"panel_notleuchte"_s);
    fensterdruck::ueberschreibe(hoehe, u"2,2"_s, true);
    warteEreignisse();
    u.liste().schreibenAbwarten();
    const RaumModel *r =
        projekte::findeRaum(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s, u"buero1"_s});
    ASSERT_TRUE(r);
    double gespeichert = 0;
    for (const LeuchtenInstanz &l : r->leuchten)
        if (l.id == u"nl_panel"_s)
            gespeichert = l.montagehoeheM;
    EXPECT_DOUBLE_EQ(gespeichert, 2.2);

    n->rettungswege().rettungswegPunktHinzufuegen({20, 270});
    n->rettungswege().rettungswegPunktHinzufuegen({800, 270});
    n->rettungswege().rettungswegAstAbschliessen();
    warteEreignisse();
    ASSERT_FALSE(n->zustand().rettungswegPolylines.isEmpty());
    WerkzeugOperationen {*n}.allesAbwaehlen();
    ObjektAuswahlOperationen {*n}.elementAuswaehlen(
        {ElementArt::rettungsweg, n->zustand().rettungswegPolylines.last().id});
    warteEreignisse();
    ASSERT_TRUE(p->findChild<QWidget *>(u"panelRettungswegKopf"_s));
    u.fotoInBeidenThemen(u"panel_rettungsweg"_s);

    // the results beside the plan list the route, not calculated yet, with its luminaires
    u.liste().schreibenAbwarten();
    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandErgebnisseKnopf"_s));
    warteEreignisse();
    auto *notlicht = seite->findChild<QWidget *>(u"notlichtErgebnisse"_s);
    ASSERT_TRUE(notlicht && notlicht->isVisible());
    EXPECT_TRUE(notlicht->findChild<QLabel *>(u"notlichtOhneWert"_s));
    u.fotoInBeidenThemen(u"ergebnisse_notlicht"_s);
}

// A row of emergency luminaires down the corridor, drawn with the mouse; a click on its line
// with the select tool opens the row dialog again, and five instead of three replace the row
// in the stored room as one step.
TEST(LeinwandSeite, NotleuchtenReiheMitDerMausNeuPlanen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return !l->leuchtenTypen().isEmpty(); }));
    const QString typ = l->leuchtenTypen().cbegin().key();
    const auto notleuchtenImFlur = [&] {
        const RaumModel *r =
            projekte::findeRaum(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s, u"flur"_s});
        return r ? std::ranges::count_if(r->leuchten,
                                         [](const LeuchtenInstanz &x) {
                                             return x.kontext == LeuchtenKontext::notbeleuchtung;
                                         })
                 : -1;
    };
    const auto klick = [&](QPointF welt) {
        QTest::mouseClick(l, Qt::LeftButton, {}, l->ansicht().zuBildschirm(welt).toPoint());
        warteEreignisse();
    };
    const auto setzen = [&](int mehr) {
        auto *dialog = l->findChild<QDialog *>(u"reihenDialog"_s);
        EXPECT_TRUE(dialog);
        if (!dialog)
            return;
        for (int i = 0; i < mehr; ++i)
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"reiheMehr"_s), Qt::LeftButton);
        if (mehr)
            u.fotoInBeidenThemen(u"notleuchtenreihe_neu_planen"_s, dialog);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"reiheSetzen"_s), Qt::LeftButton);
        warteEreignisse();
    };

    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::notleuchteSetzen);
    LeuchtenOperationen {*n}.leuchteVorbereitenFuerPlatzierung(typ);
    n->aendere([](ZeichenZustand &z) { z.notleuchteLinearModus = true; });
    // the corridor runs 0 … 18 m at y 5 … 7 m: a row along its middle, 1 m from either end
    klick({50, 300});
    klick({850, 300});
    setzen(0);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return notleuchtenImFlur() == 3; }));
    ASSERT_EQ(n->zustand().notleuchteReihen.size(), 1);
    const QString alteReihe = n->zustand().notleuchteReihen.first().id;
    const std::size_t schritte = n->commandStack().groesse();

    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
    // on the line, between its first two luminaires
    klick({200, 302});
    setzen(2);
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return notleuchtenImFlur() == 5; }));
    ASSERT_EQ(n->zustand().notleuchteReihen.size(), 1);
    EXPECT_NE(n->zustand().notleuchteReihen.first().id, alteReihe);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    // told once the room was written
    EXPECT_TRUE(cloudtest::warteBisHoechstens([&] {
        return hinweis(u).startsWith(u"5 Notleuchten linear gesetzt · "_s);
    })) << hinweis(u).toStdString();

    n->undo();
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return notleuchtenImFlur() == 3; }));
    EXPECT_EQ(n->zustand().notleuchteReihen.first().id, alteReihe);
}

// "Berechnen" also calculates the open floor's anti-panic areas, on a worker, from the emergency
// luminaires of their rooms; the result joins the drawing, and the project page's room row shows
// it against 0.5 lx.
TEST(LeinwandSeite, BerechnenRechnetAuchAntipanikBereiche)
{
    LeinwandUmgebung u;
    cloudtest::warteBis([&] { return !u.kontext->leuchten().store().liste().isEmpty(); });
    const LeuchteModel typ = u.kontext->leuchten().store().liste().first();
    const QString id = u.projekt();
    u.kontext->einstellungen().setzeFlag(u"lichtberechnung_moebel_hinweis_unterdrueckt"_s, true);
    u.router->push(u"/projekt/"_s + id);
    LeinwandSeite *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    cloudtest::warteBis([&] { return n->zustand().raumPolygone.size() == 4; });
    QList<QPointF> flur;
    for (const CadPolygon &p : n->zustand().raumPolygone)
        if (p.id == u"flur"_s)
            flur = p.punkte;
    ASSERT_EQ(flur.size(), 4);
    n->rettungswege().antipanikBereichSetzenOderEntfernen(u"flur"_s, flur);
    ASSERT_TRUE(n->zustand().antipanikBereiche.contains(u"flur"_s));
    LeuchtenInstanz not_;
    not_.id = u"not-flur"_s;
    not_.leuchtenId = typ.id;
    not_.position = {9, 6};
    not_.montagehoeheM = 2.5;
    not_.kontext = LeuchtenKontext::notbeleuchtung;
    LeuchtenOperationen {*n}.leuchtenAnRaumAnhaengen(u"flur"_s, {not_});
    cloudtest::warteBis([&] {
        const RaumModel *r =
            projekte::findeRaum(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s, u"flur"_s});
        return r && r->leuchten.size() > 0 && r->hatAntipanikBereich;
    });

    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandBerechnen"_s));
    cloudtest::warteBis([&] { return n->zustand().antipanikErgebnisse.contains(u"flur"_s); });
    EXPECT_GT(n->zustand().antipanikErgebnisse.value(u"flur"_s).emMittelwert, 0);
    // the offices have no area: nothing for them
    EXPECT_EQ(n->zustand().antipanikErgebnisse.keys(), QStringList {u"flur"_s});

    u.router->pop();
    warteEreignisse();
    auto *zeile = u.router->aktuelleSeite()->findChild<RaumErgebnisZeile *>(u"raumZeile_flur"_s);
    ASSERT_TRUE(zeile);
    EXPECT_FALSE(zeile->findChild<QLabel *>(u"raumZeileNotOffen"_s));
    EXPECT_TRUE(zeile->findChild<QLabel *>(u"raumZeileNotIst"_s));
}

// "Rettung" in the toolbar draws an escape route by clicks in the rooms; a click beside every
// room is refused with a notice, and the finish button stores the route on the floor.
TEST(LeinwandSeite, RettungswegMitDerMausZeichnen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    l->setzeAnsicht({{40, 40}, 0.5});
    const auto bild = [&](QPointF welt) { return l->ansicht().zuBildschirm(welt).toPoint(); };
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    klickeImFenster(werkzeuge->knopf(u"auswahlRettung"_s));
    warteEreignisse();
    ASSERT_EQ(n->zustand().aktiveEbene, ZeichenEbene::rettungsweg);

    // from the first office down into the corridor and along it; below the corridor lies no room
    for (const QPointF p : {QPointF(140, 110), QPointF(140, 290), QPointF(760, 290)})
        QTest::mouseClick(l, Qt::LeftButton, {}, bild(p));
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({760, 480}));
    warteEreignisse();
    EXPECT_EQ(n->zustand().aktiverRettungswegAst.size(), 3);
    EXPECT_TRUE(n->zustand().aktivePunkte.isEmpty());
    EXPECT_EQ(hinweis(u), u"Rettungsweg nur innerhalb von Räumen möglich."_s);
    u.fotoInBeidenThemen(u"rettungsweg_zeichnen"_s);

    auto *fertig = werkzeuge->knopf(u"werkzeugRettungswegAbschliessen"_s);
    ASSERT_TRUE(fertig);
    klickeImFenster(fertig);
    warteEreignisse();
    u.liste().schreibenAbwarten();
    const EtageModel *eg = projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
    ASSERT_TRUE(eg);
    ASSERT_EQ(eg->rettungswege.size(), 1);
    ASSERT_EQ(eg->rettungswege[0].aeste.size(), 1);
    EXPECT_EQ(eg->rettungswege[0].aeste[0].punkte.size(), 3);
    EXPECT_TRUE(n->zustand().aktiverRettungswegAst.isEmpty());
}

// A route branch left unfinished goes when the planner takes another tool (Escape) or layer
// ("Gebäude"): its points and the dashed line to the pointer no longer show over the next tool,
// and the next route starts afresh instead of carrying the old points.
TEST(LeinwandSeite, UnfertigerRettungswegVerschwindetBeimWerkzeugwechsel)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    l->setzeAnsicht({{40, 40}, 0.5});
    const auto bild = [&](QPointF welt) { return l->ansicht().zuBildschirm(welt).toPoint(); };
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    const auto schwebe = [&](QPointF welt) {
        QTest::mouseMove(l->window()->windowHandle(), l->mapTo(l->window(), bild(welt)));
        warteEreignisse();
    };
    const struct
    {
        const char *weg;
        std::function<void()> wechsel;
    } faelle[] = {
        {"Escape", [&] { QTest::keyClick(l->window()->windowHandle(), Qt::Key_Escape); }},
        {"Gebäude", [&] { klickeImFenster(werkzeuge->knopf(u"auswahlGebaeude"_s)); }},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.weg);
        klickeImFenster(werkzeuge->knopf(u"auswahlRettung"_s));
        for (const QPointF p : {QPointF(140, 110), QPointF(140, 290)})
            QTest::mouseClick(l, Qt::LeftButton, {}, bild(p));
        schwebe({500, 290});
        ASSERT_EQ(n->zustand().aktiverRettungswegAst.size(), 2);
        ASSERT_TRUE(n->zustand().cursorPosition);
        fall.wechsel();
        warteEreignisse();
        schwebe({520, 300});
        EXPECT_TRUE(n->zustand().aktiverRettungswegAst.isEmpty());
        EXPECT_FALSE(n->zustand().pendingAbzweigRettungswegId);
        EXPECT_FALSE(werkzeuge->knopf(u"werkzeugRettungswegAbschliessen"_s));
    }
    u.fotoInBeidenThemen(u"rettungsweg_nach_werkzeugwechsel"_s);

    klickeImFenster(werkzeuge->knopf(u"auswahlRettung"_s));
    for (const QPointF p : {QPointF(300, 290), QPointF(760, 290)})
        QTest::mouseClick(l, Qt::LeftButton, {}, bild(p));
    warteEreignisse();
    klickeImFenster(werkzeuge->knopf(u"werkzeugRettungswegAbschliessen"_s));
    // the route reaches the list once the drawing's own write is done
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    u.liste().schreibenAbwarten();
    const EtageModel *eg = projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
    ASSERT_TRUE(eg);
    ASSERT_EQ(eg->rettungswege.size(), 1);
    EXPECT_EQ(eg->rettungswege[0].aeste.value(0).punkte.size(), 2);
}

} // namespace leinwandseite
