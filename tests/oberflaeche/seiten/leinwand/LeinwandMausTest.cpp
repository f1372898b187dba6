// The planning job as a user does it on the canvas page, with every press, move and key sent
// through the window system's path (to the top-level window, where application filters, focus
// and shortcuts see it): tools chosen from the toolbar and its flyouts, elements placed, deleted
// and brought back, the outline left unfinished, the keys after a notice or a panel field, the
// snapping of each tool, the cable step's buttons and the floor-plan import.

#include "../../SeitenUmgebung.h"
#include "../daten/FakeDateiWahl.h"
#include "hilfen/TestHilfen.h"
#include "logik/belege/ProjektZuAngebot.h"
#include "logik/plan/Ansicht.h"
#include "models/belege/AngebotModel.h"
#include "models/elemente/AufzugInstanz.h"
#include "models/elemente/GelaenderInstanz.h"
#include "models/elemente/HeizkreisverteilerInstanz.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/SchachtInstanz.h"
#include "models/elemente/SchornsteinInstanz.h"
#include "models/elemente/StuetzeInstanz.h"
#include "models/elemente/TreppeInstanz.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/WandOeffnung.h"
#include "models/projekt/WandauslassInstanz.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"
#include "oberflaeche/seiten/leinwand/LeuchtenAuswahlDialog.h"
#include "oberflaeche/seiten/leinwand/PanelAnsicht.h"
#include "oberflaeche/seiten/leinwand/WaKabelKonfigPanel.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/leinwand/ZeichenWerkzeugLeiste.h"
#include "oberflaeche/seiten/projekte/ProjektSeiten.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/angebote/AngebotBereich.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/zeichnen/CommandStack.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/KabelOperationen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace leinwandmaus {

constexpr double mausToleranzM = 1e-9;

void warte()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

QPoint imFenster(QWidget *w, QPointF lokal)
{
    return w->mapTo(w->window(), lokal.toPoint());
}

void klick(QWidget *w, std::optional<QPointF> lokal = {}, Qt::KeyboardModifiers m = {})
{
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w->window()->windowHandle(),
                      Qt::LeftButton,
                      m,
                      imFenster(w, lokal.value_or(QPointF(w->rect().center()))));
    warte();
}

void schwebe(QWidget *w, QPointF lokal, Qt::KeyboardModifiers m = {})
{
    QTest::mouseEvent(
        QTest::MouseMove, w->window()->windowHandle(), Qt::NoButton, m, imFenster(w, lokal));
    warte();
}

void taste(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = {})
{
    QTest::keyClick(w->window()->windowHandle(), k, m);
    warte();
}

// A project with one floor and one 8 × 6 m office, a wall outlet on its right wall.
struct Umgebung : SeitenUmgebung
{
    std::unique_ptr<ProjektSeitenModul> modul;
    FakeDateiWahl dateiWahl;

    Umgebung()
    {
        EXPECT_TRUE(cloudtest::warte(
            kontext->konto().auth().registrieren(u"anna@licht.de"_s, u"geheim123"_s)));
        cloudtest::warteBis([&] {
            return kontext->firma().rechte().darf(Modul::projekte, Recht::anlegen)
                && kontext->firma().rechte().darf(Modul::angebote, Recht::anlegen);
        });
        cloudtest::warteBis([&] { return liste().listeGehalten(); });
        modul = std::make_unique<ProjektSeitenModul>(
            ProjektSeitenModul::Quellen {.projekte = kontext->projekte(),
                                         .firma = kontext->firma(),
                                         .profil = kontext->konto().nutzerprofil(),
                                         .einstellungen = kontext->einstellungen(),
                                         .uhr = kontext->uhr(),
                                         .kachelOrdner = tmp.filePath(u"kacheln"_s),
                                         .leuchten = &kontext->leuchten().store(),
                                         .dateiWahl = &dateiWahl,
                                         .angebote = &kontext->angebote().angebote()});
        projektseiten::registriereSeiten(*router, modul->dienste());
    }
    ~Umgebung()
    {
        while (stapel->count() > 0)
            delete stapel->widget(0);
        liste().schreibenAbwarten();
    }

    ProjektListeNotifier &liste() const { return kontext->projekte().liste(); }

