#include "oberflaeche/konto/StartSeite.h"

#include "../SeitenUmgebung.h"
#include "hilfen/TestHilfen.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/design/ListenZeile.h"
#include "provider/navigation/Routen.h"
#include "provider/navigation/Waechter.h"

#include <QAbstractButton>
#include <QAction>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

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

void klicke(QObject *ziel)
{
    if (auto *aktion = qobject_cast<QAction *>(ziel)) {
        aktion->trigger();
        return;
    }
    if (auto *knopf = qobject_cast<QAbstractButton *>(ziel)) {
        knopf->click();
        return;
    }
    auto *zeile = static_cast<QWidget *>(ziel);
    const QPointF mitte = QRectF(zeile->rect()).center();
    QMouseEvent los(QEvent::MouseButtonRelease,
                    mitte,
                    zeile->mapToGlobal(mitte),
                    Qt::LeftButton,
                    Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(zeile, &los);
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
        klicke(ziel);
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

TEST(StartSeite, BaustelleFuehrtNurDorthinWoMonteureHinduerfen)
{
    const WaechterProfil monteur {u"Max"_s, u"Lichtbau"_s, true};
    const auto ziele = StartSeite::weitere();
    ASSERT_FALSE(ziele.isEmpty());
    for (const StartSeite::Ziel &ziel : std::as_const(ziele))
        EXPECT_EQ(navigation::umleitung({ziel.ort, true, false, monteur}), std::nullopt)
            << ziel.ort.toStdString();
}
