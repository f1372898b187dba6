#include "logik/austausch/PdfRaster.h"

#include "hilfen/TestHilfen.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pdfrastertest {

using namespace Qt::StringLiterals;

namespace {

// A plan of two pages: the first black all over, the second left white.
QString zweiSeiten(const QTemporaryDir &ordner, QPageSize::PageSizeId format)
{
    const QString pfad = ordner.filePath(u"plan.pdf"_s);
    QPdfWriter schreiber(pfad);
    schreiber.setPageSize(QPageSize(format));
    schreiber.setPageMargins({});
    QPainter maler(&schreiber);
    maler.fillRect(QRect(0, 0, schreiber.width(), schreiber.height()).adjusted(-10, -10, 10, 10),
                   Qt::black);
    schreiber.newPage();
    maler.end();
    return pfad;
}

} // namespace

TEST(PdfRaster, SeitenGroesseBei200DpiHoechstens2000Px)
{
    const struct
    {
        QSizeF punkte;
        QSize px;
    } faelle[] = {
        // A4: 8.27 × 11.69 inch, 1654 × 2339 px at 200 dpi, fitted to 2000 on the long side
        {{595.276, 841.89}, {1414, 2000}},
        // A5 landscape stays at 200 dpi
        {{595.276, 419.528}, {1654, 1165}},
        // A0 is fitted, never rendered at 200 dpi first
        {{2383.94, 3370.39}, {1415, 2000}},
        {{72, 72}, {200, 200}},
        {{0, 72}, {}},
        {{-5, 72}, {}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.punkte.width());
        EXPECT_EQ(austausch::pdfSeitenGroesse(f.punkte), f.px);
    }
}

TEST(PdfRaster, ErsteSeiteAlsPng)
{
    QTemporaryDir ordner;
    const auto e = austausch::rasterePdfSeite(zweiSeiten(ordner, QPageSize::A5));
    ASSERT_FALSE(e.fehler) << qPrintable(*e.fehler);
    const QImage bild = QImage::fromData(e.png, "PNG");
    EXPECT_EQ(bild.size(), e.groesse);
    // A5 at 200 dpi, give or take the rounding of the page to whole points
    EXPECT_NEAR(e.groesse.width(), 1165, 2);
    EXPECT_NEAR(e.groesse.height(), 1654, 2);
    // the first page, not the second
    EXPECT_LT(qGray(bild.pixel(bild.width() / 2, bild.height() / 2)), 30);

    const auto gross = austausch::rasterePdfSeite(zweiSeiten(ordner, QPageSize::A0));
    ASSERT_FALSE(gross.fehler);
    EXPECT_EQ(std::max(gross.groesse.width(), gross.groesse.height()), 2000);
}

TEST(PdfRaster, Fehler)
{
    QTemporaryDir ordner;
    const QString kaputt = ordner.filePath(u"kaputt.pdf"_s);
    {
        QFile f(kaputt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\nkein Inhalt\n");
    }
    const QString leer = ordner.filePath(u"leer.pdf"_s);
    QFile(leer).open(QIODevice::WriteOnly);
    const struct
    {
        QString pfad;
        QString fehler;
    } faelle[] = {
        {ordner.filePath(u"fehlt.pdf"_s), u"PDF konnte nicht gelesen werden."_s},
        {leer, u"PDF konnte nicht gelesen werden."_s},
        {kaputt, u"PDF-Rasterung fehlgeschlagen: keine gültige PDF-Datei"_s},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(qPrintable(f.pfad));
        const auto e = austausch::rasterePdfSeite(f.pfad);
        EXPECT_EQ(e.fehler, f.fehler);
        EXPECT_TRUE(e.png.isEmpty());
    }
}

} // namespace pdfrastertest
