#include "../FensterDruck.h"
#include "../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/design/ListenZeile.h"
#include "provider/navigation/Routen.h"
#include "provider/navigation/Waechter.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int breit = 1280;
constexpr int schmal = 480;

// Every route as a location, path parameters filled with "1".
QStringList alleOrte(const QList<Route> &routen, const QString &vorne = {})
{
    static const QRegularExpression parameter(u":[A-Za-z]+"_s);
    QStringList orte;
    for (const Route &r : routen) {
        QString ort = r.muster.startsWith(u'/') ? r.muster : vorne + u'/' + r.muster;
        ort.replace(parameter, u"1"_s);
        orte << ort;
        orte += alleOrte(r.kinder, ort);
    }
    return orte;
}

// Reaches a place as a user does: a header action in the wide window's bar or, in a narrow
// window, in the bar's menu; an entry of the "new" button after opening it; a task of the side
// panel in a wide window and of the preview under the grid in a narrow one.
void erreiche(SeitenUmgebung &u, QWidget *start, QObject *ziel)
{
    const auto breite = [&](int b) {
        u.fenster.resize(b, 900);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    if (auto *aktion = qobject_cast<QAction *>(ziel)) {
        breite(schmal);
        ASSERT_EQ(u.fenster.width(), schmal) << "the window shrinks to the narrow layout";
        auto *menue = qobject_cast<QMenu *>(aktion->parent());
        ASSERT_TRUE(menue);
        fensterdruck::menueEintragDruecken(menue,
                                           [aktion](const QAction *a) { return a == aktion; });
        return;
    }
    auto *w = static_cast<QWidget *>(ziel);
    for (const int b : {breit, schmal}) {
        breite(b);
        auto *neuMenue = start->findChild<QWidget *>(u"startNeuMenue"_s);
        if (neuMenue->isAncestorOf(w) && !neuMenue->isVisible())
            fensterdruck::druecke(start->findChild<QWidget *>(u"fab_neu"_s));
        // the side panel's lists lie behind its tabs
        auto *panel = start->findChild<QWidget *>(u"seitenPanel"_s);
        if (panel->isVisible() && panel->isAncestorOf(w) && !w->isVisible()) {
            auto *stapel = panel->findChild<QStackedWidget *>();
            for (int i = 0; i < stapel->count(); ++i)
                if (stapel->widget(i)->isAncestorOf(w))
                    fensterdruck::drueckeReiter(panel->findChild<QTabBar *>(u"panelReiter"_s), i);
        }
        if (w->isVisible()) {
            fensterdruck::druecke(w);
            return;
        }
    }
    FAIL() << "in no width on screen: " << qPrintable(w->objectName());
}

} // namespace

TEST(StartSeite, FuehrtZuJederGebautenSeite)
{
    SeitenUmgebung u;
    // Where a place leads is read from every route of the application, also the routes of
    // pages this shell does not register.
    const QList<Route> alle = HauptFenster(*u.kontext).router().routen();
    // Built are the pages the shell registered; the others show the placeholder.
    QSet<QString> gebaut;
    for (const QString &ort : alleOrte(u.router->routen())) {
        u.router->gehe(ort);
        const auto treffer = navigation::finde(u.router->routen(), u.router->ort());
        if (treffer && u.router->aktuelleSeite()->objectName() != u"platzhalterSeite"_s)
            gebaut << treffer->seite;
    }
    // The sign-in flow and the start pages are where one arrives, not where one goes.
    for (const QString &ankunft : {u"LoginSeite"_s,
                                   u"PasswortFestlegenSeite"_s,
                                   u"OnboardingSeite"_s,
                                   u"StartBildschirm"_s,
                                   u"BaustelleStartSeite"_s})
        gebaut.remove(ankunft);
    ASSERT_GE(gebaut.size(), 4) << "the legal pages and the debug page";

    u.router->gehe(u"/"_s);
    QWidget *start = u.router->aktuelleSeite();
    ASSERT_EQ(start->objectName(), u"startBildschirm"_s);
    u.zeige(start, breit, 900);
    QSet<QString> erreicht;
    // Tiles, header actions, menu entries and links: whatever leads somewhere names its place.
    QList<QObject *> ziele;
    for (QObject *o : start->findChildren<QObject *>())
        if (!o->property("ziel").toString().isEmpty())
            ziele << o;
    ASSERT_GE(ziele.size(), 9);
    // What the pages reached from here lead to in turn, by the places they name.
    QStringList weiter;
    for (QObject *ziel : std::as_const(ziele)) {
        SCOPED_TRACE(ziel->property("ziel").toString().toStdString());
        erreiche(u, start, ziel);
        const auto treffer = navigation::finde(alle, u.router->ort());
        ASSERT_TRUE(treffer) << u.router->ort().toStdString();
        erreicht << treffer->seite;
        for (QObject *o : u.router->aktuelleSeite()->findChildren<QObject *>())
            if (const QString ort = o->property("ziel").toString(); !ort.isEmpty())
                weiter << ort;
        EXPECT_TRUE(u.router->kannZurueck()) << "the start page stays below";
        u.router->pop();
        EXPECT_EQ(u.router->aktuelleSeite(), start);
    }
    for (const QString &ort : std::as_const(weiter)) {
        u.router->push(ort);
        if (const auto treffer = navigation::finde(alle, u.router->ort()))
            erreicht << treffer->seite;
        u.router->pop();
    }
    for (const QString &seite : std::as_const(gebaut))
        EXPECT_TRUE(erreicht.contains(seite)) << seite.toStdString();
}
