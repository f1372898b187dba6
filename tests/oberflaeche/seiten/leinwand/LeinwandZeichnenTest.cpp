// Drawing on the canvas with the mouse: rooms, luminaires dragged and taken back, materials
// painted on walls, furniture handles and models.

#include "../../FensterEingabe.h"
#include "LeinwandUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "logik/plan/Ansicht.h"
#include "logik/plan/PlanEingabe.h"
#include "models/elemente/KatalogVorlage.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/material/Material.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/seiten/leinwand/LeinwandOverlays.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"
#include "oberflaeche/seiten/leinwand/RaumAnlegenDialog.h"
#include "oberflaeche/seiten/leinwand/TransformModeChip.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/leinwand/ZeichenWerkzeugLeiste.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/CloudWert.h"
#include "provider/dreid/GlbMeshLader.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListe.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/zeichnen/Griffe.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QAbstractButton>
#include <QFile>
#include <QObject>
#include <QPushButton>
#include <QRectF>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace Qt::StringLiterals;

namespace leinwandseite {

TEST(LeinwandSeite, RaumZeichnenLeuchteSetzenZiehenLoeschenUndZuruecknehmen)
{
    // the drag's hold is timed on a clock of the test's own: a busy machine must not turn it
    // into a long press
    TestUhr uhr;
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    og.deckenhoehe = 3.0;
    const QString id = u.projekt(0, {og});
    auto *seite = u.oeffne(id, u"og"_s);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    l->setzeAnsicht({{200, 150}, 1});
    const auto bild = [&](QPointF welt) { return l->ansicht().zuBildschirm(welt); };

    // a 5 × 4 m room, closed by a click near its first corner
    auto *werkzeuge = seite->findChild<ZeichenWerkzeugLeiste *>();
    ASSERT_TRUE(werkzeuge);
    EXPECT_FALSE(werkzeuge->knopf(u"werkzeugUndo"_s)->isEnabled());
    klickeImFenster(werkzeuge->knopf(u"auswahlRaeume"_s));
    EXPECT_EQ(n->zustand().aktiveEbene, ZeichenEbene::raum);
    for (const QPointF p : {QPointF(0, 0), QPointF(250, 0), QPointF(250, 200), QPointF(0, 200)})
        QTest::mouseClick(l, Qt::LeftButton, {}, bild(p).toPoint());
    QTest::mouseMove(l, bild({5, 5}).toPoint());
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({5, 5}).toPoint());
    warteEreignisse();
    auto *dialog = l->findChild<RaumAnlegenDialog *>();
    ASSERT_TRUE(dialog);
    u.fotoInBeidenThemen(u"raum_zeichnen"_s);
    u.fotoInBeidenThemen(u"raum_anlegen"_s, dialog);
    dialog->name()->setzeText(u"Labor"_s);
    klickeImFenster(dialog->findChild<QPushButton *>(u"raumAnlegen"_s));
    warteEreignisse();
    // the drawing hands the new room to the list only once its own write is done, which a
    // busy machine finishes later
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    u.liste().schreibenAbwarten();
    const RaumModel *raum = gespeicherterRaum(u.liste(), id, u"og"_s);
    ASSERT_TRUE(raum);
    EXPECT_EQ(raum->bezeichnung, u"Labor"_s);
    EXPECT_DOUBLE_EQ(raum->deckenhoehe, 3.0);
    EXPECT_EQ(hinweis(u), u"✓ \"Labor\" angelegt – 20,0 m²"_s);

