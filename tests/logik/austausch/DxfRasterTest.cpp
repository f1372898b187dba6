#include "logik/austausch/DxfRaster.h"

#include "hilfen/TestHilfen.h"

#include <gtest/gtest.h>

namespace dxfrastertest {

using namespace Qt::StringLiterals;

namespace {

QByteArray rechteck(double b, double h)
{
    return "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n70\n1\n10\n0\n20\n0\n10\n"
        + QByteArray::number(b) + "\n20\n0\n10\n" + QByteArray::number(b) + "\n20\n"
        + QByteArray::number(h) + "\n10\n0\n20\n" + QByteArray::number(h) + "\n0\nENDSEC\n0\nEOF\n";
}

} // namespace

TEST(DxfRaster, MassstabRandUndGrenze)
{
    const auto klein = dxf::rastere(rechteck(10, 5));
    ASSERT_FALSE(klein.fehler) << qPrintable(*klein.fehler);
    EXPECT_EQ(klein.bild.size(), QSize(550, 300));
    EXPECT_TRUE(klein.hinweise.isEmpty());
    // the corner (min x, max y) sits at (25, 25), drawn dark; the middle stays white
    EXPECT_LT(qGray(klein.bild.pixel(25, 25)), 200);
    EXPECT_EQ(klein.bild.pixel(275, 150), qRgb(255, 255, 255));

    const auto gross = dxf::rastere(rechteck(100, 40));
    ASSERT_FALSE(gross.fehler);
    EXPECT_EQ(gross.bild.size(), QSize(2640, 1200));
    EXPECT_EQ(gross.hinweise,
              QStringList {u"Plan ist sehr groß — Auflösung reduziert auf 24.0 px/m."_s});

    // a drawing of a huge extent stays bounded; coordinates that are no number are not read
    const auto riesig = dxf::rastere(rechteck(1e12, 1));
    ASSERT_FALSE(riesig.fehler);
    EXPECT_LE(riesig.bild.width(), 2640);
    EXPECT_EQ(dxf::rastere("0\nLINE\n10\n0\n20\n0\n11\n1e400\n21\n1\n").fehler,
              u"Keine Zeichnungselemente in der DXF-Datei gefunden."_s);
}

TEST(DxfRaster, EinheitDesKopfs)
{
    // 10 × 5 m drawn in millimetres: the picture of the same plan in metres, lines as wide
    const QByteArray kopf = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n";
    const auto mm = dxf::rastere(kopf + rechteck(10000, 5000));
    ASSERT_FALSE(mm.fehler);
    EXPECT_EQ(mm.bild.size(), QSize(550, 300));
    EXPECT_TRUE(mm.hinweise.isEmpty());
    EXPECT_LT(qGray(mm.bild.pixel(25, 25)), 200);
    EXPECT_LT(qGray(mm.bild.pixel(275, 25)), 200);
    // The unit stated, the scale is known: 50 px per metre, the picture's centre at the
    // plan's (5 m, −2.5 m). Without a unit it stays for the user to calibrate.
    EXPECT_EQ(mm.pixelProMeter, std::optional(50.0));
    EXPECT_NEAR(mm.mitteM.x(), 5.0, 0.5 / 50);
    EXPECT_NEAR(mm.mitteM.y(), -2.5, 0.5 / 50);
    EXPECT_FALSE(dxf::rastere(rechteck(10, 5)).pixelProMeter);
    const auto gross = dxf::rastere(kopf + rechteck(100000, 40000));
    EXPECT_EQ(gross.pixelProMeter, std::optional(24.0));
}

TEST(DxfRaster, Fehler)
{
    EXPECT_EQ(dxf::rastere("").fehler, u"Keine Zeichnungselemente in der DXF-Datei gefunden."_s);
    EXPECT_EQ(dxf::rastere("0\nLINE\n10\n0\n20\n0\n11\n10\n21\n0\n").fehler,
              u"DXF-Inhalt hat keine sinnvolle Bounding-Box."_s);
    // at its own scale a drawing wider than any site is refused; without a unit it goes to the
    // calibration, which sets the scale
    const QByteArray weit = "0\nLINE\n10\n0\n20\n0\n11\n3e8\n21\n1e8\n";
    EXPECT_EQ(dxf::rastere("0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n" + weit).fehler,
              u"Die Zeichnung ist 300 km groß — größer als jedes Grundstück; als Plan nicht "
              u"verwendbar."_s);
    EXPECT_FALSE(dxf::rastere(weit).fehler);
    const auto texte = dxf::rastere("0\nTEXT\n10\n0\n20\n0\n1\na\n0\nTEXT\n10\n3\n20\n2\n1\nb\n");
    ASSERT_FALSE(texte.fehler);
    EXPECT_EQ(texte.hinweise,
              QStringList {u"Nur Texte gefunden — der gerenderte Plan enthält keine Geometrie."_s});
}

} // namespace dxfrastertest
