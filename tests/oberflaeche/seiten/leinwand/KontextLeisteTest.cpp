// The chain of levels on the canvas's app bar on a narrow window.

#include "oberflaeche/seiten/leinwand/KontextLeiste.h"

#include "LeinwandUmgebung.h"
#include "oberflaeche/design/KurzText.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace leinwandseite {

namespace {

// Opens the menu of `knopf` with a press, in it the submenu `ebene` with a press, and presses
// `eintrag` there, as a user does; the menus run their own loop, so a timer presses inside it.
bool imUntermenueDruecken(QPushButton *knopf, const QString &ebene, const QString &eintrag)
{
    struct Stand
    {
        bool gedrueckt = false;
        bool vorbei = false;
        QElapsedTimer uhr;
    };
    const auto stand = std::make_shared<Stand>();
    stand->uhr.start();
    const auto schritt = std::make_shared<std::function<void()>>();
    *schritt = [stand, ebene, eintrag, selbst = std::weak_ptr(schritt)] {
        if (stand->vorbei)
            return;
        // the pick may take the bar and its menus away under the press
        const QPointer<QMenu> offen = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (offen && offen->isVisible() && offen->windowHandle()
            && offen->windowHandle()->isExposed()) {
            const QList<QAction *> eintraege = offen->actions();
            const auto ziel = std::find_if(eintraege.cbegin(), eintraege.cend(), [&](auto *a) {
                return a->text() == eintrag;
            });
            const auto unter = std::find_if(eintraege.cbegin(), eintraege.cend(), [&](auto *a) {
                return a->text() == ebene && a->menu();
            });
            const auto klick = [&](QAction *a) {
                QTest::mouseClick(offen->windowHandle(),
                                  Qt::LeftButton,
                                  {},
                                  offen->actionGeometry(a).center(),
                                  QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
            };
            if (ziel != eintraege.cend()) {
                klick(*ziel);
                stand->gedrueckt = !offen || !offen->isVisible();
                if (stand->gedrueckt)
                    return;
            } else if (unter != eintraege.cend() && !(*unter)->menu()->isVisible()) {
                klick(*unter);
            }
        }
        if (const auto weiter = selbst.lock(); weiter && stand->uhr.elapsed() < 10'000)
            QTimer::singleShot(20, qApp, [weiter] { (*weiter)(); });
        else if (offen)
            offen->close();
    };
    QTimer::singleShot(0, qApp, [schritt] { (*schritt)(); });
    fensterdruck::druecke(knopf);
    stand->vorbei = true;
    return stand->gedrueckt;
}

// Every part of the bar shown lies whole inside the bar and inside each part it sits in (the
// chain's strip clips what reaches past it).
void nichtsAbgeschnitten(QWidget *leiste)
{
    for (QWidget *w : leiste->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(leiste->window()))
            continue;
        const QRect r(w->mapTo(leiste, QPoint()), w->size());
        for (QWidget *p = w->parentWidget(); p && p != leiste->parentWidget();
             p = p->parentWidget())
            EXPECT_TRUE(QRect(p->mapTo(leiste, QPoint()), p->size()).contains(r))
                << w->metaObject()->className() << " " << w->objectName().toStdString() << " in "
                << p->metaObject()->className() << " " << p->objectName().toStdString();
    }
}

} // namespace

// At 480 px the chain keeps the site and the rooms as chips and folds the building and the
// floor into one "…" chip whose menu still opens each of them; no chip is cut at the bar's
// edge, and the floor's title, cut short, keeps its full text in its tooltip and for a screen
// reader. Each level still works from there.
TEST(KontextLeiste, SchmalFaltetDieMitteUndBleibtGanz)
{
    LeinwandUmgebung u;
    EtageModel og1;
    og1.id = u"og1"_s;
    og1.bezeichnung = u"1. OG"_s;
    og1.etageNummer = 1;
    og1.deckenhoehe = 2.8;
    og1.raeume = {raum(u"lager"_s, u"Lager"_s, {0, 0, 6, 5}, {})};
    const QString id = u.projekt(0, {og1});
    auto *seite = u.oeffne(id);
    ASSERT_TRUE(seite && seite->kontextLeiste());
    u.fenster.resize(480, 1000);
    warteEreignisse();
    u.fotoInBeidenThemen(u"kontextleiste_480"_s);
    auto *leiste = seite->findChild<QWidget *>(u"appBar"_s);
    ASSERT_TRUE(leiste);
    nichtsAbgeschnitten(leiste);

    KontextLeiste *k = seite->kontextLeiste();
    auto *mitte = k->findChild<QPushButton *>(u"kontextMitte"_s);
    ASSERT_TRUE(mitte && mitte->isVisibleTo(&u.fenster) && mitte->menu());
    for (const auto &[name, gezeigt] : {std::pair {u"kontextGrundstueck"_s, true},
                                        std::pair {u"kontextGebaeude"_s, false},
                                        std::pair {u"kontextEtage"_s, false},
                                        std::pair {u"kontextRaum"_s, true}}) {
        SCOPED_TRACE(name.toStdString());
        auto *knopf = k->findChild<QPushButton *>(name);
        ASSERT_TRUE(knopf);
        EXPECT_EQ(knopf->isVisibleTo(&u.fenster), gezeigt);
        const QList<QAction *> eintraege = mitte->menu()->actions();
        EXPECT_NE(std::any_of(eintraege.cbegin(),
                              eintraege.cend(),
                              [&](const QAction *a) { return a->objectName() == name; }),
                  gezeigt)
            << "a folded level is an entry of the menu";
    }

    auto *titel = leiste->findChild<KurzText *>(u"seitenTitel"_s);
    ASSERT_TRUE(titel);
    const QString voll = u"Haus A · Erdgeschoss"_s;
    EXPECT_EQ(titel->text(), voll);
    if (titel->fontMetrics().horizontalAdvance(voll) > titel->contentsRect().width()) {
        EXPECT_EQ(titel->toolTip(), voll);
    }
    QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(titel);
    ASSERT_TRUE(zugang);
    EXPECT_EQ(zugang->text(QAccessible::Name), voll);

    // the rooms from their chip
    auto *raum = k->findChild<QPushButton *>(u"kontextRaum"_s);
    menueEintragDruecken(raum->menu(), u"Büro 2"_s);
    EXPECT_EQ(seite->leinwand()->notifier()->zustand().einzelraumId, std::optional(u"buero2"_s));
    warteEreignisse();
    nichtsAbgeschnitten(leiste);

    // the floor from its menu inside the folded one: the drawing moves there
    mitte = k->findChild<QPushButton *>(u"kontextMitte"_s);
    ASSERT_TRUE(mitte && mitte->isVisibleTo(&u.fenster));
    EXPECT_TRUE(imUntermenueDruecken(mitte, u"Erdgeschoss"_s, u"1. OG"_s));
    cloudtest::warteBis([&] { return u.router->ort().contains(u"etage=og1"_s); });
    warteEreignisse();
    seite = qobject_cast<LeinwandSeite *>(u.router->aktuelleSeite());
    ASSERT_TRUE(seite && seite->kontextLeiste());
    k = seite->kontextLeiste();

    // the building, a chip of its own, as an entry of the folded menu
    mitte = k->findChild<QPushButton *>(u"kontextMitte"_s);
    ASSERT_TRUE(mitte && mitte->isVisibleTo(&u.fenster));
    menueEintragDruecken(mitte->menu(), u"Haus A"_s);
    warteEreignisse();
    auto *etage = k->findChild<QPushButton *>(u"kontextEtage"_s);
    ASSERT_TRUE(etage);
    EXPECT_EQ(etage->text().isEmpty() ? etage->toolTip() : etage->text(), u"Etage wählen"_s);

    // the site from its chip: the bar stands on the site, no floor below it
    klickeImFenster(k->findChild<QPushButton *>(u"kontextGrundstueck"_s));
    warteEreignisse();
    EXPECT_FALSE(k->findChild<QPushButton *>(u"kontextEtage"_s));
    nichtsAbgeschnitten(seite->findChild<QWidget *>(u"appBar"_s));
}

} // namespace leinwandseite