    // a luminaire placed by a click, then taken back
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::leuchteSetzen);
    LeuchtenOperationen {*n}.leuchteVorbereitenFuerPlatzierung(u"panel"_s);
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({125, 100}).toPoint());
    warteEreignisse();
    // the drawing hands the placed luminaire to the list only once its own write is done
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    u.liste().schreibenAbwarten();
    raum = gespeicherterRaum(u.liste(), id, u"og"_s);
    ASSERT_TRUE(raum);
    ASSERT_EQ(raum->leuchten.size(), 1);
    EXPECT_EQ(raum->leuchten[0].position, QPointF(2.5, 2));
    ASSERT_TRUE(werkzeuge->knopf(u"werkzeugUndo"_s)->isEnabled());
    klickeImFenster(werkzeuge->knopf(u"werkzeugUndo"_s));
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    u.liste().schreibenAbwarten();
    raum = gespeicherterRaum(u.liste(), id, u"og"_s);
    ASSERT_TRUE(raum);
    EXPECT_TRUE(raum->leuchten.isEmpty());

    // placed again, dragged 1 m to the right with the select tool: one step
    QTest::mouseClick(l, Qt::LeftButton, {}, bild({125, 100}).toPoint());
    klickeImFenster(werkzeuge->knopf(u"werkzeugAuswaehlen"_s));
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    const std::size_t schritte = n->commandStack().groesse();
    l->setzeUhr(uhr);
    maus(l, QEvent::MouseButtonPress, bild({125, 100}), Qt::LeftButton, Qt::LeftButton);
    uhr.vorspulen(120);
    for (int x = 130; x <= 175; x += 5)
        maus(l, QEvent::MouseMove, bild({double(x), 100}), Qt::NoButton, Qt::LeftButton);
    maus(l, QEvent::MouseButtonRelease, bild({175, 100}), Qt::LeftButton, Qt::NoButton);
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    u.liste().schreibenAbwarten();
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    raum = gespeicherterRaum(u.liste(), id, u"og"_s);
    ASSERT_TRUE(raum && raum->leuchten.size() == 1);
    EXPECT_NEAR(raum->leuchten[0].position.x(), 3.5, 1e-9);
    u.fotoInBeidenThemen(u"leuchte_gezogen"_s);

    // Del removes the selected luminaire; the red notice's "Rückgängig" brings it back
    ASSERT_TRUE(n->zustand().auswahl.hat(ElementArt::leuchte));
    QTest::keyClick(l, Qt::Key_Delete);
    warteEreignisse();
    // the notice follows the store's write, which a busy machine finishes later
    cloudtest::warteBis([&] { return hinweis(u) == u"Leuchte gelöscht"_s; });
    EXPECT_EQ(hinweis(u), u"Leuchte gelöscht"_s);
    u.fotoInBeidenThemen(u"leuchte_geloescht"_s);
    auto *rueckgaengig = u.fenster.findChild<QPushButton *>(u"hinweisAktion"_s);
    ASSERT_TRUE(rueckgaengig && rueckgaengig->isVisible());
    EXPECT_EQ(rueckgaengig->text(), u"Rückgängig"_s);
    fenstereingabe::klicke(rueckgaengig);
    warteEreignisse();
    // the undo's write is queued behind the delete's, which a busy machine finishes later
    cloudtest::warteBis([&] {
        u.liste().schreibenAbwarten();
        const auto r = gespeicherterRaum(u.liste(), id, u"og"_s);
        return r && r->leuchten.size() == 1;
    });
    raum = gespeicherterRaum(u.liste(), id, u"og"_s);
    ASSERT_TRUE(raum);
    EXPECT_EQ(raum->leuchten.size(), 1);

    // a right click deselects
    maus(l, QEvent::MouseButtonPress, bild({175, 100}), Qt::RightButton, Qt::RightButton);
    maus(l, QEvent::MouseButtonRelease, bild({177, 100}), Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(n->zustand().auswahl.hat(ElementArt::leuchte));
}

