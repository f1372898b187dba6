// The project's tree: a room's page opened and calculated from it, nodes deleted and picked,
// the room panel, the quick access and sections below it.

#include "provider/projekte/ProjektBaum.h"

#include "../../BaumKnopfDruck.h"
#include "../../FensterDruck.h"
#include "ProjektUmgebung.h"
#include "logik/planung/RaumUrteil.h"
#include "models/elemente/AkzentflaecheInstanz.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/seiten/projekte/BaumKnoepfe.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "oberflaeche/seiten/projekte/ProjektSeiten.h"
#include "oberflaeche/seiten/projekte/RaumDetailSeite.h"
#include "oberflaeche/seiten/projekte/RaumErgebnisZeile.h"
#include "provider/planerdoku/PlanerDokuStore.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

namespace projektseiten {

using projektumgebung::ProjektUmgebung;

// The room page, opened from the room's row: targets from the task, the luminaires by their
// library names, and "Berechnen" storing the room's values; a room nothing can light stores
// nothing.
TEST(ProjektSeiten, RaumDetailSeiteZeigtUndBerechnetDenRaum)
{
    ProjektUmgebung u;
    LeuchteModel kugel;
    kugel.id = u"kugel-test"_s;
    kugel.modellName = u"Kugel 1000"_s;
    kugel.lichtstromLm = 1000;
    kugel.lorl = 1;
    kugel.isym = 1;
    kugel.lichtaustrittLaengeM = 0.1;
    kugel.lichtaustrittBreiteM = 0.1;
    for (int c = 0; c <= 360; c += 90)
        kugel.cAngles.append(c);
    for (double g = 0; g <= 180; g += 5)
        kugel.gAngles.append(g);
    for (qsizetype i = 0; i < kugel.cAngles.size(); ++i)
        kugel.candelaMatrix.append(
            QList<double>(kugel.gAngles.size(), 1000.0 / (4 * std::numbers::pi)));
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(kugel));

