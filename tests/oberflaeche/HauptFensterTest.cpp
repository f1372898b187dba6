#include "oberflaeche/HauptFenster.h"

#include "hilfen/TestHilfen.h"
#include "oberflaeche/Barrierefreiheit.h"
#include "plattform/TestUhr.h"
#include "provider/AppKontext.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(HauptFenster, ZeigtStartseiteUndBleibtAusDemBarrierefreiheitsbaum)
{
    QTemporaryDir tmp;
    AppKontext kontext(AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()));
    schliesseAusBarrierefreiheitsbaumAus();
    HauptFenster fenster(kontext);
    fenster.show();
    auto *titel = fenster.findChild<QLabel *>(u"startTitel"_s);
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->text(), u"Quorvane"_s);

    QAccessibleInterface *wurzel = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_TRUE(wurzel);
    EXPECT_EQ(wurzel->childCount(), 0);
    QAccessibleInterface *fensterKnoten = QAccessible::queryAccessibleInterface(&fenster);
    ASSERT_TRUE(fensterKnoten);
    EXPECT_EQ(fensterKnoten->childCount(), 0);

    const QImage bild = fenster.grab().toImage();
    EXPECT_EQ(bild.size(), fenster.size());
    if (!qEnvironmentVariableIsEmpty("QV_BILDSCHIRMFOTO"))
        bild.save(qEnvironmentVariable("QV_BILDSCHIRMFOTO"));
}
