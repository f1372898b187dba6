#include "oberflaeche/HauptFenster.h"

#include "hilfen/TestHilfen.h"
#include "oberflaeche/Barrierefreiheit.h"
#include "oberflaeche/router/Router.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"

#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

TEST(HauptFenster, ZeigtDieAnmeldungUndBleibtAusDemBarrierefreiheitsbaum)
{
    QTemporaryDir tmp;
    AppKontext kontext(AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()));
    bool bereit = false;
    kontext.starteCloud([&] { bereit = true; });
    cloudtest::warteBis([&] { return bereit; });
    schliesseAusBarrierefreiheitsbaumAus();
    // the later cases of this process ask buttons for their names
    const std::unique_ptr<void, void (*)(void *)> zurueck(
        &bereit, [](void *) { nimmInBarrierefreiheitsbaumAuf(); });
    HauptFenster fenster(kontext);
    fenster.show();
    EXPECT_EQ(fenster.router().ort(), u"/login"_s);
    EXPECT_TRUE(fenster.dunkel()) << "ohne Profil gilt das dunkle Thema";

    QAccessibleInterface *wurzel = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_TRUE(wurzel);
    EXPECT_EQ(wurzel->childCount(), 0);
    QAccessibleInterface *fensterKnoten = QAccessible::queryAccessibleInterface(&fenster);
    ASSERT_TRUE(fensterKnoten);
    EXPECT_EQ(fensterKnoten->childCount(), 0);

    // Every path resolves: a page not built yet shows the plain placeholder.
    fenster.router().gehe(u"/agb"_s);
    EXPECT_EQ(fenster.router().aktuelleSeite()->objectName(), u"agbSeite"_s);
}