    QString projekt(const std::function<void(EtageModel &)> &anpassen = {})
    {
        ProjektModel p = neuesProjekt(u"Praxis Mitte"_s, kontext->uhr().jetzt());
        p.kundenname = u"Dr. Weber"_s;
        GrundstueckModel g;
        g.id = u"g"_s;
        GebaeudeModel b;
        b.id = u"b"_s;
        EtageModel e;
        e.id = u"eg"_s;
        e.bezeichnung = u"Erdgeschoss"_s;
        e.deckenhoehe = 2.8;
        RaumModel r;
        r.id = u"r"_s;
        r.bezeichnung = u"Büro"_s;
        r.deckenhoehe = 2.8;
        r.polygon = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
        WandauslassInstanz wa;
        wa.id = u"wa"_s;
        wa.raumId = r.id;
        wa.position = {8, 3};
        wa.wandWinkelRad = 1.5707963267948966;
        r.wandauslaesse = {wa};
        e.raeume = {r};
        if (anpassen)
            anpassen(e);
        b.etagen = {e};
        g.gebaeude = {b};
        p.grundstuecke = {g};
        cloudtest::warte(liste().projektHinzufuegen(p));
        cloudtest::warteBis([&] {
            const QList<ProjektModel> &l = liste().liste();
            const qsizetype i = projekte::finde(l, p.id);
            return i >= 0 && l[i].serverVersion > 0;
        });
        return p.id;
    }

    LeinwandSeite *oeffne(const QString &id)
    {
        fenster.resize(1400, 900);
        fenster.show();
        router->push(u"/projekt/%1?etage=eg"_s.arg(id));
        warte();
        auto *seite = qobject_cast<LeinwandSeite *>(router->aktuelleSeite());
        if (seite && seite->leinwand()) {
            // one drawing unit per pixel, the room's corner at (200, 150)
            seite->leinwand()->setzeAnsicht({{200, 150}, 1});
            warte();
        }
        return seite;
    }

    // the floor as the next start reads it
    EtageModel gespeichert(const QString &id)
    {
        liste().schreibenAbwarten();
        const EtageModel *e = projekte::findeEtage(liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
        return e ? *e : EtageModel {};
    }

    QString hinweis() const
    {
        auto *leiste = fenster.findChild<Hinweisleiste *>(u"hinweisleiste"_s);
        return leiste && leiste->isVisible() ? leiste->text() : QString();
    }

    QPushButton *hinweisAktion() const
    {
        auto *k = fenster.findChild<QPushButton *>(u"hinweisAktion"_s);
        return k && k->isVisible() ? k : nullptr;
    }
};

// Where a point of the plan (drawing units) lies on the canvas.
QPointF bild(ZeichenLeinwand *l, QPointF welt)
{
    return l->ansicht().zuBildschirm(welt);
}

// A toolbar button, looked up again: the bar rebuilds its buttons as the state changes.
QToolButton *knopf(LeinwandSeite *seite, const QString &name)
{
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    return leiste ? leiste->knopf(name) : nullptr;
}

QAbstractButton *flyoutEintrag(LeinwandSeite *seite, const QString &name)
{
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    return leiste && leiste->flyout() ? leiste->flyout()->findChild<QAbstractButton *>(name)
                                      : nullptr;
}

} // namespace leinwandmaus

using namespace leinwandmaus;

// The toolbar's "Import" asks for a file once a floor is open and says so; the cable step's
// "Auto" routes the floor from its board on a worker and lands as one step that "Undo" takes
// back. Before, "Import" was dimmed on an open floor with a tooltip that no floor was chosen,
// and "Auto" stayed dimmed.
TEST(LeinwandMaus, ImportUndAutoSagenWasSieTun)
{
    Umgebung u;
    const QString id = u.projekt([](EtageModel &e) {
        UnterverteilungInstanz uv;
        uv.id = u"uv"_s;
        uv.position = {0.5, 0.2};
        e.unterverteilungen = {uv};
        LeuchtenInstanz l;
        l.id = u"l1"_s;
        l.position = {3, 2};
        l.montagehoeheM = 2.5;
        e.raeume[0].leuchten = {l};
    });
    LeinwandSeite *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    const auto gespeichert = [&] {
        return projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s});
    };
    QToolButton *import = knopf(seite, u"werkzeugImport"_s);
    ASSERT_TRUE(import);
    EXPECT_TRUE(import->isEnabled());
    EXPECT_EQ(import->toolTip(), u"Grundriss importieren (DXF / JPG / PNG / PDF)"_s);
    klick(import);
    EXPECT_EQ(u.dateiWahl.letzterTitel, u"Grundriss wählen (DXF / JPG / PNG / PDF)"_s);

    ZeichenZustandNotifier *n = seite->leinwand()->notifier();
    InstallationsOperationen {*n}.installationsModusStarten({u"r"_s});
    InstallationsOperationen {*n}.installationsKabelPfadAktivieren(u"r"_s);
    warte();
    QToolButton *automatik = knopf(seite, u"installationAuto"_s);
    ASSERT_TRUE(automatik);
    EXPECT_TRUE(automatik->isEnabled());
    EXPECT_EQ(automatik->toolTip(), u"Kabel automatisch generieren"_s);
    const std::size_t schritte = n->commandStack().groesse();
    const auto vorher = n->zustand().kabelstrangPolylines;
    const auto geroutet = [&] {
        cloudtest::warteBis([&] { return !n->kabel().routingLaeuft() && !n->schreibtNoch(); });
        warte();
    };
    klick(automatik);
    geroutet();
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    const qsizetype straenge = n->zustand().kabelstrangPolylines.size();
    EXPECT_GT(straenge, 0);
    ASSERT_TRUE(gespeichert());
    EXPECT_EQ(gespeichert()->kabelstraenge.size(), straenge);

    QToolButton *undo = knopf(seite, u"werkzeugUndo"_s);
    ASSERT_TRUE(undo);
    EXPECT_TRUE(undo->isEnabled()) << undo->toolTip().toStdString();
    klick(undo);
    geroutet();
    EXPECT_EQ(n->commandStack().groesse(), schritte);
    EXPECT_EQ(n->zustand().kabelstrangPolylines, vorher);
    EXPECT_TRUE(gespeichert()->kabelstraenge.isEmpty());
}

