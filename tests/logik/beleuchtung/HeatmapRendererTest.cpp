#include "logik/beleuchtung/HeatmapRenderer.h"

#include "hilfen/TestHilfen.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace heatmaprenderertest {

using namespace Qt::StringLiterals;
using namespace beleuchtung;
// The engine has types of the same names as the project records this file means.
using ::WandOeffnung;
using ::WandOeffnungsTyp;

namespace {

// A room 10 m × 4 m (500 × 200 drawing units) with a grid rising from 100 lx to 600 lx along x.
isolux::LuxRaster verlauf()
{
    isolux::LuxRaster r;
    r.ursprung = {12.5, 12.5};
    r.schrittX = 25;
    r.schrittY = 25;
    r.werte = projekt::Gitter(8, 20);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 20; ++j)
            r.werte.beschreibbareZeile(i)[j] = 100 + 500.0 * j / 19;
    return r;
}

const QList<QPointF> zehnMalVier {{0, 0}, {500, 0}, {500, 200}, {0, 200}};

::LeuchtenInstanz heatLeuchte(const QString &typ, QPointF posM, LeuchtenKontext kontext)
{
    ::LeuchtenInstanz l;
    l.leuchtenId = typ;
    l.position = posM;
    l.kontext = kontext;
    return l;
}

bool istWeiss(QRgb p)
{
    return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245;
}

} // namespace

TEST(HeatmapRenderer, BildgroesseUndPng)
{
    const auto png = HeatmapRenderer::renderAlsPng({}, {}, verlauf(), zehnMalVier, 500);
    ASSERT_TRUE(png);
    QImage bild;
    ASSERT_TRUE(bild.loadFromData(*png, "PNG"));
    EXPECT_EQ(bild.size(), QSize(600, 240));

    // a room far deeper than wide stays within the height limit
    const QList<QPointF> schlauch {{0, 0}, {10, 0}, {10, 100000}, {0, 100000}};
    isolux::LuxRaster hoch = verlauf();
    const auto schmal = HeatmapRenderer::render({}, {}, hoch, schlauch, 500);
    ASSERT_TRUE(schmal);
    EXPECT_LE(schmal->height(), HeatmapRenderer::hoechsteBildHoehePx);
    EXPECT_GE(schmal->width(), 1);
}

TEST(HeatmapRenderer, OhneStufeKeinBild)
{
    isolux::LuxRaster null = verlauf();
    null.werte = projekt::Gitter(null.werte.size(), null.werte[0].size(), 0);
    EXPECT_FALSE(HeatmapRenderer::renderAlsPng({}, {}, null, zehnMalVier, 0));
    // the target alone is a level without a line: outline only
    const auto nurZiel = HeatmapRenderer::render({}, {}, null, zehnMalVier, 500);
    ASSERT_TRUE(nurZiel);
    EXPECT_TRUE(istWeiss(nurZiel->pixel(300, 120)));

    isolux::LuxRaster klein = verlauf();
    klein.werte = {{1, 2}};
    EXPECT_FALSE(HeatmapRenderer::render({}, {}, klein, zehnMalVier, 500));
    EXPECT_FALSE(HeatmapRenderer::render({}, {}, verlauf(), {{0, 0}, {500, 0}}, 500));
    EXPECT_FALSE(HeatmapRenderer::render({}, {}, verlauf(), {{0, 0}, {500, 0}, {500, 0.5}}, 500));
}

TEST(HeatmapRenderer, LinienUndMarker)
{
    const QList<::LeuchtenInstanz> leuchten {
        heatLeuchte(u"a"_s, {2, 2}, LeuchtenKontext::allgemein),
        heatLeuchte(u"a"_s, {8, 2}, LeuchtenKontext::notbeleuchtung),
    };
    const auto bild = HeatmapRenderer::render(leuchten, {}, verlauf(), zehnMalVier, 500);
    ASSERT_TRUE(bild);
    // 60 px per metre: the general luminaire gets marker 1 in the first palette colour beside
    // its number, the emergency luminaire none
    const QColor marker = bild->pixelColor(120 - 4, 120 + 4);
    EXPECT_NEAR(marker.red(), 0x1A, 40);
    EXPECT_NEAR(marker.blue(), 0x7E, 40);
    EXPECT_TRUE(istWeiss(bild->pixel(480 + 4, 120 + 4)));

    // the 500 lx target line runs across at x = 100 + 500 · (400 / 500) ... in orange
    int orange = 0;
    for (int x = 0; x < 600; ++x) {
        const QColor c = bild->pixelColor(x, 60);
        if (c.red() > 200 && c.green() > 120 && c.green() < 200 && c.blue() < 100)
            ++orange;
    }
    EXPECT_GT(orange, 0);
}

