#include "logik/planblatt/Skizzenblatt.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace fotoskizzetest {

QByteArray fotoPng(QSize groesse, const QColor &farbe)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

QImage gemalt(const QByteArray &foto, const planblatt::FotoSkizze &skizze)
{
    const auto png = planblatt::fotoMitSkizze(foto, skizze);
    if (!png)
        return {};
    return QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_ARGB32);
}

planblatt::SkizzenObjekt strich(QList<QPointF> punkte, double breite, bool radierer = false)
{
    planblatt::SkizzenObjekt o;
    o.punkte = std::move(punkte);
    o.farbe = QColor(Qt::red);
    o.breite = breite;
    o.istRadiergummi = radierer;
    return o;
}

// The rows a horizontal stroke covers in column `x`.
int bedeckteZeilen(const QImage &bild, int x, const QColor &farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        n += QColor(bild.pixel(x, y)) == farbe && qAlpha(bild.pixel(x, y)) == 255 ? 1 : 0;
    return n;
}

} // namespace fotoskizzetest

using namespace fotoskizzetest;

// Canvas coordinates stretch to the photo on each axis, the width only with the horizontal
// factor; without a canvas size the sketch lands in photo pixels as drawn. The photo keeps its
// own size either way.
TEST(FotoSkizze, LeinwandAufFotoGestreckt)
{
    const QByteArray foto = fotoPng(QSize(1600, 1200), Qt::white);
    struct Fall
    {
        const char *name;
        QSizeF leinwand;
        // where the stroke at canvas y = 100 from x 100 to 300 lands, and how thick
        int y;
        int xVon;
        int xBis;
        int dicke;
    };
    const Fall faelle[] = {
        {"800 × 600: doppelt", QSizeF(800, 600), 200, 200, 600, 20},
        {"800 × 400: x doppelt, y dreifach, Breite doppelt", QSizeF(800, 400), 300, 200, 600, 20},
        {"ohne Leinwand: unskaliert", QSizeF(), 100, 100, 300, 10},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        planblatt::FotoSkizze s;
        s.leinwand = f.leinwand;
        s.objekte = {strich({QPointF(100, 100), QPointF(300, 100)}, 10)};
        const QImage bild = gemalt(foto, s);
        ASSERT_EQ(bild.size(), QSize(1600, 1200));
        EXPECT_EQ(QColor(bild.pixel((f.xVon + f.xBis) / 2, f.y)), QColor(Qt::red));
        EXPECT_EQ(QColor(bild.pixel((f.xVon + f.xBis) / 2, f.y + f.dicke)), QColor(Qt::white));
        // round caps reach half the width beyond the end points, no further
        EXPECT_EQ(QColor(bild.pixel(f.xBis + f.dicke, f.y)), QColor(Qt::white));
        const int dicke = bedeckteZeilen(bild, (f.xVon + f.xBis) / 2, QColor(Qt::red));
        EXPECT_NEAR(dicke, f.dicke, 1.5);
    }
}

// A single point leaves no mark, an open path of three points is drawn straight segment by
// segment, a text without a position is a stroke without points.
TEST(FotoSkizze, StricheUndLeereObjekte)
{
    const QByteArray foto = fotoPng(QSize(400, 300), Qt::white);
    planblatt::FotoSkizze s;
    planblatt::SkizzenObjekt nurText;
    nurText.text = u"Verteiler"_s;
    s.objekte = {strich({QPointF(50, 50)}, 20), nurText};
    const QImage leer = gemalt(foto, s);
    ASSERT_FALSE(leer.isNull());
    EXPECT_EQ(leer, QImage::fromData(foto).convertToFormat(QImage::Format_ARGB32));

    s.objekte = {strich({QPointF(20, 20), QPointF(200, 20), QPointF(200, 250)}, 4)};
    const QImage winkel = gemalt(foto, s);
    EXPECT_EQ(QColor(winkel.pixel(110, 20)), QColor(Qt::red));
    EXPECT_EQ(QColor(winkel.pixel(200, 140)), QColor(Qt::red));
    // no closing segment back to the start
    EXPECT_EQ(QColor(winkel.pixel(110, 135)), QColor(Qt::white));
}

// A label of width 3 on a canvas scaled by 2 stands at 36 px, bold, from its mapped corner.
TEST(FotoSkizze, BeschriftungFettInSkalierterGroesse)
{
    const QByteArray foto = fotoPng(QSize(1600, 1200), Qt::white);
    planblatt::FotoSkizze s;
    s.leinwand = QSizeF(800, 600);
    planblatt::SkizzenObjekt label;
    label.text = u"HHHH"_s;
    label.textPos = QPointF(100, 100);
    label.breite = 3;
    label.farbe = QColor(Qt::blue);
    s.objekte = {label};
    const QImage bild = gemalt(foto, s);
    ASSERT_FALSE(bild.isNull());
    QRect tinte;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qBlue(bild.pixel(x, y)) > 200 && qRed(bild.pixel(x, y)) < 80)
                tinte |= QRect(x, y, 1, 1);
    ASSERT_FALSE(tinte.isEmpty());
    EXPECT_GE(tinte.left(), 200);
    EXPECT_GE(tinte.top(), 200);
    // a capital H of a 36 px font is about 26 px high
    EXPECT_NEAR(tinte.height(), 26, 6);
    // four bold H are wider than four regular ones of that size would be
    EXPECT_GT(tinte.width(), 4 * 20);
}

// The eraser clears to transparent along its path, the photo beneath included.
TEST(FotoSkizze, RadiererMachtDurchsichtig)
{
    const QByteArray foto = fotoPng(QSize(400, 300), Qt::green);
    planblatt::FotoSkizze s;
    s.objekte = {strich({QPointF(0, 150), QPointF(400, 150)}, 30),
                 strich({QPointF(200, 0), QPointF(200, 300)}, 20, true)};
    const QImage bild = gemalt(foto, s);
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(qAlpha(bild.pixel(200, 50)), 0);
    EXPECT_EQ(qAlpha(bild.pixel(200, 150)), 0);
    EXPECT_EQ(QColor(bild.pixel(100, 150)), QColor(Qt::red));
    EXPECT_EQ(bild.pixel(100, 50), QColor(Qt::green).rgba());
}

TEST(FotoSkizze, UnlesbaresFotoGibtNichts)
{
    EXPECT_FALSE(planblatt::fotoMitSkizze(QByteArray("kein Bild"), {}));
}