// The material tool on the real canvas: a click next to a wall paints that wall edge.
TEST(LeinwandSeite, MaterialAufDieWandMalen)
{
    LeinwandUmgebung u;
    const QString id = u.projekt();
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    Material putz;
    putz.id = u"putz"_s;
    putz.bezeichnung = u"Putz weiß"_s;
    putz.licht = MaterialLicht {0.8};
    ObjektAuswahlOperationen {*n}.aktuellesMalMaterialSetzen(putz);
    WerkzeugOperationen {*n}.werkzeugWaehlen(ZeichenWerkzeug::materialFaerben);
    // the view held where the click is reckoned: on a busy machine the canvas may fit the floor
    // into its first size only after the point was taken, and the click would miss the wall
    ASSERT_TRUE(QTest::qWaitForWindowExposed(l->window()));
    warteEreignisse();
    l->setzeAnsicht({{200, 150}, 1});
    // 0.2 m inside Büro 1's north wall (edge 0), away from its window and the table
    const QPointF punkt = l->ansicht().zuBildschirm({50, 10});
    QTest::mouseClick(l, Qt::LeftButton, {}, punkt.toPoint());
    warteEreignisse();
    cloudtest::warteBis([&] { return !n->schreibtNoch(); });
    const RaumModel *raum = nullptr;
    if (const EtageModel *e =
            projekte::findeEtage(u.liste().liste(), {id, u"g"_s, u"b"_s, u"eg"_s}))
        raum = &e->raeume[0];
    ASSERT_TRUE(raum);
    EXPECT_EQ(raum->wandMaterialIds.value(0), u"putz"_s);
    EXPECT_EQ(hinweis(u), u"Material der Wand (Kante 1) zugewiesen"_s);
    u.fotoInBeidenThemen(u"material_wand"_s);
}