    ProjektModel p = neuesProjekt(u"Schule"_s, u.kontext->uhr().jetzt());
    RaumModel zeichnen;
    zeichnen.id = u"r-zeichnen"_s;
    zeichnen.bezeichnung = u"Zeichensaal"_s;
    zeichnen.normBereich = u"Bürogebäude – Technisches Zeichnen"_s;
    zeichnen.flaeche = 12;
    zeichnen.deckenhoehe = 3;
    zeichnen.reflexionsgradWand = 0.7;
    zeichnen.polygon = {{0, 0}, {200, 0}, {200, 150}, {0, 150}};
    zeichnen.emMittelwert = 600;
    zeichnen.uniformitaet = 0.65;
    zeichnen.ugr = 17.2;
    LeuchtenInstanz l;
    l.id = u"l1"_s;
    l.leuchtenId = kugel.id;
    l.position = {2, 1.5};
    l.montagehoeheM = 2.8;
    LeuchtenInstanz fremd = l;
    fremd.id = u"l2"_s;
    fremd.leuchtenId = u"nicht-in-der-bibliothek"_s;
    zeichnen.leuchten = {l, fremd};
    RaumModel leer;
    leer.id = u"r-leer"_s;
    leer.bezeichnung = u"Abstellraum"_s;
    RaumModel dunkel = leer;
    dunkel.id = u"r-dunkel"_s;
    dunkel.bezeichnung = u"Dunkelkammer"_s;
    dunkel.polygon = zeichnen.polygon;
    dunkel.leuchten = {fremd};
    // its only luminaire hangs above the ceiling
    RaumModel oben = dunkel;
    oben.id = u"r-oben"_s;
    oben.bezeichnung = u"Lager"_s;
    oben.deckenhoehe = 3;
    LeuchtenInstanz darueber = l;
    darueber.montagehoeheM = 3.4;
    oben.leuchten = {darueber};
    EtageModel e;
    e.id = u"e"_s;
    e.bezeichnung = u"EG"_s;
    e.raeume = {zeichnen, leer, dunkel, oben};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus A"_s;
    b.etagen = {e};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));

    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 1400);
    auto *zeile =
        u.router->aktuelleSeite()->findChild<RaumErgebnisZeile *>(u"raumZeile_r-zeichnen"_s);
    ASSERT_TRUE(zeile);
    QTest::mouseClick(zeile, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    auto *seite = qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto texte = [&](const QString &name) {
        QStringList t;
        for (auto *w : seite->findChildren<QLabel *>(name))
            t << w->text();
        return t;
    };
    EXPECT_EQ(texte(u"raumDetailPfad"_s),
              QStringList {u"Schule  ›  Haus A  ›  EG  ›  Zeichensaal"_s});
    // 600 of 750 lx is 80 %: just below the target
    EXPECT_EQ(texte(u"raumDetailEm"_s), QStringList {u"600 / 750 lx"_s});
    EXPECT_EQ(texte(u"raumDetailStatus"_s), QStringList {u"Unterwertig"_s});
    EXPECT_EQ(texte(u"raumDetailLm"_s), (QStringList {u"1000 lm"_s, u"—"_s}));
    EXPECT_EQ(texte(u"raumDetailUgr"_s), QStringList {u"17,2"_s});
    EXPECT_EQ(seite->findChild<QLabel *>(u"raumDetailUgr"_s)->property("ton").toString(),
              AppDesign::name(Ton::warnung));
    EXPECT_EQ(seite->findChild<QLabel *>(u"raumDetailEmMittel"_s)->property("ton").toString(),
              AppDesign::name(Ton::warnung));
    EXPECT_TRUE(texte(u"raumDetailReflexionText"_s).contains(u"70 %"_s));
    EXPECT_TRUE(seite->findChild<QWidget *>(u"raumDetailWartung"_s));
    // the handover checklist opens closed; a tap shows its points with what is left to do
    EXPECT_EQ(texte(u"checklisteStand"_s), QStringList {u"7 / 8 Punkte vollständig"_s});
    EXPECT_FALSE(seite->findChild<QWidget *>(u"checklistePunkte"_s)->isVisible());
    u.fotosInBeidenThemen(u"raum_detail"_s);
    fensterdruck::druecke(seite->findChild<QToolButton *>(u"checklisteKopf"_s));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(seite->findChild<QWidget *>(u"checklistePunkte"_s));
    EXPECT_TRUE(seite->findChild<QWidget *>(u"checklistePunkte"_s)->isVisible());
    EXPECT_EQ(texte(u"checklistePunktTitel"_s).size(), 8);
    EXPECT_EQ(texte(u"checklistePunktHinweis"_s),
              QStringList {u"Ziel: 750 lx – mehr/hellere Leuchten nötig"_s});
    u.fotosInBeidenThemen(u"raum_checkliste"_s);

    // "Berechnen" pressed through the window
    auto *rechnen = seite->findChild<QPushButton *>(u"raumDetailBerechnen"_s);
    ASSERT_TRUE(rechnen);
    QTest::mouseClick(u.fenster.windowHandle(),
                      Qt::LeftButton,
                      {},
                      rechnen->mapTo(&u.fenster, rechnen->rect().center()));
    const auto gespeichert = [&] {
        const RaumModel *r =
            projekte::findeRaum(u.liste().liste(), {p.id, u"g"_s, u"b"_s, u"e"_s, u"r-zeichnen"_s});
        return r && r->emMittelwert && *r->emMittelwert != 600;
    };
    cloudtest::warteBis([&] { return gespeichert() && !seite->rechnet(); });
    ASSERT_TRUE(gespeichert());
    const RaumModel *r =
        projekte::findeRaum(u.liste().liste(), {p.id, u"g"_s, u"b"_s, u"e"_s, u"r-zeichnen"_s});
    EXPECT_GT(*r->emMittelwert, 0);
    EXPECT_TRUE(r->luxGitterDaten && !r->luxGitterDaten->isEmpty());
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // the page shows the stored values
    EXPECT_EQ(texte(u"raumDetailEm"_s),
              QStringList {QString::number(*r->emMittelwert, 'f', 0) + u" / 750 lx"_s});
    // the notice names the one UGR the page shows, under the same method, never a second value
    cloudtest::warteBis([&] {
        auto *h = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        return h && h->text().startsWith(u"Em = "_s);
    });
    auto *meldung = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(meldung);
    const auto ugr = raumurteil::massgeblicherUgr(*r);
    ASSERT_TRUE(ugr);
    ASSERT_EQ(texte(u"raumDetailUgr"_s).size(), 1);
    EXPECT_TRUE(meldung->text().endsWith(u"  ·  "_s + raumurteil::ugrLabel(ugr->verfahren)
                                         + u" = "_s + texte(u"raumDetailUgr"_s).first()))
        << meldung->text().toStdString();

    // nothing to show and nothing to calculate
    u.gehe(u"/projekt/"_s + p.id + u"/raum/r-leer"_s);
    seite = qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    EXPECT_EQ(texte(u"raumDetailLeuchtenAnzahl"_s), QStringList {u"0 gesetzt"_s});
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"raumDetailBerechnen"_s));
    EXPECT_FALSE(seite->findChild<QWidget *>(u"raumDetailWartung"_s));
    EXPECT_FALSE(seite->findChild<QWidget *>(u"raumDetailNorm"_s));
    EXPECT_EQ(texte(u"raumDetailLeer"_s).size(), 2);

    // a luminaire without light data: a notice, and the room stays without values
    u.gehe(u"/projekt/"_s + p.id + u"/raum/r-dunkel"_s);
    seite = qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    seite->berechnen();
    cloudtest::warteBis([&] { return !seite->rechnet(); });
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    const RaumModel *d =
        projekte::findeRaum(u.liste().liste(), {p.id, u"g"_s, u"b"_s, u"e"_s, u"r-dunkel"_s});
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->emMittelwert);

    // every luminaire left out: the notice names them as the cause, not the room or light data
    u.gehe(u"/projekt/"_s + p.id + u"/raum/r-oben"_s);
    seite = qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    auto *berechnen = seite->findChild<QPushButton *>(u"raumDetailBerechnen"_s);
    ASSERT_TRUE(berechnen);
    QTest::mouseClick(u.fenster.windowHandle(),
                      Qt::LeftButton,
                      {},
                      berechnen->mapTo(&u.fenster, berechnen->rect().center()));
    cloudtest::warteBis([&] { return !seite->rechnet(); });
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    auto *leiste = u.fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
    ASSERT_TRUE(leiste);
    EXPECT_EQ(leiste->text(),
              u"Berechnung nicht möglich: 1 Leuchte liegt außerhalb des Raums. Sie wurde nicht "
              u"berechnet – bitte Montagehöhe und Position prüfen."_s);
}

