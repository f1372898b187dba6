// Whole ways through the canvas: a new project drawn up to its calculation, and a drawn room
// calculated, made stale, calculated again and read back after a restart.

#include "../../ErgebnisZeilen.h"
#include "../../FensterDruck.h"
#include "LeinwandUmgebung.h"
#include "models/material/Material.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/seiten/leinwand/ErgebnisOverlay.h"
#include "oberflaeche/seiten/leinwand/KalibrierungsDialog.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"
#include "oberflaeche/seiten/leinwand/RaumAnlegenDialog.h"
#include "oberflaeche/seiten/leinwand/ZeichenEbenenLeiste.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/leinwand/ZeichenWerkzeugLeiste.h"
#include "oberflaeche/seiten/projekte/AnlageSheet.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "provider/AppKontext.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace leinwandseite {

// A new project planned from its page: "Räume zeichnen" asks for the site, the building and the
// floor it lacks, each in its sheet, and opens the drawing on the new floor; a room with one
// luminaire, "Berechnen" over all rooms, the results beside the plan; deleting the luminaire
// outdates them, in the project too, so the floor opened anew draws no isolux lines of the old
// layout.
TEST(LeinwandSeite, NeuesProjektBisZurBerechnung)
{
    LeinwandUmgebung u;
    cloudtest::warteBis([&] { return !u.kontext->leuchten().store().liste().isEmpty(); });
    const LeuchteModel typ = u.kontext->leuchten().store().liste().first();
    const ProjektModel neu = neuesProjekt(u"Halle West"_s, u.kontext->uhr().jetzt());
    cloudtest::warte(u.liste().projektHinzufuegen(neu));
    u.fenster.resize(1400, 900);
    u.fenster.show();
    u.router->push(u"/projekt/"_s + neu.id);
    warteEreignisse();
    auto *detail = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(detail);
    const auto projekt = [&]() -> const ProjektModel & {
        return u.liste().liste()[projekte::finde(u.liste().liste(), neu.id)];
    };
    detail->zeichnungOeffnen();

    const auto sheet = [&](const QString &name) -> AnlageSheet * {
        AnlageSheet *s = sichtbaresKind<AnlageSheet>(*detail, name);
        return s;
    };
    const auto ausfuellen = [](AnlageSheet *s, const QString &feld, const QString &text) {
        auto *f = s->findChild<FormularTextfeld *>(feld);
        ASSERT_TRUE(f);
        f->setzeText(text);
    };
    const auto bestaetigen = [](AnlageSheet *s) {
        klickeImFenster(s->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    };

    AnlageSheet *grundstueck = sheet(u"grundstueckAnlegenSheet"_s);
    u.fotoInBeidenThemen(u"anlage_grundstueck"_s, grundstueck);
    // an empty name keeps the sheet open with the message under the name
    bestaetigen(grundstueck);
    warteEreignisse();
    EXPECT_TRUE(grundstueck->isVisible());
    bool meldung = false;
    for (const QLabel *l : grundstueck->findChildren<QLabel *>())
        meldung = meldung || (l->text() == u"Pflichtfeld ausfüllen"_s && l->isVisible());
    EXPECT_TRUE(meldung);
    EXPECT_TRUE(projekt().grundstuecke.isEmpty());
    ausfuellen(grundstueck, u"anlageBezeichnung"_s, u"Werksgelände"_s);
    bestaetigen(grundstueck);

    AnlageSheet *gebaeude = sheet(u"gebaeudeAnlegenSheet"_s);
    ausfuellen(gebaeude, u"anlageBezeichnung"_s, u"Halle 3"_s);
    u.fotoInBeidenThemen(u"anlage_gebaeude"_s, gebaeude);
    bestaetigen(gebaeude);

    AnlageSheet *etage = sheet(u"etageAnlegenSheet"_s);
    ausfuellen(etage, u"anlageBezeichnung"_s, u"Erdgeschoss"_s);
    ausfuellen(etage, u"anlageDeckenhoehe"_s, u"4,5"_s);
    u.fotoInBeidenThemen(u"anlage_etage"_s, etage);
    bestaetigen(etage);

    LeinwandSeite *seite = nullptr;
    cloudtest::warteBis([&] {
        seite = qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
        return seite != nullptr;
    });
    ASSERT_EQ(projekt().grundstuecke.size(), 1);
    // copies: every write replaces the list the references would point into
    const GrundstueckModel g = projekt().grundstuecke[0];
    EXPECT_EQ(g.bezeichnung, u"Werksgelände"_s);
    ASSERT_EQ(g.gebaeude.size(), 1);
    ASSERT_EQ(g.gebaeude[0].etagen.size(), 1);
    const EtageModel eg = g.gebaeude[0].etagen[0];
    EXPECT_EQ(eg.bezeichnung, u"Erdgeschoss"_s);
    EXPECT_DOUBLE_EQ(eg.deckenhoehe, 4.5);

    // what the canvas's room and luminaire tools hand to the drawing state
    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    RaumModel halle;
    halle.id = u"halle"_s;
    halle.bezeichnung = u"Montage"_s;
    halle.deckenhoehe = 4.5;
    halle.normBereich = u"Industrie – Montage, grob (200 lx)"_s;
    const double f = 50;
    PolygonOperationen {*n}.raumAnlegen(
        g.id, g.gebaeude[0].id, eg.id, halle, {{0, 0}, {8 * f, 0}, {8 * f, 6 * f}, {0, 6 * f}});
    LeuchtenOperationen {*n}.leuchteSetzen(u"halle"_s, {2 * f, 3 * f}, typ.id, 4.0);
    LeuchtenOperationen {*n}.leuchteSetzen(u"halle"_s, {6 * f, 3 * f}, typ.id, 4.0);
    const auto raum = [&]() -> const RaumModel & {
        return projekt().grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
    };
    cloudtest::warteBis([&] {
        const EtageModel &e = projekt().grundstuecke[0].gebaeude[0].etagen[0];
        return !e.raeume.isEmpty() && e.raeume[0].leuchten.size() == 2;
    });

    klickeImFenster(seite->findChild<QPushButton *>(u"leinwandBerechnen"_s));
    QMessageBox *frage = sichtbaresKind<QMessageBox>(*seite, u"berechnungsHinweis"_s);
    u.fotoInBeidenThemen(u"berechnung_hinweis"_s, frage);
    for (QAbstractButton *k : frage->buttons())
        if (k->text() == u"Berechnen"_s) {
            klickeImFenster(k);
            break;
        }
    cloudtest::warteBis([&] { return hinweis(u).contains(u"berechnet"_s); });
    EXPECT_EQ(hinweis(u), u"1 Raum berechnet – Lux-Grid im Canvas sichtbar."_s);
    ASSERT_TRUE(raum().emMittelwert);
    EXPECT_GT(*raum().emMittelwert, 0);
    EXPECT_FALSE(raum().ergebnisVeraltet);
    EXPECT_TRUE(n->zustand().luxGitter.contains(u"halle"_s));
    EXPECT_FALSE(n->zustand().veralteteRaumIds.contains(u"halle"_s));
    auto *ergebnisse = seite->findChild<QWidget *>(u"leinwandErgebnisse"_s);
    ASSERT_TRUE(ergebnisse && ergebnisse->isVisible());
    EXPECT_FALSE(ergebniszeilen::chipNamen(ergebnisse).isEmpty());
    u.fotoInBeidenThemen(u"berechnet"_s);
    // the ray tracer's minimum and maximum are cell means: the results say so while it is chosen
    const auto werteHinweis = [&] {
        auto *l = ergebnisse->findChild<QLabel *>(u"ergebnisWerteHinweis"_s);
        return l ? l->text() : QString();
    };
    EXPECT_EQ(werteHinweis(), QString());
    NutzerprofilNotifier &profil = u.kontext->konto().nutzerprofil();
    profil.berechnungsMethodeSetzen(BerechnungsMethode::raytracing);
    cloudtest::warteBis([&] { return !werteHinweis().isEmpty(); });
    EXPECT_EQ(
        werteHinweis(),
        u"Beim Raytracing sind Emin und Emax Mittelwerte je Rasterzelle, keine Punktwerte."_s);
    u.fotoInBeidenThemen(u"berechnet_raytracing"_s);
    profil.berechnungsMethodeSetzen(BerechnungsMethode::radiosity);
    cloudtest::warteBis([&] { return werteHinweis().isEmpty(); });

    // deleting a luminaire outdates the result in the drawing and in the project
    // (through the Delete key, whose notice waits for the write)
    const QString weg = n->zustand().leuchtenProRaum.value(u"halle"_s).first().id;
    n->aendere([&](ZeichenZustand &z) { z.auswahl.setze({ElementArt::leuchte, weg, u"halle"_s}); });
    QTest::keyClick(seite->leinwand(), Qt::Key_Delete);
    cloudtest::warteBis([&] { return raum().leuchten.size() == 1 && raum().ergebnisVeraltet; });
    cloudtest::warteBis([&] { return hinweis(u) == u"Leuchte gelöscht"_s; });
    warteEreignisse();
    EXPECT_TRUE(ergebniszeilen::veraltet(ergebnisse));
    u.fotoInBeidenThemen(u"veraltet"_s);
    n->undo();
    cloudtest::warteBis([&] { return raum().leuchten.size() == 2; });
    EXPECT_TRUE(raum().ergebnisVeraltet);

    // the floor opened anew: outdated, and no isolux lines of the old layout
    u.router->pop();
    warteEreignisse();
    // the project page: site, building and floor as levels, the results marked outdated
    ASSERT_EQ(u.router->aktuelleSeite(), detail);
    EXPECT_TRUE(detail->findChild<ListenZeile *>(u"etage_"_s + eg.id));
    EXPECT_TRUE(ergebniszeilen::veraltet(detail));
    u.fotoInBeidenThemen(u"projekt_ebenen"_s);
    u.kontext->projekte().zeichnungen().projektSchliessen(neu.id);
    u.router->push(u"/projekt/%1?etage=%2"_s.arg(neu.id, eg.id));
    warteEreignisse();
    seite = qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    n = seite->leinwand()->notifier();
    EXPECT_TRUE(n->zustand().veralteteRaumIds.contains(u"halle"_s));
    EXPECT_FALSE(n->zustand().luxGitter.contains(u"halle"_s));

    // copying the floor: offered as "… (Kopie)", put right above, and the canvas moves onto it
    // with no undo step reaching back
    LeuchtenOperationen {*n}.leuchteSetzen(u"halle"_s, {4 * f, 1 * f}, typ.id, 4.0);
    auto *kopierKnopf = seite->findChild<QPushButton *>(u"leinwandEtageKopieren"_s);
    ASSERT_TRUE(kopierKnopf);
    klickeImFenster(kopierKnopf);
    AnlageSheet *kopie = sichtbaresKind<AnlageSheet>(*seite, u"etageDuplizierenSheet"_s);
    EXPECT_EQ(kopie->findChild<FormularTextfeld *>(u"kopieName"_s)->text(),
              u"Erdgeschoss (Kopie)"_s);
    auto *mitRaeumen = kopie->findChild<QCheckBox *>(u"kopieRaeume"_s);
    auto *mitLeuchten = kopie->findChild<QCheckBox *>(u"kopieLeuchten"_s);
    ASSERT_TRUE(mitRaeumen && mitLeuchten);
    EXPECT_TRUE(mitRaeumen->isChecked());
    EXPECT_FALSE(mitLeuchten->isChecked());
    haken(mitLeuchten, true);
    haken(mitRaeumen, false);
    EXPECT_FALSE(mitLeuchten->isChecked());
    EXPECT_FALSE(mitLeuchten->isEnabled());
    haken(mitRaeumen, true);
    EXPECT_FALSE(mitLeuchten->isChecked());
    haken(mitLeuchten, true);
    u.fotoInBeidenThemen(u"etage_kopieren"_s, kopie);
    ausfuellen(kopie, u"kopieName"_s, u"  OG 2 "_s);
    bestaetigen(kopie);
    cloudtest::warteBis([&] {
        const GebaeudeModel &b = projekt().grundstuecke[0].gebaeude[0];
        return b.etagen.size() == 2 && u.router->ort().contains(b.etagen[1].id);
    });
    const EtageModel og = projekt().grundstuecke[0].gebaeude[0].etagen[1];
    EXPECT_EQ(og.bezeichnung, u"OG 2"_s);
    EXPECT_EQ(og.etageNummer, eg.etageNummer + 1);
    ASSERT_EQ(og.raeume.size(), 1);
    // the luminaire placed just before is in the copy: the copy queued behind its write
    EXPECT_EQ(og.raeume[0].leuchten.size(), 3);
    EXPECT_EQ(hinweis(u), u"Etage „OG 2\" angelegt – liegt exakt übereinander."_s);
    warteEreignisse();
    seite = qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite);
    n = seite->leinwand()->notifier();
    EXPECT_EQ(n->etagenKontext()->etageId, og.id);
    EXPECT_FALSE(n->kannUndo());
    u.fotoInBeidenThemen(u"etage_kopiert"_s);

    // quitting and starting again: a second start on the same folders finds it all, once the
    // list's delayed save has run (the test clock runs only when told)
    static_cast<TestUhr &>(u.kontext->uhr()).vorspulen(1000);
    warteEreignisse();
    u.liste().schreibenAbwarten();
    AppKontext wieder(AppKontextOptionen::unter(
        u.tmp.filePath(u"a"_s), std::make_unique<TestUhr>(), u.tmp.filePath(u"heim"_s)));
    bool bereit = false;
    wieder.starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    // the list is read in the background once the event loop runs
    cloudtest::warteBis([&] {
        const qsizetype i = projekte::finde(wieder.projekte().liste().liste(), neu.id);
        if (i < 0)
            return false;
        const ProjektModel &p = wieder.projekte().liste().liste()[i];
        return !p.grundstuecke.isEmpty() && !p.grundstuecke[0].gebaeude.isEmpty()
            && !p.grundstuecke[0].gebaeude[0].etagen.isEmpty()
            && !p.grundstuecke[0].gebaeude[0].etagen[0].raeume.isEmpty();
    });
    const ProjektModel &gelesen = wieder.projekte().liste().liste()[projekte::finde(
        wieder.projekte().liste().liste(), neu.id)];
    ASSERT_EQ(gelesen.grundstuecke.size(), 1);
    ASSERT_EQ(gelesen.grundstuecke[0].gebaeude.size(), 1);
    ASSERT_EQ(gelesen.grundstuecke[0].gebaeude[0].etagen.size(), 2);
    EXPECT_EQ(gelesen.grundstuecke[0].gebaeude[0].etagen[1].bezeichnung, u"OG 2"_s);
    ASSERT_EQ(gelesen.grundstuecke[0].gebaeude[0].etagen[0].raeume.size(), 1);
    const RaumModel &r = gelesen.grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
    EXPECT_EQ(gelesen.grundstuecke[0].gebaeude[0].etagen[0].bezeichnung, u"Erdgeschoss"_s);
    EXPECT_EQ(r.leuchten.size(), 3);
    EXPECT_TRUE(r.emMittelwert);
    EXPECT_TRUE(r.ergebnisVeraltet);
}