// In the cable step a wall outlet tapped with "Wählen" opens its cable card; before, nothing
// chose the outlet and the card never showed.
TEST(LeinwandMaus, AuslassImKabelschrittOeffnetSeineKabelkarte)
{
    Umgebung u;
    LeinwandSeite *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    InstallationsOperationen {*n}.installationsModusStarten({u"r"_s});
    InstallationsOperationen {*n}.installationsKabelPfadAktivieren(u"r"_s);
    warte();
    klick(knopf(seite, u"werkzeugWaehlen"_s));
    EXPECT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::auswaehlen);
    klick(l, bild(l, {400, 150}));
    EXPECT_EQ(n->zustand().kabelKonfigWaId, std::optional(u"wa"_s));
    auto *karte = l->findChild<WaKabelKonfigPanel *>(u"waKabelKonfigPanel"_s);
    ASSERT_TRUE(karte);
    EXPECT_TRUE(karte->isVisible());
    // its close button puts it away again
    klick(karte->findChild<QAbstractButton *>(u"waKabelSchliessen"_s));
    EXPECT_FALSE(n->zustand().kabelKonfigWaId);
    EXPECT_FALSE(karte->isVisible());
}

// An outline left unfinished for another tool is announced with its number of points, and the
// notice's "Rückgängig" takes it up again on its layer with the outline tool.
TEST(LeinwandMaus, VerworfenesPolygonKommtMitRueckgaengigZurueck)
{
    Umgebung u;
    LeinwandSeite *seite = u.oeffne(u.projekt());
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    klick(knopf(seite, u"auswahlZonen"_s));
    ASSERT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::polygonZeichnen);
    const QList<QPointF> punkte {{500, 20}, {600, 20}, {600, 90}};
    // Shift held: the corners go exactly where the pointer is
    for (const QPointF p : punkte) {
        schwebe(l, bild(l, p), Qt::ShiftModifier);
        klick(l, bild(l, p), Qt::ShiftModifier);
    }
    ASSERT_EQ(n->zustand().aktivePunkte.size(), 3);

    klick(knopf(seite, u"werkzeugMessen"_s));
    EXPECT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::massband);
    EXPECT_TRUE(n->zustand().aktivePunkte.isEmpty());
    EXPECT_EQ(u.hinweis(), u"Polygon verworfen (3 Punkte)"_s);
    QPushButton *zurueck = u.hinweisAktion();
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->text(), u"Rückgängig"_s);
    klick(zurueck);
    EXPECT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::polygonZeichnen);
    EXPECT_EQ(n->zustand().aktiveEbene, ZeichenEbene::zone);
    EXPECT_EQ(n->zustand().aktivePunkte, punkte);

    // one point left behind is told in the singular
    PolygonOperationen {*n}.aktivesPolygonVerwerfen();
    schwebe(l, bild(l, {500, 20}), Qt::ShiftModifier);
    klick(l, bild(l, {500, 20}), Qt::ShiftModifier);
    klick(knopf(seite, u"werkzeugAuswaehlen"_s));
    EXPECT_EQ(u.hinweis(), u"Polygon verworfen (1 Punkt)"_s);
}

