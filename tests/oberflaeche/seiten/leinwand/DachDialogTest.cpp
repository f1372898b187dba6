#include "oberflaeche/seiten/leinwand/DachDialog.h"

#include "../../FensterDruck.h"
#include "logik/plan/DachSchema.h"
#include "oberflaeche/design/AppDesign.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

namespace dachdialogtest {

using namespace Qt::StringLiterals;

namespace {

// The top row of roof-coloured pixels of a schema: where the roof reaches highest.
int dachOberkante(DachForm form, int spalte)
{
    QImage bild(64, 40, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::black);
    {
        QPainter p(&bild);
        plan::zeichneDachSchema(p, QSizeF(64, 40), form, false);
    }
    for (int y = 0; y < 40; ++y)
        if (qBlue(bild.pixel(spalte, y)) > 150 && qRed(bild.pixel(spalte, y)) < 60)
            return y;
    return 40;
}

} // namespace

TEST(DachDialog, SchemaNachForm)
{
    // a flat roof is a thin slab on the walls; a shed roof is high on the left wall
    EXPECT_GE(dachOberkante(DachForm::flachdach, 32), 17);
    EXPECT_LE(dachOberkante(DachForm::pultdach, 9), 11);
    EXPECT_GE(dachOberkante(DachForm::pultdach, 54), 17);
    EXPECT_LE(dachOberkante(DachForm::satteldach, 32), 7);
}

// Switching between ridge height and roof angle keeps every control of the shown row whole:
// the angle row's "↵ Höhe" stood two pixels taller than the height row it replaced and was cut
// off at its foot, as the dialog would not grow past two thirds of the screen.
TEST(DachDialog, WinkelUndHoeheZeigenIhreZeileGanz)
{
    // the theme's style sheet gives the outlined buttons their height
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_TRUE(app);
    const QPalette altePalette = QApplication::palette();
    const QString altesBlatt = app->styleSheet();
    AppDesign::anwenden(*app, AppDesign::dunkelTheme());
    DachDialog dialog(DachData {});
    const auto ganz = [&](const QString &name) {
        auto *w = dialog.findChild<QWidget *>(name);
        if (!w || !w->isVisible())
            return false;
        const QRect imFenster(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        // every ancestor up to the dialog holds the whole control, at its least height
        for (QWidget *p = w->parentWidget(); p && p != &dialog; p = p->parentWidget())
            if (!QRect(p->mapTo(&dialog, QPoint(0, 0)), p->size()).contains(imFenster))
                return false;
        return w->height() >= w->minimumSizeHint().height() && w->height() >= w->minimumHeight();
    };
    fensterdruck::druecke(dialog.findChild<QPushButton *>(u"dachModusWinkel"_s));
    EXPECT_TRUE(ganz(u"dachWinkel"_s));
    EXPECT_TRUE(ganz(u"dachWinkelZuHoehe"_s));
    EXPECT_FALSE(dialog.findChild<QWidget *>(u"dachFirst"_s)->isVisible());
    fensterdruck::druecke(dialog.findChild<QPushButton *>(u"dachModusHoehe"_s));
    EXPECT_TRUE(ganz(u"dachFirst"_s));
    EXPECT_FALSE(dialog.findChild<QWidget *>(u"dachWinkel"_s)->isVisible());
    QApplication::setPalette(altePalette);
    app->setStyleSheet(altesBlatt);
}

TEST(DachDialog, BildschirmfotosInBeidenThemen)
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
        DachDialog dialog(DachData {});
        dialog.show();
        QCoreApplication::processEvents();
        const QString thema = dunkel ? u"dunkel"_s : u"hell"_s;
        dialog.grab().save(QDir(ordner).filePath(u"dach_dialog_%1.png"_s.arg(thema)));
        auto *winkel = dialog.findChild<QPushButton *>(u"dachModusWinkel"_s);
        ASSERT_TRUE(winkel);
        winkel->click();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        dialog.grab().save(QDir(ordner).filePath(u"dach_dialog_winkel_%1.png"_s.arg(thema)));
    }
    QApplication::setPalette(altePalette);
    app->setStyleSheet(altesBlatt);
}

} // namespace dachdialogtest