// The building tree: levels open and close, "Abbrechen" keeps a node, "Löschen" takes a floor
// out of the open drawing, empties its undo history and deletes it from the project, a room goes
// alone and leaves its floor's escape routes; in the wide layout a floor's or a site's results
// show beside the tree.
TEST(ProjektSeiten, BaumOeffnetLoeschtUndWaehlt)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Schule"_s, u.kontext->uhr().jetzt());
    const auto raum = [](const QString &id, double em) {
        RaumModel r;
        r.id = id;
        r.bezeichnung = id;
        r.flaeche = 20;
        r.emMittelwert = em;
        r.polygon = {{0, 0}, {4, 0}, {4, 5}, {0, 5}};
        return r;
    };
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.deckenhoehe = 3;
    eg.raeume = {raum(u"Aula"_s, 310), raum(u"Flur"_s, 120)};
    EtageModel og = eg;
    og.id = u"og"_s;
    og.bezeichnung = u"OG"_s;
    og.raeume = {raum(u"Klasse"_s, 480)};
    og.raeume[0].hatAntipanikBereich = true;
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus A"_s;
    b.nutzungstyp = GebaeudeNutzungstyp::buero;
    b.etagen = {eg, og};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.bezeichnung = u"Campus"_s;
    g.gebaeude = {b};
    GrundstueckModel leer;
    leer.id = u"leer"_s;
    leer.bezeichnung = u"Parkplatz"_s;
    p.grundstuecke = {g, leer};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    ZeichenZustandNotifier &n =
        u.kontext->projekte().zeichnungen().etageOeffnen({p.id, g.id, b.id, og.id});
    cloudtest::warteBis([&] { return n.zustand().raumPolygone.size() == 1; });
    // the open floor's escape route, as the canvas holds it
    n.aendere([](ZeichenZustand &z) {
        CadPolyline weg;
        weg.id = u"weg"_s;
        weg.aeste = {{{0, 0}, {4, 0}}};
        z.rettungswegPolylines = {weg};
        // the last run's anti-panic result, which only the open drawing holds
        z.antipanikErgebnisse.insert(u"Klasse"_s, {0.8, 0.5, 1.1});
    });

    u.zeigeSeite(u"/projekt/"_s + p.id, 1300, 1100);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto texte = [&](const QString &name) {
        QStringList t;
        if (auto *zeile = seite->findChild<ListenZeile *>(name))
            t << zeile->titel() << zeile->untertitel();
        return t;
    };
    const auto klick = [&](const QString &name) {
        const bool da = baumknopf::da(seite, name);
        EXPECT_TRUE(da) << name.toStdString();
        if (da)
            baumknopf::druecke(seite, name);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    EXPECT_TRUE(texte(u"gebaeude_b"_s).contains(u"Büro  ·  2 Etagen"_s));
    EXPECT_TRUE(texte(u"etage_eg"_s).contains(u"3,0 m  ·  2 Räume"_s));
    QStringList notIst;
    for (auto *l : seite->findChild<RaumErgebnisZeile *>(u"raumZeile_Klasse"_s)
                       ->findChildren<QLabel *>(u"raumZeileNotIst"_s))
        notIst << l->text();
    // the anti-panic area is judged by its minimum, which the row shows beside the mean
    EXPECT_EQ(notIst, (QStringList {u"0,8 lx"_s, u"0,5 lx"_s}));
    // the empty site starts closed; opened it says how to go on
    EXPECT_FALSE(seite->findChild<QPushButton *>(u"gebaeudeAnlegen_leer"_s));
    klick(u"grundstueckKlappe_leer"_s);
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"gebaeudeAnlegen_leer"_s));

    // the wide layout: a floor's chevron and a site's "Ergebnisse" choose what shows beside
    ASSERT_NE(seite->spalten(), projektseiten::SeitenSpalten::eine);
    klick(u"etageKlappe_eg"_s);
    EXPECT_FALSE(seite->findChild<RaumErgebnisZeile *>(u"raumZeile_Aula"_s));
    auto *auswahl = seite->findChild<QWidget *>(u"ergebnisAuswahl_et_eg"_s);
    ASSERT_TRUE(auswahl);
    klick(u"ergebnisse_g"_s);
    EXPECT_TRUE(seite->findChild<QWidget *>(u"ergebnisAuswahl_gs_g"_s));
    EXPECT_FALSE(seite->findChild<QWidget *>(u"ergebnisAuswahl_et_eg"_s));
    u.fotosInBeidenThemen(u"projekt_baum"_s);

    const auto frage = [&] {
        for (auto *d : seite->findChildren<QDialog *>(u"bestaetigungsDialog"_s))
            if (d->isVisible())
                return d;
        return static_cast<QDialog *>(nullptr);
    };
    const auto stand = [&] { return *projekte::findeProjekt(u.liste().liste(), p.id); };
    // "Abbrechen" keeps everything, and Enter does not delete
    klick(u"loeschen_etage_og"_s);
    ASSERT_TRUE(frage());
    QTest::keyClick(frage(), Qt::Key_Return);
    ASSERT_TRUE(frage());
    fensterdruck::druecke(frage()->findChild<QPushButton *>(u"bestaetigungAbbrechen"_s));
    QApplication::processEvents();
    EXPECT_EQ(stand().grundstuecke[0].gebaeude[0].etagen.size(), 2);
    EXPECT_EQ(n.zustand().raumPolygone.size(), 1);

    // a room of the open floor goes from canvas and project; the floor's escape route stays
    LeuchtenOperationen {n}.leuchteSetzen(u"Klasse"_s, {1, 1}, u"typ"_s, 2.5);
    ASSERT_TRUE(n.kannUndo());
    klick(u"loeschen_raum_Klasse"_s);
    ASSERT_TRUE(frage());
    fensterdruck::druecke(frage()->findChild<QPushButton *>(u"bestaetigungLoeschen"_s));
    cloudtest::warteBis(
        [&] { return stand().grundstuecke[0].gebaeude[0].etagen[1].raeume.isEmpty(); });
    EXPECT_TRUE(n.zustand().raumPolygone.isEmpty());
    EXPECT_FALSE(n.zustand().leuchtenProRaum.contains(u"Klasse"_s));
    EXPECT_EQ(n.zustand().rettungswegPolylines.size(), 1);
    EXPECT_FALSE(n.kannUndo());

    // a floor that is not open leaves the open drawing as it is
    klick(u"loeschen_etage_eg"_s);
    ASSERT_TRUE(frage());
    fensterdruck::druecke(frage()->findChild<QPushButton *>(u"bestaetigungLoeschen"_s));
    cloudtest::warteBis([&] { return stand().grundstuecke[0].gebaeude[0].etagen.size() == 1; });
    EXPECT_EQ(stand().grundstuecke[0].gebaeude[0].etagen[0].id, u"og"_s);
    EXPECT_EQ(n.zustand().rettungswegPolylines.size(), 1);
    cloudtest::warteBis([&] { return !seite->findChild<ListenZeile *>(u"etage_eg"_s); });

    // the open floor's building: its drawing goes with it
    klick(u"loeschen_gebaeude_b"_s);
    ASSERT_TRUE(frage());
    fensterdruck::druecke(frage()->findChild<QPushButton *>(u"bestaetigungLoeschen"_s));
    cloudtest::warteBis([&] { return stand().grundstuecke[0].gebaeude.isEmpty(); });
    EXPECT_TRUE(n.zustand().rettungswegPolylines.isEmpty());
    EXPECT_FALSE(n.kannUndo());
}