TEST(HeatmapRenderer, OeffnungenSchneidenDenUmriss)
{
    WandOeffnung tuer;
    tuer.kanteIndex = 0;
    tuer.positionEntlangM = 5;
    tuer.breiteM = 1;
    tuer.typ = WandOeffnungsTyp::durchbruch;
    const auto ohne = HeatmapRenderer::render({}, {}, verlauf(), zehnMalVier, 0);
    const auto mit = HeatmapRenderer::render({}, {tuer}, verlauf(), zehnMalVier, 0);
    ASSERT_TRUE(ohne && mit);
    // the top edge is drawn at y = 0; the breakthrough cuts it between x = 270 and 330
    EXPECT_FALSE(istWeiss(ohne->pixel(300, 0)));
    EXPECT_TRUE(istWeiss(mit->pixel(300, 0)));
    EXPECT_FALSE(istWeiss(mit->pixel(200, 0)));

    // an outward door draws its leaf outside the room, beyond the image; inward, inside
    tuer.typ = WandOeffnungsTyp::tuer;
    tuer.oeffnetNachInnen = true;
    const auto innen = HeatmapRenderer::render({}, {tuer}, verlauf(), zehnMalVier, 0);
    tuer.oeffnetNachInnen = false;
    const auto aussen = HeatmapRenderer::render({}, {tuer}, verlauf(), zehnMalVier, 0);
    ASSERT_TRUE(innen && aussen);
    const auto dunkel = [](const QImage &b) {
        int n = 0;
        for (int y = 5; y < 55; ++y)
            for (int x = 265; x < 340; ++x)
                if (qGray(b.pixel(x, y)) < 150)
                    ++n;
        return n;
    };
    EXPECT_GT(dunkel(*innen), dunkel(*aussen));
}

} // namespace heatmaprenderertest

namespace heatmaprenderertest {

// False colours run blue at the grid's lowest value to red at its highest, filling the room
// edge to edge below the lines; without them the room stays white.
TEST(HeatmapRenderer, FalschfarbenVonBlauBisRot)
{
    EXPECT_EQ(HeatmapRenderer::falschfarbe(100, 100, 600), qRgb(0x1E, 0x3C, 0xFF));
    EXPECT_EQ(HeatmapRenderer::falschfarbe(600, 100, 600), qRgb(0xFF, 0x3C, 0x1E));
    EXPECT_EQ(HeatmapRenderer::falschfarbe(350, 100, 600), qRgb(0x00, 0xD2, 0x64));
    // outside the range clamps, a flat grid is the middle of the scale
    EXPECT_EQ(HeatmapRenderer::falschfarbe(9000, 100, 600), qRgb(0xFF, 0x3C, 0x1E));
    EXPECT_EQ(HeatmapRenderer::falschfarbe(300, 300, 300), qRgb(0x00, 0xD2, 0x64));

    const auto mit = HeatmapRenderer::render({}, {}, verlauf(), zehnMalVier, 0, true);
    const auto ohne = HeatmapRenderer::render({}, {}, verlauf(), zehnMalVier, 0);
    ASSERT_TRUE(mit && ohne);
    ASSERT_EQ(mit->size(), ohne->size());
    // 600 px over 10 m: the first and last cells' middles at 0.25 m and 9.75 m, off any line
    const int y = mit->height() / 2 + 7;
    const QRgb links = mit->pixel(4, y);
    const QRgb rechts = mit->pixel(mit->width() - 5, y);
    EXPECT_GT(qBlue(links), 200) << std::hex << links;
    EXPECT_LT(qRed(links), 80) << std::hex << links;
    EXPECT_GT(qRed(rechts), 200) << std::hex << rechts;
    EXPECT_LT(qBlue(rechts), 80) << std::hex << rechts;
    EXPECT_TRUE(istWeiss(ohne->pixel(4, y)));
}

} // namespace heatmaprenderertest