namespace leinwandmaus {

StuetzeInstanz stuetze()
{
    StuetzeInstanz s;
    s.id = u"st"_s;
    s.positionM = {2, 2};
    return s;
}

QPointF stuetzeM(Umgebung &u, const QString &id)
{
    const EtageModel e = u.gespeichert(id);
    return e.stuetzen.isEmpty() ? QPointF(-1, -1) : e.stuetzen.first().positionM;
}

} // namespace leinwandmaus

// The canvas's keys act wherever the page's focus rests: after the delete notice's "Rückgängig"
// and after a press on a panel field. A text field being edited keeps its own undo and arrows.
// Before, the keys did nothing until the plan was clicked again.
TEST(LeinwandMaus, TastenNachHinweisUndPanelfeld)
{
    Umgebung u;
    const QString id = u.projekt([](EtageModel &e) { e.stuetzen = {stuetze()}; });
    LeinwandSeite *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    klick(knopf(seite, u"werkzeugAuswaehlen"_s));
    klick(l, bild(l, {250, 200}));
    klick(l, bild(l, {100, 100}));
    ASSERT_TRUE(l->notifier()->zustand().auswahl.von(ElementArt::stuetze));
    taste(l, Qt::Key_Right);
    cloudtest::warteBis([&] { return std::abs(stuetzeM(u, id).x() - 2.02) < mausToleranzM; });
    taste(l, Qt::Key_Delete);
    EXPECT_TRUE(u.gespeichert(id).stuetzen.isEmpty());
    QPushButton *zurueck = u.hinweisAktion();
    ASSERT_TRUE(zurueck);
    klick(zurueck);
    cloudtest::warteBis([&] { return u.gespeichert(id).stuetzen.size() == 1; });
    // without a click on the plan the keys still reach it: the nudge is undone and redone
    taste(l, Qt::Key_Z, Qt::ControlModifier);
    cloudtest::warteBis([&] { return std::abs(stuetzeM(u, id).x() - 2) < mausToleranzM; });
    taste(l, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    cloudtest::warteBis([&] { return std::abs(stuetzeM(u, id).x() - 2.02) < mausToleranzM; });

    // a press on a panel field that is no text field; a tap on nothing first, as a second tap
    // on the same spot would pick what lies below the column
    klick(l, bild(l, {520, 380}));
    klick(l, bild(l, {101, 100}));
    ASSERT_TRUE(l->notifier()->zustand().auswahl.von(ElementArt::stuetze));
    PanelAnsicht *panel = seite->panel();
    ASSERT_TRUE(panel && panel->isVisible());
    // the cross-section's choice opens over the page; closed again, its button keeps the focus
    auto *typ = panel->findChild<QPushButton *>(u"panelTyp"_s);
    ASSERT_TRUE(typ);
    klick(typ);
    QWidget *wahl = QApplication::activeModalWidget();
    ASSERT_TRUE(wahl);
    taste(wahl, Qt::Key_Escape);
    cloudtest::warteBis([&] { return !QApplication::activeModalWidget(); });
    // the window system gives the window back its activation, and with it the button its focus
    u.fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&u.fenster));
    ASSERT_EQ(QApplication::focusWidget(), typ);
    taste(l, Qt::Key_Left);
    cloudtest::warteBis([&] { return std::abs(stuetzeM(u, id).x() - 2) < mausToleranzM; });
    taste(l, Qt::Key_Delete);
    EXPECT_TRUE(u.gespeichert(id).stuetzen.isEmpty());
    taste(l, Qt::Key_Z, Qt::ControlModifier);
    cloudtest::warteBis([&] { return u.gespeichert(id).stuetzen.size() == 1; });

    // a text field being edited keeps its keys: its own undo, its cursor, its delete
    klick(l, bild(l, {520, 380}));
    klick(l, bild(l, {100, 100}));
    auto *feld = seite->panel()->findChild<QLineEdit *>(u"panelDrehZ"_s);
    ASSERT_TRUE(feld);
    klick(feld);
    ASSERT_EQ(QApplication::focusWidget(), feld);
    const QString vorher = feld->text();
    ASSERT_FALSE(vorher.isEmpty());
    taste(l, Qt::Key_A, Qt::ControlModifier);
    taste(l, Qt::Key_Delete);
    EXPECT_TRUE(feld->text().isEmpty());
    taste(l, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(feld->text(), vorher);
    taste(l, Qt::Key_Left);
    taste(l, Qt::Key_Up);
    const EtageModel e = u.gespeichert(id);
    ASSERT_EQ(e.stuetzen.size(), 1);
    EXPECT_EQ(e.stuetzen.first().positionM, QPointF(2, 2));
}