// Beside the tree a room's "Ergebnisse" shows its row with the results in the middle column,
// marked in the tree; a floor's chevron then shows the floor's results, a building's chevron
// the building's; a room deleted meanwhile falls back to the whole project's results. A tap on
// the room's row still opens its page.
TEST(ProjektSeiten, RaumPanelNebenDemBaum)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Schule"_s, u.kontext->uhr().jetzt());
    const auto raum = [](const QString &id, double em) {
        RaumModel r;
        r.id = id;
        r.bezeichnung = id;
        r.flaeche = 60;
        r.normBereich = u"Bürogebäude – Schreiben, Lesen, Datenverarbeitung"_s;
        r.emMittelwert = em;
        r.uniformitaet = 0.64;
        r.ugr = 17.5;
        r.leuchten.append(LeuchtenInstanz {});
        return r;
    };
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.raeume = {raum(u"Aula"_s, 512.4), raum(u"Flur"_s, 180)};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus A"_s;
    b.etagen = {eg};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.bezeichnung = u"Campus"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 1000, 1000);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    ASSERT_EQ(seite->spalten(), projektseiten::SeitenSpalten::zwei);
    const auto klick = [&](const QString &name) {
        const bool da = baumknopf::da(seite, name);
        EXPECT_TRUE(da) << name.toStdString();
        if (da)
            baumknopf::druecke(seite, name);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    const auto panel = [&] { return seite->findChild<QWidget *>(u"raumDetailPanel"_s); };
    const auto panelIst = [&] {
        QStringList t;
        if (panel())
            for (auto *l : panel()->findChildren<QLabel *>(u"raumZeileIst"_s))
                t << l->text();
        return t;
    };
    const auto spalteVon = [](QWidget *w) {
        while (w && !w->objectName().startsWith(u"projektSpalte"_s))
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    };
    EXPECT_FALSE(panel());
    EXPECT_TRUE(seite->findChild<QWidget *>(u"ergebnisUebersicht"_s));

    klick(u"ergebnisse_raum_Aula"_s);
    ASSERT_TRUE(panel());
    EXPECT_EQ(spalteVon(panel()), u"projektSpalteErgebnisse"_s);
    EXPECT_EQ(panelIst(), (QStringList {u"512 lx"_s, u"0,64"_s, u"17,5"_s}));
    EXPECT_TRUE(seite->findChild<QToolButton *>(u"ergebnisse_raum_Aula"_s)->isChecked());
    EXPECT_FALSE(seite->findChild<QToolButton *>(u"ergebnisse_raum_Flur"_s)->isChecked());
    EXPECT_FALSE(seite->findChild<QWidget *>(u"ergebnisUebersicht"_s));
    u.fotosInBeidenThemen(u"projekt_raum_panel"_s);

    // another room builds its own panel
    klick(u"ergebnisse_raum_Flur"_s);
    EXPECT_EQ(panelIst(), (QStringList {u"180 lx"_s, u"0,64"_s, u"17,5"_s}));
    // the floor's chevron shows the floor, the building's the building, a room the room again
    klick(u"etageKlappe_eg"_s);
    EXPECT_FALSE(panel());
    EXPECT_TRUE(seite->findChild<QWidget *>(u"ergebnisAuswahl_et_eg"_s));
    klick(u"etageKlappe_eg"_s);
    klick(u"ergebnisse_raum_Aula"_s);
    EXPECT_TRUE(panel());
    EXPECT_FALSE(seite->findChild<QWidget *>(u"ergebnisAuswahl_et_eg"_s));
    klick(u"gebaeudeKlappe_b"_s);
    EXPECT_FALSE(panel());
    EXPECT_TRUE(seite->findChild<QWidget *>(u"ergebnisAuswahl_geb_b"_s));
    klick(u"gebaeudeKlappe_b"_s);

    // the stored change reaches the panel; a room gone leaves the whole project's results
    klick(u"ergebnisse_raum_Aula"_s);
    p.grundstuecke[0].gebaeude[0].etagen[0].raeume[0].emMittelwert = 530;
    cloudtest::warte(u.liste().projektAktualisieren(p));
    cloudtest::warteBis([&] { return panelIst().value(0) == u"530 lx"_s; });
    EXPECT_EQ(panelIst().value(0), u"530 lx"_s);
    p.grundstuecke[0].gebaeude[0].etagen[0].raeume.removeFirst();
    cloudtest::warte(u.liste().projektAktualisieren(p));
    cloudtest::warteBis([&] { return !panel(); });
    EXPECT_FALSE(panel());
    EXPECT_TRUE(seite->findChild<QWidget *>(u"ergebnisUebersicht"_s));

    // the row itself opens the room's page, as in every layout
    klick(u"ergebnisse_raum_Flur"_s);
    auto *zeile = seite->findChild<QWidget *>(u"bimBaum"_s)
                      ->findChild<RaumErgebnisZeile *>(u"raumZeile_Flur"_s);
    ASSERT_TRUE(zeile);
    QTest::mouseClick(zeile, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(qobject_cast<RaumDetailSeite *>(u.router->aktuelleSeite()));
}

// Below the tree: the accent areas and the rooms captured on the go, each section only with
// entries and opened by its head; the quick access's tiles compute only while open, and pages
// not built yet are dimmed.
TEST(ProjektSeiten, SchnellzugriffUndAbschnitteUnterDemBaum)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Laden"_s, u.kontext->uhr().jetzt());
    RaumModel verkauf;
    verkauf.id = u"verkauf"_s;
    verkauf.bezeichnung = u"Verkauf"_s;
    for (int i = 0; i < 6; ++i) {
        LeuchtenInstanz l;
        l.id = u"band"_s + QString::number(i);
        l.leuchtenId = u"downlight-xyz"_s;
        l.lichtbandGruppenId = u"band"_s;
        verkauf.leuchten.append(l);
    }
    for (int i = 0; i < 2; ++i) {
        LeuchtenInstanz l;
        l.id = u"einzeln"_s + QString::number(i);
        l.leuchtenId = u"downlight-xyz"_s;
        verkauf.leuchten.append(l);
    }
    AkzentflaecheInstanz regal;
    regal.bezeichnung = u"Regalwand"_s;
    AkzentflaecheInstanz ohneName;
    ohneName.bezeichnung.clear();
    verkauf.akzentflaechen = elemente::alsJson(QList<AkzentflaecheInstanz> {regal, ohneName});
    RaumModel lager;
    lager.id = u"lager"_s;
    lager.bezeichnung = u"Lager"_s;
    lager.schnellErfasst = true;
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.raeume = {verkauf};
    EtageModel ug;
    ug.id = u"ug"_s;
    ug.bezeichnung = u"UG"_s;
    ug.raeume = {lager};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {eg, ug};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 2400);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    const auto klick = [&](const QString &name) {
        const bool da = baumknopf::da(seite, name);
        EXPECT_TRUE(da) << name.toStdString();
        if (da)
            baumknopf::druecke(seite, name);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    const auto texte = [&](const QString &name) {
        QStringList t;
        for (auto *w : seite->findChildren<QWidget *>(name))
            for (auto *l : w->findChildren<QLabel *>())
                t << l->text();
        return t;
    };
    // the floor whose only room was captured on the go lists none in the tree
    EXPECT_FALSE(seite->findChild<RaumErgebnisZeile *>(u"raumZeile_lager"_s));
    bool hinweis = false;
    for (auto *l : seite->findChildren<QLabel *>())
        hinweis |= l->text() == u"Noch keine Räume – Editor öffnen und zeichnen."_s;
    EXPECT_TRUE(hinweis);

    // sections start closed, with their count
    EXPECT_TRUE(texte(u"kopf___akzentflaechen__"_s).contains(u"2"_s));
    EXPECT_TRUE(texte(u"kopf___schnellerfasst__"_s).contains(u"1"_s));
    EXPECT_FALSE(seite->findChild<QWidget *>(u"schnell_raum_lager"_s));
    klick(u"klappe___akzentflaechen__"_s);
    klick(u"klappe___schnellerfasst__"_s);
    EXPECT_TRUE(texte(u"akzent_1"_s).contains(u"Akzentfläche"_s));
    EXPECT_TRUE(texte(u"akzent_1"_s).contains(u"Verkauf"_s));
    ASSERT_TRUE(seite->findChild<QWidget *>(u"schnell_raum_lager"_s));

    // tiles compute only while open: the band counts once beside the two single placements
    EXPECT_TRUE(seite->findChildren<QWidget *>(u"kachelLeuchte"_s).isEmpty());
    klick(u"klappe_stueckliste"_s);
    EXPECT_EQ(texte(u"kachelLeuchte"_s), (QStringList {{}, u"downligh"_s, u"3×"_s}));
    klick(u"klappe_energie"_s);
    EXPECT_EQ(texte(u"energieKlasse"_s), (QStringList {u"Energieklasse"_s, u"–"_s}));
    EXPECT_EQ(texte(u"energieLeni"_s), (QStringList {u"LENI"_s, u"0,0 kWh/m²a"_s}));
    // the bill of materials' own page is built, so its tile leads there
    EXPECT_TRUE(seite->findChild<QPushButton *>(u"kachelSeite_stueckliste"_s)->isEnabled());
    // the pages this test registers: the project pages, not the planning pages
    EXPECT_EQ(seite->findChild<QPushButton *>(u"kachelSeite_energie"_s)->isEnabled(),
              u.router->fuehrtZuSeite(u"/projekt/"_s + p.id + u"/energie"_s));
    EXPECT_TRUE(u.router->fuehrtZuSeite(u"/projekt/"_s + p.id + u"/raum/verkauf"_s));
    EXPECT_FALSE(seite->findChild<ListenZeile *>(u"schnellzugriff_gaeb"_s)->isEnabled());
    EXPECT_FALSE(seite->findChild<ListenZeile *>(u"schnellzugriff_heizlast"_s)->isEnabled());
    u.fotosInBeidenThemen(u"projekt_schnellzugriff"_s);

    // a captured room deleted from its section goes from the project
    klick(u"loeschen_schnell_raum_lager"_s);
    QDialog *frage = nullptr;
    for (auto *d : seite->findChildren<QDialog *>(u"bestaetigungsDialog"_s))
        if (d->isVisible())
            frage = d;
    ASSERT_TRUE(frage);
    fensterdruck::druecke(frage->findChild<QPushButton *>(u"bestaetigungLoeschen"_s));
    cloudtest::warteBis([&] {
        return projekte::findeProjekt(u.liste().liste(), p.id)
            ->grundstuecke[0]
            .gebaeude[0]
            .etagen[1]
            .raeume.isEmpty();
    });
    cloudtest::warteBis(
        [&] { return !seite->findChild<QWidget *>(u"abschnitt__schnellerfasst__"_s); });

    // an accent line opens the project's area lighting
    fensterdruck::druecke(seite->findChild<ListenZeile *>(u"akzent_0"_s));
    EXPECT_EQ(u.router->ort(), u"/projekt/"_s + p.id + u"/flaechen-beleuchtung"_s);
}

