#include "logik/plan/RasterBild.h"

#include "logik/plan/PlanMaler.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

// The packed grid against the grid drawn line by line on the same picture, pixel for pixel:
// zooms with one, two and three spacings, lines falling on and between device pixels, lines
// so close that nothing is left to pack (drawn whole), pictures shorter than a spacing, without
// antialiasing, finer screens (drawn whole), and wide pictures whose runs of lines repeat.
TEST(RasterBild, WieLinieFuerLinieGezeichnet)
{
    struct Fall
    {
        QPointF offset;
        double scale;
        QSize groesse;
        qreal dpr = 1;
        bool glatt = true;
    };
    const Fall faelle[] = {
        {{200.8, 303.2}, 0.576, {480, 400}},
        {{200.8, 209.6}, 1.296, {480, 400}},
        {{200, 150}, 1, {480, 400}},
        {{13.5, -7.25}, 0.9, {320, 200}},
        {{0.3, 0.6}, 2.75, {300, 180}},
        {{-1234.567, 891.0625}, 0.1, {320, 240}},
        {{5, 5}, 0.07, {320, 240}},
        {{40, 40}, 0.02, {320, 240}},
        {{17.77, 3.14159}, 6.5, {300, 500}},
        {{0.5, 0.5}, 0.5, {400, 12}},
        {{13.5, -7.25}, 0.9, {320, 200}, 1, false},
        {{0.3, 0.6}, 0.576, {300, 180}, 2},
        {{0.3, 0.6}, 0.576, {300, 180}, 1.5},
        // wide pictures, where the runs of rows and columns near lines repeat along the axis
        // and a like run is read from the first one: lines on whole pixels, lines whose places
        // repeat every few spacings, and places that never repeat exactly
        {{200.8, 303.2}, 0.389, {1200, 420}},
        {{200.8, 303.2}, 1.296, {1000, 420}},
        {{200, 150}, 1, {900, 400}},
        {{-3.3, 7.7}, 0.70710678, {900, 500}},
        {{12.25, -40.5}, 0.2, {1200, 200}},
    };
    for (const Fall &fall : faelle) {
        const plan::Ansicht ansicht {fall.offset, fall.scale};
        const QSizeF logisch = QSizeF(fall.groesse) / fall.dpr;
        const QTransform welt = QTransform::fromTranslate(fall.offset.x(), fall.offset.y())
                                    .scale(fall.scale, fall.scale);
        const QPainter::RenderHints hinweise =
            fall.glatt ? QPainter::Antialiasing : QPainter::RenderHints();
        QImage erwartet(fall.groesse, QImage::Format_ARGB32_Premultiplied);
        erwartet.setDevicePixelRatio(fall.dpr);
        erwartet.fill(Qt::transparent);
        {
            QPainter p(&erwartet);
            p.setRenderHints(hinweise);
            p.setWorldTransform(welt);
            plan::zeichneRaster(p, ansicht, logisch);
        }
        // what the picture held before is gone
        QImage bild(fall.groesse, QImage::Format_ARGB32_Premultiplied);
        bild.setDevicePixelRatio(fall.dpr);
        bild.fill(0xFF336699);
        plan::zeichneRasterBild(bild, welt, ansicht, logisch, hinweise);
        EXPECT_EQ(bild, erwartet) << fall.scale << " " << fall.offset.x() << " " << fall.offset.y()
                                  << " dpr " << fall.dpr;
    }
}

} // namespace