// Each tool snaps its own way while the pointer hovers. The outline tool snaps to a corner
// unless Shift is held; a luminaire and a heating manifold go where the pointer is, as shown;
// doors, windows and outlets show the wall they would sit on. Before, every tool snapped to the
// grid, Shift changed nothing, the manifold was shown on the grid and placed off it, and the
// wall tools showed no wall.
TEST(LeinwandMaus, JedesWerkzeugFaengtAufSeineArt)
{
    Umgebung u;
    const QString id = u.projekt();
    LeinwandSeite *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    const auto &z = [&]() -> const ZeichenZustand & { return n->zustand(); };

    // the outline tool: a corner within reach, freed while Shift is held
    klick(knopf(seite, u"auswahlZonen"_s));
    schwebe(l, bild(l, {403, 297}));
    ASSERT_TRUE(z().snapAktiv);
    EXPECT_EQ(z().snapPosition, std::optional(QPointF(400, 300)));
    // a move to the same pixel is no move: the next one is a pixel on
    schwebe(l, bild(l, {404, 298}), Qt::ShiftModifier);
    EXPECT_FALSE(z().snapAktiv);
    EXPECT_EQ(z().cursorPosition, std::optional(QPointF(404, 298)));
    klick(l, bild(l, {404, 298}), Qt::ShiftModifier);
    EXPECT_EQ(z().aktivePunkte, QList<QPointF> {QPointF(404, 298)});
    schwebe(l, bild(l, {403, 297}));
    EXPECT_TRUE(z().snapAktiv) << "released, the next move snaps again";
    PolygonOperationen {*n}.aktivesPolygonVerwerfen();
    warte();

    // a luminaire lands where the pointer is, not on the grid
    LeuchteModel panel;
    panel.id = u"panel"_s;
    panel.hersteller = u"Lichtwerk"_s;
    panel.modellName = u"Panel 600"_s;
    panel.leistungW = 30;
    panel.lichtstromLm = 3600;
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(panel));
    cloudtest::warteBis([&] { return l->leuchtenTypen().contains(panel.id); });
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    leiste->zeigePlatzierenFlyout(ZeichenWerkzeug::leuchteSetzen, panel.id, false);
    warte();
    klick(flyoutEintrag(seite, u"platzierenEinzeln"_s));
    ASSERT_EQ(z().aktivesWerkzeug, ZeichenWerkzeug::leuchteSetzen);
    schwebe(l, bild(l, {123, 77}));
    EXPECT_FALSE(z().snapAktiv);
    klick(l, bild(l, {123, 77}));
    cloudtest::warteBis([&] { return !u.gespeichert(id).raeume.first().leuchten.isEmpty(); });
    const QPointF leuchte = u.gespeichert(id).raeume.first().leuchten.first().position;
    EXPECT_NEAR(leuchte.x(), 123.0 / 50, mausToleranzM);
    EXPECT_NEAR(leuchte.y(), 77.0 / 50, mausToleranzM);

    // doors and windows show the wall they would sit on
    for (const QString &eintrag : {u"flyoutTuer"_s, u"flyoutFenster"_s}) {
        SCOPED_TRACE(eintrag.toStdString());
        klick(knopf(seite, u"auswahlOeffnungen"_s));
        klick(flyoutEintrag(seite, eintrag));
        auto *dialog = seite->findChild<QWidget *>(u"OeffnungsDialog"_s);
        ASSERT_TRUE(dialog);
        klick(dialog->findChild<QPushButton *>(u"dialogPrimaer"_s));
        ASSERT_EQ(z().aktivesWerkzeug, ZeichenWerkzeug::oeffnungSetzen);
        schwebe(l, bild(l, {250, 8}));
        ASSERT_TRUE(z().wandSnap);
        EXPECT_EQ(z().wandSnap->punkt, QPointF(250, 0));
        schwebe(l, bild(l, {250, 150}));
        EXPECT_FALSE(z().wandSnap) << "far from every wall";
    }
    klick(knopf(seite, u"werkzeugAuswaehlen"_s));

    // the installation tools: an outlet shows its wall, a manifold goes where it is shown
    InstallationsOperationen {*n}.installationsModusStarten({u"r"_s});
    warte();
    QToolButton *hkv = knopf(seite, u"installationHkv"_s);
    ASSERT_TRUE(hkv);
    klick(hkv);
    ASSERT_EQ(z().aktivesWerkzeug, ZeichenWerkzeug::hkvSetzen);
    schwebe(l, bild(l, {311, 133}));
    EXPECT_FALSE(z().snapAktiv);
    EXPECT_EQ(z().cursorPosition, std::optional(QPointF(311, 133)));
    klick(l, bild(l, {311, 133}));
    cloudtest::warteBis([&] { return !u.gespeichert(id).heizkreisverteiler.isEmpty(); });
    const auto verteiler = u.gespeichert(id).heizkreisverteiler.first().position;
    ASSERT_TRUE(verteiler);
    EXPECT_NEAR(verteiler->x(), 311.0 / 50, mausToleranzM);
    EXPECT_NEAR(verteiler->y(), 133.0 / 50, mausToleranzM);
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::wandauslassSetzen);
    schwebe(l, bild(l, {395, 60}));
    ASSERT_TRUE(z().wandSnap);
    EXPECT_EQ(z().wandSnap->punkt, QPointF(400, 60));
}