// The user's whole job with the pointer: a new project's site, building and floor from its page,
// a room drawn corner by corner, two luminaires placed by clicks, "Berechnen"; Em, U₀ and UGR on
// the plan's results panel, beside the plan and on the project page; a deleted luminaire marks
// them stale everywhere until "Berechnen" runs again; a second start finds the fresh result.
TEST(LeinwandSeite, GezeichneterRaumBerechnetVeraltetNeuBerechnetUndNachNeustart)
{
    LeinwandUmgebung u;
    // a panel whose data sheet states its UGR, as catalogue luminaires do
    LeuchteModel typ;
    typ.id = u"panel_weg"_s;
    typ.hersteller = u"Lichtwerk"_s;
    typ.modellName = u"Panel 600 LED"_s;
    typ.bauart = Bauart::ledPanel;
    typ.montageArten = {MontageArt::einbau, MontageArt::anbau};
    typ.leistungW = 30;
    typ.lichtstromLm = 3600;
    typ.manuellUgr = 18.0;
    typ.cAngles = {0, 90, 180, 270};
    typ.gAngles = {0, 30, 60, 90};
    for (int c = 0; c < 4; ++c)
        typ.candelaMatrix.append({320, 270, 150, 5});
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(typ));
    cloudtest::warteBis([&] {
        const QList<LeuchteModel> &alle = u.kontext->leuchten().store().liste();
        return std::any_of(
            alle.cbegin(), alle.cend(), [&](const LeuchteModel &t) { return t.id == typ.id; });
    });
    const ProjektModel neu = neuesProjekt(u"Praxis Nord"_s, u.kontext->uhr().jetzt());
    cloudtest::warte(u.liste().projektHinzufuegen(neu));
    u.fenster.resize(1400, 900);
    u.fenster.show();
    u.router->push(u"/projekt/"_s + neu.id);
    warteEreignisse();
    auto *detail = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(detail);
    detail->zeichnungOeffnen();
    for (const auto &[name, text] : {std::pair {u"grundstueckAnlegenSheet"_s, u"Hauptstraße 1"_s},
                                     std::pair {u"gebaeudeAnlegenSheet"_s, u"Praxis"_s},
                                     std::pair {u"etageAnlegenSheet"_s, u"Erdgeschoss"_s}}) {
        AnlageSheet *s = sichtbaresKind<AnlageSheet>(*detail, name);
        ASSERT_TRUE(s) << qPrintable(name);
        s->findChild<FormularTextfeld *>(u"anlageBezeichnung"_s)->setzeText(text);
        klickeImFenster(s->findChild<QPushButton *>(u"anlageSheetBestaetigen"_s));
    }
    LeinwandSeite *seite = nullptr;
    cloudtest::warteBis([&] {
        seite = qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
        return seite != nullptr;
    });
    ASSERT_TRUE(seite && seite->leinwand());
    u.liste().schreibenAbwarten();
    const auto projekt = [&]() -> const ProjektModel & {
        return u.liste().liste()[projekte::finde(u.liste().liste(), neu.id)];
    };
    ASSERT_EQ(projekt().grundstuecke.size(), 1);
    ASSERT_EQ(projekt().grundstuecke[0].gebaeude.size(), 1);
    ASSERT_EQ(projekt().grundstuecke[0].gebaeude[0].etagen.size(), 1);
    const QString etageId = projekt().grundstuecke[0].gebaeude[0].etagen[0].id;
    const auto raum = [&]() -> const RaumModel * {
        return gespeicherterRaum(u.liste(), neu.id, etageId);
    };

    // a 5 × 4 m room, closed by a click near its first corner, and two luminaires in it
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    l->setzeAnsicht({{200, 150}, 1});
    const auto bild = [&](QPointF welt) { return l->ansicht().zuBildschirm(welt).toPoint(); };
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    klickeImFenster(werkzeuge->knopf(u"auswahlRaeume"_s));
    for (const QPointF p : {QPointF(0, 0), QPointF(250, 0), QPointF(250, 200), QPointF(0, 200)})
        QTest::mouseClick(l, Qt::LeftButton, {}, bild(p));
    QTest::mouseMove(l, bild({5, 5}));
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({5, 5}));
    warteEreignisse();
    auto *anlegen = l->findChild<RaumAnlegenDialog *>();
    ASSERT_TRUE(anlegen);
    anlegen->name()->setzeText(u"Behandlung"_s);
    klickeImFenster(anlegen->findChild<QPushButton *>(u"raumAnlegen"_s));
    warteEreignisse();
    // the drawing hands the new room to the list only once its own write is done, which a busy
    // machine finishes later
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    u.liste().schreibenAbwarten();
    ASSERT_TRUE(raum());
    const QString raumId = raum()->id;
    EXPECT_EQ(raum()->bezeichnung, u"Behandlung"_s);
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
    LeuchtenOperationen {*n}.leuchteVorbereitenFuerPlatzierung(typ.id);
    for (const QPointF p : {QPointF(80, 100), QPointF(170, 100)})
        QTest::mouseClick(l, Qt::LeftButton, {}, bild(p));
    cloudtest::warteBis([&] { return raum() && raum()->leuchten.size() == 2; });
    klickeImFenster(werkzeuge->knopf(u"werkzeugAuswaehlen"_s));
    warteEreignisse();

    const auto berechnen = [&] {
        const QString vorher = hinweis(u);
        klickeImFenster(seite->findChild<QPushButton *>(u"leinwandBerechnen"_s));
        const auto bestaetige = [&] {
            // the press closes the box and may delete it, so nothing of it is touched after
            for (QMessageBox *m : seite->findChildren<QMessageBox *>(u"berechnungsHinweis"_s))
                if (m->isVisible())
                    for (QAbstractButton *k : m->buttons())
                        if (k->text() == u"Berechnen"_s) {
                            klickeImFenster(k);
                            return;
                        }
        };
        cloudtest::warteBis([&] {
            bestaetige();
            return hinweis(u) != vorher && hinweis(u).contains(u"berechnet"_s);
        });
        EXPECT_EQ(hinweis(u), u"1 Raum berechnet – Lux-Grid im Canvas sichtbar."_s);
        warteEreignisse();
    };
    const auto chipNamen = [](const QWidget *w) { return ergebniszeilen::chipNamen(w); };
    const QStringList dreiWerte {u"Em"_s, u"U₀"_s, u"UGR"_s};
    const auto planPanel = [&] {
        auto *ebenen = seite->findChild<ZeichenEbenenLeiste *>();
        EXPECT_TRUE(ebenen);
        if (!ebenen)
            return QStringList();
        ErgebnisPanelButton *knopf = ebenen->ergebnisKnopf();
        if (!knopf->overlay())
            klickeImFenster(knopf);
        cloudtest::warteBis([&] { return knopf->overlay() != nullptr; });
        return knopf->overlay()->liste()->texte();
    };
    // the panel lives in the window's layer: closed before the page is left, as a user would
    const auto planPanelZu = [&] {
        if (auto *ebenen = seite->findChild<ZeichenEbenenLeiste *>();
            ebenen && ebenen->ergebnisKnopf()->overlay()) {
            const QPointer<ErgebnisOverlay> panel = ebenen->ergebnisKnopf()->overlay();
            // its layer lies over the button: the press on the button's place closes it
            drueckeAufStelle(ebenen->ergebnisKnopf(), true);
            // its fade-out ends by deleting it
            cloudtest::warteBis([&] {
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return panel.isNull();
            });
        }
        warteEreignisse();
    };
    const auto zurueck = [&] {
        planPanelZu();
        u.router->pop();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        warteEreignisse();
    };
    const auto werteAufDemPlan = [&](const QStringList &t) {
        return t.contains(u"Em"_s) && t.contains(u"U₀"_s)
            && (t.contains(u"UGR (Tabelle)"_s) || t.contains(u"UGR (Punkt)"_s));
    };

    // calculated: the values in the project, on the plan and beside it
    berechnen();
    ASSERT_TRUE(raum());
    ASSERT_TRUE(raum()->emMittelwert && raum()->uniformitaet && raum()->ugr);
    EXPECT_GT(*raum()->emMittelwert, 0);
    EXPECT_FALSE(raum()->ergebnisVeraltet);
    EXPECT_TRUE(n->zustand().luxGitter.contains(raumId));
    auto *neben = seite->findChild<QWidget *>(u"leinwandErgebnisse"_s);
    ASSERT_TRUE(neben && neben->isVisible());
    EXPECT_EQ(chipNamen(neben), dreiWerte);
    QStringList panel = planPanel();
    EXPECT_TRUE(werteAufDemPlan(panel)) << qPrintable(panel.join(u" | "_s));
    EXPECT_FALSE(panel.contains(u"⚠ Neu berechnen"_s));
    u.fotoInBeidenThemen(u"weg_berechnet"_s, nullptr, 300);

    // a luminaire deleted: stale on the plan, beside it and on the project page
    const QString weg = n->zustand().leuchtenProRaum.value(raumId).first().id;
    n->aendere([&](ZeichenZustand &z) { z.auswahl.setze({ElementArt::leuchte, weg, raumId}); });
    QTest::keyClick(l, Qt::Key_Delete);
    cloudtest::warteBis(
        [&] { return raum() && raum()->leuchten.size() == 1 && raum()->ergebnisVeraltet; });
    warteEreignisse();
    EXPECT_TRUE(n->zustand().veralteteRaumIds.contains(raumId));
    EXPECT_TRUE(ergebniszeilen::veraltet(neben));
    panel = planPanel();
    EXPECT_TRUE(panel.contains(u"⚠ Neu berechnen"_s)) << qPrintable(panel.join(u" | "_s));
    u.fotoInBeidenThemen(u"weg_veraltet"_s);
    zurueck();
    detail = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(detail);
    cloudtest::warteBis([&] { return ergebniszeilen::veraltet(detail); });
    u.fotoInBeidenThemen(u"weg_projekt_veraltet"_s);

    // reopened and calculated again: the mark goes, the values are back everywhere
    u.router->push(u"/projekt/%1?etage=%2"_s.arg(neu.id, etageId));
    warteEreignisse();
    seite = qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite && seite->leinwand());
    n = seite->leinwand()->notifier();
    EXPECT_TRUE(n->zustand().veralteteRaumIds.contains(raumId));
    EXPECT_FALSE(n->zustand().luxGitter.contains(raumId));
    berechnen();
    cloudtest::warteBis([&] { return raum() && !raum()->ergebnisVeraltet; });
    EXPECT_FALSE(n->zustand().veralteteRaumIds.contains(raumId));
    EXPECT_TRUE(n->zustand().luxGitter.contains(raumId));
    neben = seite->findChild<QWidget *>(u"leinwandErgebnisse"_s);
    ASSERT_TRUE(neben);
    EXPECT_FALSE(ergebniszeilen::veraltet(neben));
    EXPECT_EQ(chipNamen(neben), dreiWerte);
    panel = planPanel();
    EXPECT_TRUE(werteAufDemPlan(panel)) << qPrintable(panel.join(u" | "_s));
    EXPECT_FALSE(panel.contains(u"⚠ Neu berechnen"_s));
    const RaumModel berechnet = *raum();
    zurueck();
    detail = qobject_cast<ProjektDetailSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(detail);
    cloudtest::warteBis([&] {
        return !chipNamen(detail->findChild<QWidget *>(u"ergebnisUebersicht"_s)).isEmpty();
    });
    auto *uebersicht = detail->findChild<QWidget *>(u"ergebnisUebersicht"_s);
    EXPECT_FALSE(ergebniszeilen::veraltet(uebersicht));
    EXPECT_EQ(chipNamen(uebersicht), dreiWerte);
    u.fotoInBeidenThemen(u"weg_projekt_berechnet"_s);

    // quitting and starting again on the same folders: all of it is there
    static_cast<TestUhr &>(u.kontext->uhr()).vorspulen(1000);
    warteEreignisse();
    u.liste().schreibenAbwarten();
    AppKontext wieder(AppKontextOptionen::unter(
        u.tmp.filePath(u"a"_s), std::make_unique<TestUhr>(), u.tmp.filePath(u"heim"_s)));
    bool bereit = false;
    wieder.starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    cloudtest::warteBis(
        [&] { return gespeicherterRaum(wieder.projekte().liste(), neu.id, etageId) != nullptr; });
    const RaumModel *gelesen = gespeicherterRaum(wieder.projekte().liste(), neu.id, etageId);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->id, raumId);
    EXPECT_EQ(gelesen->bezeichnung, u"Behandlung"_s);
    EXPECT_EQ(gelesen->polygon, berechnet.polygon);
    EXPECT_EQ(gelesen->leuchten, berechnet.leuchten);
    EXPECT_FALSE(gelesen->ergebnisVeraltet);
    EXPECT_EQ(gelesen->emMittelwert, berechnet.emMittelwert);
    EXPECT_EQ(gelesen->uniformitaet, berechnet.uniformitaet);
    EXPECT_EQ(gelesen->ugr, berechnet.ugr);
}

} // namespace leinwandseite
