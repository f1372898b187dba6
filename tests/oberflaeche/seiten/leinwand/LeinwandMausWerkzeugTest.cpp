// The canvas's tools worked with the mouse through the window system's path: the snapping of
// each tool, and every kind of the toolbar and its flyouts placed, deleted and brought back.

#include "LeinwandMausUmgebung.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/WandOeffnung.h"
#include "oberflaeche/seiten/leinwand/LeinwandSeite.h"
#include "oberflaeche/seiten/leinwand/LeuchtenAuswahlDialog.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "oberflaeche/seiten/leinwand/ZeichenWerkzeugLeiste.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QAbstractButton>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace leinwandmaus {

namespace {

QAbstractButton *flyoutEintrag(LeinwandSeite *seite, const QString &name)
{
    auto *leiste = seite->findChild<ZeichenWerkzeugLeiste *>();
    return leiste && leiste->flyout() ? leiste->flyout()->findChild<QAbstractButton *>(name)
                                      : nullptr;
}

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

} // namespace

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

} // namespace leinwandmaus