namespace leinwandmaus {

// One kind the toolbar places through a flyout: the toolbar button, the flyout entry, whether a
// dialog asks first, where it goes and how many of it the stored floor holds.
struct WegArt
{
    const char16_t *knopf;
    const char16_t *eintrag;
    bool massDialog;
    QPointF ort;
    std::function<qsizetype(const EtageModel &)> anzahl;
};

qsizetype oeffnungen(const EtageModel &e, WandOeffnungsTyp typ)
{
    qsizetype n = 0;
    for (const RaumModel &r : e.raeume)
        for (const WandOeffnung &o : r.oeffnungen)
            n += o.typ == typ;
    return n;
}

} // namespace leinwandmaus

// The planning job's walk: every kind the toolbar's flyouts offer is chosen with the mouse,
// placed on the plan, selected, deleted with Delete (openings after the question), brought back
// with Ctrl+Z and taken back once more, the stored floor read after every step.
TEST(LeinwandMaus, JedeArtDerLeisteSetzenLoeschenZurueckholen)
{
    Umgebung u;
    const QString id = u.projekt();
    LeinwandSeite *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    LeuchteModel panel;
    panel.id = u"panel"_s;
    panel.hersteller = u"Lichtwerk"_s;
    panel.modellName = u"Panel 600"_s;
    panel.leistungW = 30;
    panel.lichtstromLm = 3600;
    ASSERT_TRUE(u.kontext->leuchten().store().hinzufuegen(panel));
    cloudtest::warteBis([&] { return l->leuchtenTypen().contains(panel.id); });

    using T = WandOeffnungsTyp;
    const WegArt arten[] = {
        {u"auswahlOeffnungen",
         u"flyoutTuer",
         true,
         {200, 0},
         [](const EtageModel &e) { return oeffnungen(e, T::tuer); }},
        {u"auswahlOeffnungen",
         u"flyoutFenster",
         true,
         {200, 0},
         [](const EtageModel &e) { return oeffnungen(e, T::fenster); }},
        {u"auswahlOeffnungen",
         u"flyoutDurchbruch",
         true,
         {200, 0},
         [](const EtageModel &e) { return oeffnungen(e, T::durchbruch); }},
        {u"auswahlArchitektur",
         u"flyoutTreppe",
         false,
         {200, 150},
         [](const EtageModel &e) { return e.treppen.size(); }},
        {u"auswahlArchitektur",
         u"flyoutAufzug",
         false,
         {200, 150},
         [](const EtageModel &e) { return e.aufzuege.size(); }},
        {u"auswahlArchitektur",
         u"flyoutGelaender",
         false,
         {200, 150},
         [](const EtageModel &e) { return e.gelaender.size(); }},
        {u"auswahlArchitektur",
         u"flyoutStuetze",
         false,
         {200, 150},
         [](const EtageModel &e) { return e.stuetzen.size(); }},
        {u"auswahlArchitektur",
         u"flyoutSchornstein",
         false,
         {200, 150},
         [](const EtageModel &e) { return e.schornsteine.size(); }},
        {u"auswahlArchitektur",
         u"flyoutSchacht",
         false,
         {200, 150},
         [](const EtageModel &e) { return e.schaechte.size(); }},
        {u"auswahlLeuchte",
         u"platzierenEinzeln",
         false,
         {200, 150},
         [](const EtageModel &e) { return e.raeume.first().leuchten.size(); }},
    };
    for (const WegArt &art : arten) {
        const QString eintrag = QString::fromUtf16(art.eintrag);
        SCOPED_TRACE(eintrag.toStdString());
        const auto anzahl = [&] { return art.anzahl(u.gespeichert(id)); };
        ASSERT_EQ(anzahl(), 0);

        klick(knopf(seite, QString::fromUtf16(art.knopf)));
        if (eintrag == u"platzierenEinzeln"_s) {
            // the luminaire button asks for the type first, then offers how to place it
            auto *picker = seite->findChild<LeuchtenAuswahlDialog *>(u"leuchtenAuswahl"_s);
            ASSERT_TRUE(picker && picker->isVisible());
            auto *zeilen = picker->findChild<QListView *>();
            ASSERT_TRUE(zeilen);
            std::optional<QModelIndex> zeile;
            for (int i = 0; i < zeilen->model()->rowCount(); ++i) {
                const QModelIndex index = zeilen->model()->index(i, 0);
                if (index.data().toString().contains(u"Panel 600"_s))
                    zeile = index;
            }
            ASSERT_TRUE(zeile) << "the library's luminaire is listed";
            zeilen->scrollTo(*zeile);
            klick(zeilen->viewport(), QPointF(zeilen->visualRect(*zeile).center()));
        }
        klick(flyoutEintrag(seite, eintrag));
        if (art.massDialog) {
            auto *dialog = seite->findChild<QWidget *>(u"OeffnungsDialog"_s);
            ASSERT_TRUE(dialog && dialog->isVisible());
            klick(dialog->findChild<QPushButton *>(u"dialogPrimaer"_s));
        }
        schwebe(l, bild(l, art.ort));
        klick(l, bild(l, art.ort));
        cloudtest::warteBis([&] { return anzahl() == 1; });
        ASSERT_EQ(anzahl(), 1) << "placed";

        klick(knopf(seite, u"werkzeugAuswaehlen"_s));
        // a tap on nothing first: a second tap on the spot of the last one would pick what lies
        // below the element
        klick(l, bild(l, {520, 380}));
        klick(l, bild(l, art.ort));
        taste(l, Qt::Key_Delete);
        if (art.massDialog) {
            auto *frage = seite->window()->findChild<QWidget *>(u"bestaetigungsDialog"_s);
            ASSERT_TRUE(frage && frage->isVisible())
                << "an opening is deleted after asking; selected: "
                << n->zustand().auswahl.hat(ElementArt::oeffnung) << " left: " << anzahl()
                << " rooms: " << u.gespeichert(id).raeume.size() << " "
                << u.hinweis().toStdString();
            klick(frage->findChild<QPushButton *>(u"bestaetigungLoeschen"_s));
        }
        cloudtest::warteBis([&] { return anzahl() == 0; });
        ASSERT_EQ(anzahl(), 0) << "deleted";

        taste(l, Qt::Key_Z, Qt::ControlModifier);
        cloudtest::warteBis([&] { return anzahl() == 1; });
        ASSERT_EQ(anzahl(), 1) << "the delete taken back";
        taste(l, Qt::Key_Z, Qt::ControlModifier);
        cloudtest::warteBis([&] { return anzahl() == 0; });
        ASSERT_EQ(anzahl(), 0) << "the placement taken back";
        ASSERT_EQ(n->zustand().aktivesWerkzeug, ZeichenWerkzeug::auswaehlen);
    }
}

