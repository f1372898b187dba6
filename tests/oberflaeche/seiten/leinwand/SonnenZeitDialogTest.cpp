#include "oberflaeche/seiten/leinwand/SonnenZeitDialog.h"

#include "../../FensterDruck.h"
#include "oberflaeche/design/AppDesign.h"
#include "provider/zeichnen/ZeichenZustand.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace sonnenzeitdialogtest {

using namespace Qt::StringLiterals;

TEST(SonnenZeitDialog, BereichUndVorgabe)
{
    const auto [von, bis] = SonnenZeitDialog::datumsBereich(QDate(2026, 6, 3));
    EXPECT_EQ(von, QDate(2025, 1, 1));
    EXPECT_EQ(bis, QDate(2028, 12, 31));
    // without a chosen time it starts at 21 September, 15:00
    const ZeichenZustand z;
    const QDateTime start = z.sonnenZeitpunktEffektiv(QDate(2026, 6, 3));
    SonnenZeitDialog d(start);
    auto *datum = d.findChild<QDateEdit *>(u"sonnenDatum"_s);
    auto *zeit = d.findChild<QTimeEdit *>(u"sonnenZeit"_s);
    ASSERT_TRUE(datum && zeit);
    EXPECT_EQ(datum->date(), QDate(2026, 9, 21));
    EXPECT_EQ(zeit->time(), QTime(15, 0));
    EXPECT_EQ(datum->minimumDate(), QDate(2025, 1, 1));
    EXPECT_EQ(datum->maximumDate(), QDate(2028, 12, 31));
    datum->setDate(QDate(2030, 1, 1));
    EXPECT_EQ(datum->date(), QDate(2028, 12, 31));
    zeit->setTime(QTime(9, 30, 45));
    fensterdruck::druecke(d.primaerKnopf());
    ASSERT_TRUE(d.ergebnis());
    EXPECT_EQ(*d.ergebnis(), QDateTime(QDate(2028, 12, 31), QTime(9, 30)));

    SonnenZeitDialog abgebrochen(start);
    fensterdruck::druecke(abgebrochen.findChild<QPushButton *>(u"dialogAbbrechen"_s));
    EXPECT_FALSE(abgebrochen.isVisible());
    EXPECT_FALSE(abgebrochen.ergebnis());
}

TEST(SonnenZeitDialog, BildschirmfotosInBeidenThemen)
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
        SonnenZeitDialog d(QDateTime(QDate(2026, 9, 21), QTime(15, 0)));
        d.show();
        QCoreApplication::processEvents();
        d.grab().save(
            QDir(ordner).filePath(u"sonnenzeit_%1.png"_s.arg(dunkel ? u"dunkel"_s : u"hell"_s)));
    }
    QApplication::setPalette(altePalette);
    app->setStyleSheet(altesBlatt);
}

} // namespace sonnenzeitdialogtest
