#include "oberflaeche/seiten/leinwand/DachDialog.h"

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
        dialog.grab().save(
            QDir(ordner).filePath(u"dach_dialog_%1.png"_s.arg(dunkel ? u"dunkel"_s : u"hell"_s)));
    }
    QApplication::setPalette(altePalette);
    app->setStyleSheet(altesBlatt);
}

} // namespace dachdialogtest