// "Angebot erstellen" in the project's menu is offered once the project has rooms, stores a
// draft quote for the project's customer with the bill of materials and opens it. Before, the
// entry was always dimmed.
TEST(LeinwandMaus, AngebotAusDemProjektmenue)
{
    Umgebung u;
    const QString id = u.projekt([](EtageModel &e) {
        LeuchtenInstanz l;
        l.id = u"l1"_s;
        l.leuchtenId = u"panel"_s;
        l.position = {2, 2};
        e.raeume[0].leuchten = {l};
    });
    u.fenster.resize(1280, 800);
    u.fenster.show();
    u.router->push(u"/projekt/"_s + id);
    warte();
    QWidget *seite = u.router->aktuelleSeite();
    ASSERT_TRUE(seite);
    klick(seite->findChild<QAbstractButton *>(u"fab_speed_dial"_s));
    auto *angebot = seite->findChild<QAbstractButton *>(u"fab_sd_angebot"_s);
    ASSERT_TRUE(angebot);
    EXPECT_TRUE(angebot->isEnabled());
    EXPECT_TRUE(angebot->toolTip().isEmpty());
    klick(angebot);
    AngebotListeNotifier &angebote = u.kontext->angebote().angebote();
    cloudtest::warteBis([&] { return u.router->ort().startsWith(u"/angebot/"_s); });
    ASSERT_EQ(angebote.fuerProjekt(id).size(), 1);
    const AngebotModel a = angebote.fuerProjekt(id).first();
    EXPECT_EQ(u.router->ort(), u"/angebot/"_s + a.id);
    EXPECT_EQ(a.status, AngebotStatus::entwurf);
    EXPECT_EQ(a.kundenname, u"Dr. Weber"_s);
    EXPECT_GE(projektzuangebot::anzahlPositionen(a.positionen), 1);
    EXPECT_TRUE(u.hinweis().startsWith(u"✓ Angebot erstellt"_s)) << u.hinweis().toStdString();
}

