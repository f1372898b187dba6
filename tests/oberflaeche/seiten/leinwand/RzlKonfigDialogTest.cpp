#include "oberflaeche/seiten/leinwand/RzlKonfigDialog.h"

#include "../../FensterDruck.h"
#include "oberflaeche/design/AppDesign.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

namespace rzlkonfigdialogtest {

using namespace Qt::StringLiterals;

TEST(RzlKonfigDialog, VorgabenHinweisUndErgebnis)
{
    RzlKonfigDialog d;
    // always the defaults, whatever was chosen the time before
    const RzlKonfig k = d.auswahl();
    EXPECT_EQ(k.piktogramm, RettungszeichenPiktogramm::fluchtRechts);
    EXPECT_EQ(k.erkennungsweiteM, 20);
    EXPECT_EQ(k.betriebsdauer, RzlBetriebsdauer::h1);
    auto *weite = d.findChild<QComboBox *>(u"rzlErkennungsweite"_s);
    auto *dauer = d.findChild<QComboBox *>(u"rzlHaltezeit"_s);
    auto *symbol = d.findChild<QComboBox *>(u"rzlSymbol"_s);
    ASSERT_TRUE(weite && dauer && symbol);
    EXPECT_EQ(symbol->count(), 8);
    EXPECT_EQ(weite->count(), 11);
    EXPECT_EQ(weite->itemText(weite->findData(16)), u"16 m"_s);
    EXPECT_FALSE(symbol->itemIcon(0).isNull());
    QWidget *hinweis = d.findChild<QWidget *>(u"rzlZentralbatterieHinweis"_s);
    ASSERT_TRUE(hinweis);
    EXPECT_TRUE(hinweis->isHidden());
    fensterdruck::waehle(dauer, 3);
    EXPECT_FALSE(hinweis->isHidden());
    fensterdruck::waehle(dauer, 2);
    EXPECT_TRUE(hinweis->isHidden());
    fensterdruck::waehle(weite, weite->findData(32));
    fensterdruck::druecke(d.primaerKnopf());
    ASSERT_TRUE(d.ergebnis());
    EXPECT_EQ(d.ergebnis()->erkennungsweiteM, 32);
    EXPECT_EQ(d.ergebnis()->betriebsdauer, RzlBetriebsdauer::h8);

    RzlKonfigDialog abgebrochen;
    fensterdruck::druecke(abgebrochen.findChild<QPushButton *>(u"dialogAbbrechen"_s));
    EXPECT_FALSE(abgebrochen.isVisible());
    EXPECT_FALSE(abgebrochen.ergebnis());
}

TEST(RzlKonfigDialog, BildschirmfotosInBeidenThemen)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "QV_BILDSCHIRMFOTOS not set";
    QDir().mkpath(ordner);
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_TRUE(app);
    const QPalette altePalette = QApplication::palette();
    const QString altesBlatt = app->styleSheet();
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*app, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        RzlKonfigDialog d;
        d.findChild<QComboBox *>(u"rzlHaltezeit"_s)->setCurrentIndex(3);
        d.show();
        QCoreApplication::processEvents();
        d.grab().save(
            QDir(ordner).filePath(u"rzl_konfig_%1.png"_s.arg(dunkel ? u"dunkel"_s : u"hell"_s)));
    }
    QApplication::setPalette(altePalette);
    app->setStyleSheet(altesBlatt);
}

} // namespace rzlkonfigdialogtest
