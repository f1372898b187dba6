#include "oberflaeche/seiten/DinSymbolVorschauSeite.h"

#include "../FensterDruck.h"
#include "oberflaeche/design/AppDesign.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QSlider>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DinSymbolVorschauSeite, ReglerGroesseWinkelUndKachelBreite)
{
    EXPECT_EQ(DinSymbolVorschauSeite::kachelBreite(8), 80);
    EXPECT_EQ(DinSymbolVorschauSeite::kachelBreite(30), 90);
    EXPECT_EQ(DinSymbolVorschauSeite::kachelBreite(60), 180);
    EXPECT_EQ(DinSymbolVorschauSeite::kachelBreite(80), 220);

    int zurueck = 0;
    DinSymbolVorschauSeite seite([&] { ++zurueck; });
    EXPECT_EQ(seite.groesse(), 22);
    EXPECT_EQ(seite.winkelGrad(), 0);
    auto *groesse = seite.findChild<QSlider *>(u"symbolGroesse"_s);
    auto *winkel = seite.findChild<QSlider *>(u"wandWinkel"_s);
    ASSERT_TRUE(groesse && winkel);
    // a slider takes the keyboard once pressed: Home and End reach its ends
    seite.resize(1100, 900);
    fensterdruck::druecke(groesse);
    fensterdruck::taste(groesse, Qt::Key_Home);
    fensterdruck::druecke(winkel);
    fensterdruck::taste(winkel, Qt::Key_Home);
    EXPECT_EQ(seite.groesse(), 8);
    EXPECT_EQ(seite.winkelGrad(), -180);
    QStringList texte;
    for (const QLabel *l : seite.findChildren<QLabel *>())
        texte << l->text();
    EXPECT_TRUE(texte.contains(u"8 px"_s));
    EXPECT_TRUE(texte.contains(u"-180°"_s));
    fensterdruck::druecke(winkel);
    fensterdruck::taste(winkel, Qt::Key_End);
    fensterdruck::druecke(groesse);
    fensterdruck::taste(groesse, Qt::Key_End);
    EXPECT_EQ(seite.winkelGrad(), 180);
    EXPECT_EQ(seite.groesse(), 60);
    // twelve categories: ten of wall outlets, the ceiling sensors and the distribution
    EXPECT_EQ(seite.findChildren<QWidget *>(QRegularExpression(u"^kacheln_"_s)).size(), 12);
}

// The page in both themes at two sizes and a turned wall, for the eye.
TEST(DinSymbolVorschauSeite, FotosInBeidenThemen)
{
    const QString ordner = qEnvironmentVariable("QV_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        GTEST_SKIP() << "nur mit QV_BILDSCHIRMFOTOS";
    const QPalette altePalette = QApplication::palette();
    const QString altesBlatt = qApp->styleSheet();
    QDir().mkpath(ordner);
    for (const bool dunkel : {true, false}) {
        AppDesign::anwenden(*qApp, dunkel ? AppDesign::dunkelTheme() : AppDesign::hellTheme());
        DinSymbolVorschauSeite seite([] {});
        seite.resize(1100, 1400);
        seite.show();
        QApplication::processEvents();
        const QString thema = dunkel ? u"dunkel"_s : u"hell"_s;
        seite.grab().save(QDir(ordner).filePath(u"din_vorschau_%1_22.png"_s.arg(thema)));
        seite.findChild<QSlider *>(u"symbolGroesse"_s)->setValue(40);
        seite.findChild<QSlider *>(u"wandWinkel"_s)->setValue(9);
        QApplication::processEvents();
        seite.grab().save(QDir(ordner).filePath(u"din_vorschau_%1_40_45.png"_s.arg(thema)));
    }
    QApplication::setPalette(altePalette);
    qApp->setStyleSheet(altesBlatt);
}