// The building list shows the planner documents only once the project has one: closed with
// their number, open one row per entry with its attachments; a row leads to the documentation
// page on top of the project page.
TEST(ProjektSeiten, PlanerdokumenteUnterDemBaum)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Halle"_s, u.kontext->uhr().jetzt());
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 600, 2400);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    EXPECT_FALSE(seite->findChild<QWidget *>(u"abschnitt__planerdoku__"_s));

    PlanerDokuModel d;
    d.projektId = p.id;
    d.bezeichnung = u"Bestandsaufnahme"_s;
    d.anhaenge = {
        PlanerDokuAnhang {u"a1"_s, PlanerDokuAnhangTyp::foto, u"/x.jpg"_s, u"F"_s, {}, {}},
        PlanerDokuAnhang {u"a2"_s, PlanerDokuAnhangTyp::pdf, u"/x.pdf"_s, u"P"_s, {}, {}}};
    const PlanerDokuModel gespeichert = u.kontext->planerDoku().speichern(d);
    // another project's entry is not counted
    PlanerDokuModel fremd;
    fremd.projektId = u"anderes"_s;
    fremd.bezeichnung = u"Fremd"_s;
    (void)u.kontext->planerDoku().speichern(fremd);
    cloudtest::warteBis(
        [&] { return seite->findChild<QWidget *>(u"abschnitt__planerdoku__"_s) != nullptr; });
    const auto texte = [&](const QString &name) {
        QStringList t;
        for (auto *w : seite->findChildren<QWidget *>(name))
            for (auto *l : w->findChildren<QLabel *>())
                t << l->text();
        return t;
    };
    EXPECT_TRUE(texte(u"kopf___planerdoku__"_s).contains(u"Planerdokumente"_s));
    EXPECT_TRUE(texte(u"kopf___planerdoku__"_s).contains(u"1"_s));
    const QString zeile = u"planerDoku_"_s + gespeichert.id;
    EXPECT_FALSE(seite->findChild<ListenZeile *>(zeile));
    fensterdruck::druecke(seite->findChild<QToolButton *>(u"klappe___planerdoku__"_s));
    cloudtest::warteBis([&] { return seite->findChild<ListenZeile *>(zeile) != nullptr; });
    EXPECT_TRUE(texte(zeile).contains(u"Bestandsaufnahme"_s));
    EXPECT_TRUE(texte(zeile).contains(u"2 Anl."_s));
    fensterdruck::druecke(seite->findChild<ListenZeile *>(zeile));
    EXPECT_EQ(u.router->ort(), u"/projekt/"_s + p.id + u"/planer-doku"_s);
    u.router->pop();
    EXPECT_EQ(u.router->ort(), u"/projekt/"_s + p.id);
}

