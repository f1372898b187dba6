#include "logik/plan/PlanMaler.h"
#include "models/projekt/WandOeffnung.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSizeF>

#include <gtest/gtest.h>

namespace oeffnungsvorschauwandtest {

namespace {

// The centres of the lines crossing column `x`, weighted by how bright each row is.
QList<double> linienBei(const QImage &bild, int x)
{
    QList<double> mitten;
    double summe = 0, gewicht = 0;
    for (int y = 0; y <= bild.height(); ++y) {
        const double hell = y < bild.height() ? QColor(bild.pixel(x, y)).valueF() : 0;
        if (hell > 0.02) {
            summe += hell * (y + 0.5);
            gewicht += hell;
        } else if (gewicht > 0) {
            mitten.append(summe / gewicht);
            summe = gewicht = 0;
        }
    }
    return mitten;
}

} // namespace

// Beside the symbol every kind shows the same wall: two lines 10 pixels apart across the box;
// a window and a breakthrough sit in its middle.
TEST(OeffnungsVorschau, WandlinienZehnAuseinander)
{
    for (const WandOeffnungsTyp typ :
         {WandOeffnungsTyp::fenster, WandOeffnungsTyp::tuer, WandOeffnungsTyp::durchbruch}) {
        WandOeffnung o;
        o.typ = typ;
        o.breiteM = 1;
        QImage bild(300, 100, QImage::Format_RGB32);
        bild.fill(Qt::black);
        {
            QPainter p(&bild);
            plan::zeichneOeffnungsVorschau(p, o, QSizeF(300, 100));
        }
        for (const int x : {3, 296}) {
            const QList<double> linien = linienBei(bild, x);
            ASSERT_EQ(linien.size(), 2) << int(typ) << " x " << x;
            EXPECT_NEAR(linien[1] - linien[0], 10, 0.05) << int(typ);
            if (typ != WandOeffnungsTyp::tuer) {
                EXPECT_NEAR((linien[0] + linien[1]) / 2, 50, 0.05) << int(typ);
            }
        }
    }
}

} // namespace oeffnungsvorschauwandtest