// A table turned and resized with the mouse on its handles: while the knob is dragged the plan
// shows the table turning and nothing is written; letting go stores it once as one undo step.
// On the floor above, the floor below's rooms are drawn faintly under the plan.
TEST(LeinwandSeite, MoebelGriffeMitDerMausUndDieEtageDarunter)
{
    TestUhr uhr;
    LeinwandUmgebung u;
    EtageModel og;
    og.id = u"og"_s;
    og.bezeichnung = u"Obergeschoss"_s;
    og.etageNummer = 1;
    const QString id = u.projekt(0, {og});
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    ZeichenZustandNotifier *n = l->notifier();
    l->setzeAnsicht({{120, 150}, 1.5});
    l->setzeUhr(uhr);
    const auto bild = [&](QPointF welt) { return l->ansicht().zuBildschirm(welt); };
    const projekte::KnotenPfad pfad {id, u"g"_s, u"b"_s, u"eg"_s};
    const auto tisch = [&] {
        cloudtest::warteBis([&] { return !n->schreibtNoch(); });
        u.liste().schreibenAbwarten();
        return projekte::findeEtage(u.liste().liste(), pfad)->moebel[0];
    };
    EXPECT_TRUE(l->planEingabe().geister.isEmpty());
    ObjektAuswahlOperationen {*n}.elementAuswaehlen({ElementArt::moebel, u"t1"_s, u"eg"_s});
    TransformModeChip *chip = l->overlays().transformChip();
    ASSERT_TRUE(chip->isVisible() && chip->knopf(TransformMode::rotate));
    klickeImFenster(chip->knopf(TransformMode::rotate));
    const std::size_t schritte = n->commandStack().groesse();
    int schreiben = 0;
    QObject::connect(
        &u.liste(), &ProjektListeNotifier::geaendert, l, [&schreiben] { ++schreiben; });

    // the knob of the 1.6 × 0.8 m table at (3, 2) m, turned to straight below the table
    const QPointF knopf = griffe::drehgriff(ElementArt::moebel, {{3, 2}, 1.6, 0.8, 0});
    maus(l, QEvent::MouseButtonPress, bild(knopf), Qt::LeftButton, Qt::LeftButton);
    uhr.vorspulen(120);
    for (int i = 1; i <= 20; ++i) {
        const double w = i / 20.0 * std::numbers::pi / 2;
        maus(l,
             QEvent::MouseMove,
             bild(QPointF(150, 100) + 60 * QPointF(std::cos(w), std::sin(w))),
             Qt::NoButton,
             Qt::LeftButton);
    }
    ASSERT_TRUE(n->zustand().griffVorschau);
    EXPECT_NEAR(n->zustand().griffVorschau->lage.winkelGrad, 90, 1e-6);
    EXPECT_EQ(schreiben, 0);
    u.fotoInBeidenThemen(u"moebel_drehen"_s);
    maus(l, QEvent::MouseButtonRelease, bild({150, 160}), Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(tisch().winkelGrad, 90, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 1);
    EXPECT_FALSE(n->zustand().griffVorschau);

    // scale: the square at (+x, +y) pulled out, the opposite corner (2.2, 1.6) m stays
    klickeImFenster(chip->knopf(TransformMode::scale));
    maus(l, QEvent::MouseButtonPress, bild({190, 120}), Qt::LeftButton, Qt::LeftButton);
    uhr.vorspulen(120);
    for (int x = 192; x <= 215; x += 1)
        maus(l,
             QEvent::MouseMove,
             bild({double(x), 120 + (x - 190) * 0.6}),
             Qt::NoButton,
             Qt::LeftButton);
    u.fotoInBeidenThemen(u"moebel_skalieren"_s);
    maus(l, QEvent::MouseButtonRelease, bild({215, 135}), Qt::LeftButton, Qt::NoButton);
    const MoebelInstanz neu = tisch();
    EXPECT_NEAR(neu.breiteM, 2.1, 1e-6);
    EXPECT_NEAR(neu.tiefeM, 1.1, 1e-6);
    EXPECT_NEAR(neu.positionM.x(), 3.25, 1e-6);
    EXPECT_NEAR(neu.positionM.y(), 2.15, 1e-6);
    EXPECT_EQ(n->commandStack().groesse(), schritte + 2);
    n->undo();
    n->undo();
    EXPECT_EQ(tisch(), moebel(u"t1"_s, {3, 2}, 1.6, 0.8));

    // the floor above shows the building's and this floor's outlines faintly
    seite = u.oeffne(id, u"og"_s);
    ASSERT_TRUE(seite && seite->leinwand());
    QStringList geister;
    for (const plan::Umriss &g : seite->leinwand()->planEingabe().geister)
        geister.append(g.id);
    EXPECT_EQ(geister, (QStringList {u"buero1"_s, u"buero2"_s, u"besprechung"_s, u"flur"_s}));
    u.fotoInBeidenThemen(u"etage_darunter"_s);
}

TEST(LeinwandSeite, MoebelModellImGrundrissUndImSchnitt)
{
    LeinwandUmgebung u;
    const QString projektId = u.projekt();
    ProjektModel p = u.liste().liste()[projekte::finde(u.liste().liste(), projektId)];
    const auto stuhl = [](const QString &id, QPointF position, double winkel) {
        MoebelInstanz m = moebel(id, position, 0.5, 0.5, winkel);
        m.typ = MoebelTyp::buerostuhl;
        m.bezeichnung = u"Bürostuhl Flex"_s;
        m.hoeheM = 0.9;
        return m;
    };
    // four chairs at the first desk, their backrests away from it, and a washbasin carrying
    // the chair's name, which keeps its symbol
    SanitaerInstanz becken;
    becken.id = u"wb"_s;
    becken.bezeichnung = u"Bürostuhl Flex"_s;
    becken.positionM = {5.4, 4.4};
    becken.breiteM = 0.6;
    becken.tiefeM = 0.45;
    EtageModel &eg = p.grundstuecke[0].gebaeude[0].etagen[0];
    eg.moebel += {stuhl(u"st1"_s, {2.6, 2.75}, 0),
                  stuhl(u"st2"_s, {3.4, 2.75}, 0),
                  stuhl(u"st3"_s, {2.6, 1.25}, 180),
                  stuhl(u"st4"_s, {3.4, 1.25}, 180)};
    eg.sanitaer = {becken};
    cloudtest::warte(u.liste().projektAktualisieren(p));

    QFile glb(testDatei(u"raster/stuhl.glb"_s));
    ASSERT_TRUE(glb.open(QIODevice::ReadOnly));
    const QByteArray bytes = glb.readAll();
    QStringList gefragt;
    GlbMeshLader lader({[&](const QString &adresse) {
                            gefragt.append(adresse);
                            return QtFuture::makeReadyFuture(bytes);
                        },
                        u.tmp.filePath(u"glb_cache"_s),
                        &u.kontext->uhr()});
    auto *seite = u.oeffne(projektId);
    ASSERT_TRUE(seite && seite->leinwand());
    ZeichenLeinwand *l = seite->leinwand();
    l->setzeModellLader(&lader);
    MoebelPreset vorlage;
    vorlage.bezeichnung = u"Bürostuhl Flex"_s;
    vorlage.mesh3dUrl = u"https://speicher.example/stuhl.glb"_s;
    l->setzeModellVorlagen({vorlage}, {});
    // close to the desk: 4 px a drawing unit, the desk's centre in the middle of the canvas
    const auto naeher = [&] {
        const double s = 4;
        l->setzeAnsicht({QPointF(l->width() / 2.0, l->height() / 2.0) - QPointF(150, 100) * s, s});
    };
    naeher();
    // the plan asks for the model once and draws it when it is there
    ASSERT_TRUE(
        cloudtest::warteBisHoechstens([&] { return l->planEingabe().moebelModelle.size() == 4; },
                                      std::chrono::milliseconds(10000)));
    warteEreignisse();
    EXPECT_EQ(gefragt, QStringList {vorlage.mesh3dUrl.value()});
    EXPECT_FALSE(l->planEingabe().moebelModelle.contains(u"wb"_s));
    const QImage mitModell = l->grab().toImage();
    u.fotoInBeidenThemen(u"grundriss_moebelmodelle"_s);

    // without the catalogue entry the chairs are symbols again, and only the chairs change
    l->setzeModellVorlagen({}, {});
    warteEreignisse();
    EXPECT_TRUE(l->planEingabe().moebelModelle.isEmpty());
    const QImage ohneModell = l->grab().toImage();
    ASSERT_EQ(mitModell.size(), ohneModell.size());
    QRectF stuehle;
    for (const QString &id : {u"st1"_s, u"st2"_s, u"st3"_s, u"st4"_s})
        for (const MoebelInstanz &m : eg.moebel)
            if (m.id == id)
                stuehle = stuehle.united(QRectF(m.positionM - QPointF(0.3, 0.3), QSizeF(0.6, 0.6)));
    const QRectF feld(l->ansicht().zuBildschirm(stuehle.topLeft() * plan::einheitenProMeter),
                      l->ansicht().zuBildschirm(stuehle.bottomRight() * plan::einheitenProMeter));
    qsizetype anders = 0, aussen = 0;
    for (int y = 0; y < mitModell.height(); ++y)
        for (int x = 0; x < mitModell.width(); ++x)
            if (mitModell.pixel(x, y) != ohneModell.pixel(x, y)) {
                ++anders;
                aussen += !feld.contains(QPointF(x + 0.5, y + 0.5));
            }
    EXPECT_GT(anders, 1000);
    EXPECT_EQ(aussen, 0);

    // seen from the east the chairs stand as their models' side outlines
    l->setzeModellVorlagen({vorlage}, {});
    klickeImFenster(seite->findChild<QAbstractButton *>(u"sichtOst"_s));
    warteEreignisse();
    ASSERT_EQ(l->sicht(), LeinwandSicht::ostSchnitt);
    EXPECT_EQ(l->schnittEingabe().moebelModelle.size(), 4);
    // close to the desk, which stands 2 m along the section's axis
    l->setzeAnsicht({QPointF(l->width() / 2.0, l->height() / 2.0) - QPointF(-100, -25) * 4.0, 4});
    warteEreignisse();
    const QImage schnittModell = l->grab().toImage();
    u.fotoInBeidenThemen(u"schnitt_moebelmodelle"_s);
    l->setzeModellVorlagen({}, {});
    warteEreignisse();
    EXPECT_NE(l->grab().toImage(), schnittModell) << "the boxes stand in without the models";
    EXPECT_EQ(gefragt.size(), 1);
}

} // namespace leinwandseite