// A luminaire of a laid-out group moves with its group: a tap selects the group, a press on any
// member drags all of them by the same whole decimetres, the floor as the next start reads it
// has them there, and one undo takes the whole drag back. Before, the press picked the
// single member, the drawing kept the group where it was and nothing was written.
TEST(LeinwandMaus, GruppeZiehenVerschiebtJedesMitglied)
{
    // the hold before a drag is timed on the test's clock: a busy machine must not make it a
    // long press
    TestUhr uhr;
    Umgebung u;
    const QString id = u.projekt([](EtageModel &e) {
        for (int i = 0; i < 3; ++i) {
            LeuchtenInstanz l;
            l.id = u"raster%1"_s.arg(i);
            l.leuchtenId = u"panel"_s;
            l.position = {2.0 + i, 3.0};
            l.montagehoeheM = 2.8;
            l.gruppenId = u"raster"_s;
            e.raeume[0].leuchten.append(l);
        }
    });
    LeinwandSeite *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    l->setzeUhr(uhr);
    klick(knopf(seite, u"werkzeugAuswaehlen"_s));
    // the middle member, at 3 m × 3 m (150 × 150 drawing units)
    klick(l, bild(l, {150, 150}));
    ASSERT_EQ(n->zustand().auswahl.id(ElementArt::leuchtenGruppe), std::optional(u"raster"_s));
    const std::size_t schritte = n->commandStack().groesse();

    QWindow *fenster = l->window()->windowHandle();
    QTest::mousePress(fenster, Qt::LeftButton, {}, imFenster(l, bild(l, {150, 150})));
    uhr.vorspulen(120);
    for (int x = 155; x <= 200; x += 5)
        QTest::mouseMove(fenster, imFenster(l, bild(l, {double(x), 150})));
    QTest::mouseRelease(fenster, Qt::LeftButton, {}, imFenster(l, bild(l, {200, 150})));
    warte();

    const auto lagen = [&] {
        QList<QPointF> p;
        for (const LeuchtenInstanz &x : u.gespeichert(id).raeume.value(0).leuchten)
            p.append(x.position);
        return p;
    };
    const QList<QPointF> gezogen = lagen();
    ASSERT_EQ(gezogen.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(gezogen[i].x(), 3.0 + i, mausToleranzM);
        EXPECT_NEAR(gezogen[i].y(), 3.0, mausToleranzM);
    }
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);

    taste(l, Qt::Key_Z, Qt::ControlModifier);
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    const QList<QPointF> zurueck = lagen();
    ASSERT_EQ(zurueck.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(zurueck[i].x(), 2.0 + i, mausToleranzM);
}

// On a 1000 px window the empty property column gives its width to the plan, and comes back
// when a click selects something. Before, 410 px of plan stood beside an empty 280 px column.
TEST(LeinwandMaus, LeereSpalteGibtDemPlanPlatzAufSchmalemFenster)
{
    Umgebung u;
    const QString id = u.projekt([](EtageModel &e) {
        LeuchtenInstanz l;
        l.id = u"l1"_s;
        l.leuchtenId = u"panel"_s;
        l.position = {2, 2};
        l.montagehoeheM = 2.8;
        e.raeume[0].leuchten = {l};
    });
    LeinwandSeite *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand() && seite->panel());
    ZeichenLeinwand *l = seite->leinwand();
    u.fenster.resize(1000, 700);
    cloudtest::warteBis([&] { return seite->width() <= 1000; });
    warte();
    PanelAnsicht *p = seite->panel();
    cloudtest::warteBis([&] { return !p->isVisible(); });
    EXPECT_FALSE(p->isVisible());
    EXPECT_GE(l->width(), 600);

    klick(knopf(seite, u"werkzeugAuswaehlen"_s));
    klick(l, bild(l, {100, 100}));
    cloudtest::warteBis([&] { return p->isVisible(); });
    EXPECT_EQ(p->inhalt(), u"leuchte"_s);
}
