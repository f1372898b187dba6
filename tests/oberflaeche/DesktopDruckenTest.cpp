#include "oberflaeche/DesktopDrucken.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// "Print to file" as PDF keeps the document as it was made: the same bytes, so its text stays
// readable, instead of one picture per page at the printer's resolution. A file that cannot be
// written is said, not passed over.
TEST(DesktopDrucken, PdfDateiBehaeltDasDokument)
{
    QTemporaryDir tmp;
    QByteArray pdf;
    {
        QBuffer puffer(&pdf);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        schreiber.setPageSize(QPageSize(QPageSize::A4));
        QPainter maler(&schreiber);
        maler.drawText(400, 400, u"Reisekostenabrechnung GR-2027-0000001"_s);
    }
    ASSERT_TRUE(pdf.startsWith("%PDF"));

    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(tmp.filePath(u"abrechnung.pdf"_s));
    EXPECT_FALSE(desktopdrucken::gib(drucker, pdf));
    QFile datei(tmp.filePath(u"abrechnung.pdf"_s));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), pdf);

    drucker.setOutputFileName(tmp.filePath(u"fehlt/abrechnung.pdf"_s));
    const auto fehler = desktopdrucken::gib(drucker, pdf);
    ASSERT_TRUE(fehler);
    EXPECT_TRUE(fehler->startsWith(u"Datei nicht geschrieben: "_s));
}