// A head line's buttons take the keyboard one by one after the row, in the order they show;
// Space presses the focused one, and Shift+Tab walks back to the row.
TEST(ProjektSeiten, KopfzeilenKnoepfeMitTabUndLeertaste)
{
    ProjektUmgebung u;
    ProjektModel p = neuesProjekt(u"Schule"_s, u.kontext->uhr().jetzt());
    RaumModel aula;
    aula.id = u"aula"_s;
    aula.bezeichnung = u"Aula"_s;
    aula.polygon = {{0, 0}, {4, 0}, {4, 5}, {0, 5}};
    EtageModel eg;
    eg.id = u"eg"_s;
    eg.bezeichnung = u"EG"_s;
    eg.raeume = {aula};
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus A"_s;
    b.etagen = {eg};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.bezeichnung = u"Campus"_s;
    g.gebaeude = {b};
    p.grundstuecke = {g};
    cloudtest::warte(u.liste().projektHinzufuegen(p));
    u.zeigeSeite(u"/projekt/"_s + p.id, 1300, 1100);
    auto *seite = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    // the page is built once more from the sync it starts when it opens: after that the keys
    cloudtest::warte(u.liste().einzelnesProjektSyncen(p.id));
    for (int i = 0; i < 5; ++i)
        QTest::qWait(20);
    QWidget *fenster = seite->window();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    const auto taste = [&](Qt::Key k, Qt::KeyboardModifiers mit = {}) {
        QTest::keyClick(fenster->windowHandle(), k, mit);
        QApplication::processEvents();
    };
    // the button that has the keyboard, by name, or the focused widget's own name
    const auto fokus = [&]() -> QString {
        QWidget *w = QApplication::focusWidget();
        if (auto *k = qobject_cast<BaumKnoepfe *>(w); k && k->fokus() >= 0)
            return k->knoepfe()[k->fokus()].name;
        return w ? w->objectName() : QString();
    };
    auto *zeile = seite->findChild<ListenZeile *>(u"etage_eg"_s);
    ASSERT_TRUE(zeile);
    zeile->setFocus(Qt::TabFocusReason);
    QStringList reihe;
    for (int i = 0; i < 5; ++i) {
        taste(Qt::Key_Tab);
        reihe << fokus();
    }
    EXPECT_EQ(reihe,
              (QStringList {u"etageKopie_eg"_s,
                            u"etageEditor_eg"_s,
                            u"bearbeiten_etage_eg"_s,
                            u"loeschen_etage_eg"_s,
                            u"etageKlappe_eg"_s}));
    taste(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(fokus(), u"loeschen_etage_eg"_s);

    // Space on the chevron closes the floor: its room goes from the tree
    ASSERT_TRUE(seite->findChild<RaumErgebnisZeile *>(u"raumZeile_aula"_s));
    taste(Qt::Key_Tab);
    ASSERT_EQ(fokus(), u"etageKlappe_eg"_s);
    taste(Qt::Key_Space);
    cloudtest::warteBis(
        [&] { return !seite->findChild<RaumErgebnisZeile *>(u"raumZeile_aula"_s); });
    EXPECT_EQ(baumknopf::tipp(seite, u"etageKlappe_eg"_s), u"Räume zeigen"_s);

    // back from the first button to the row itself
    zeile = seite->findChild<ListenZeile *>(u"etage_eg"_s);
    ASSERT_TRUE(zeile);
    zeile->setFocus(Qt::TabFocusReason);
    taste(Qt::Key_Tab);
    ASSERT_EQ(fokus(), u"etageKopie_eg"_s);
    taste(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), zeile);
}

} // namespace projektseiten
