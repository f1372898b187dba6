#include "logik/austausch/PdfRaster.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace austausch {

namespace {

QString ladeFehlerText(QPdfDocument::Error fehler)
{
    switch (fehler) {
    case QPdfDocument::Error::FileNotFound:
        return u"Datei nicht gefunden"_s;
    case QPdfDocument::Error::InvalidFileFormat:
        return u"keine gültige PDF-Datei"_s;
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return u"die PDF-Datei ist passwortgeschützt"_s;
    default:
        return u"unbekannter Fehler"_s;
    }
}

} // namespace

QSize pdfSeitenGroesse(const QSizeF &punkte)
{
    if (!(punkte.width() > 0) || !(punkte.height() > 0) || !std::isfinite(punkte.width())
        || !std::isfinite(punkte.height()))
        return {};
    double b = punkte.width() * pdfRasterDpi / 72.0;
    double h = punkte.height() * pdfRasterDpi / 72.0;
    const double laengste = std::max(b, h);
    if (laengste > pdfLaengsteSeitePx) {
        b *= pdfLaengsteSeitePx / laengste;
        h *= pdfLaengsteSeitePx / laengste;
    }
    return {std::max(1, int(std::lround(b))), std::max(1, int(std::lround(h)))};
}

PdfRasterErgebnis rasterePdfSeite(const QString &pfad)
{
    PdfRasterErgebnis e;
    const QFileInfo info(pfad);
    if (!info.isFile() || !info.isReadable() || info.size() == 0) {
        e.fehler = u"PDF konnte nicht gelesen werden."_s;
        return e;
    }
    QPdfDocument dokument;
    if (const auto fehler = dokument.load(pfad); fehler != QPdfDocument::Error::None) {
        e.fehler = u"PDF-Rasterung fehlgeschlagen: "_s + ladeFehlerText(fehler);
        return e;
    }
    if (dokument.pageCount() < 1) {
        e.fehler = u"PDF-Rasterung fehlgeschlagen: die PDF-Datei hat keine Seite"_s;
        return e;
    }
    const QSize groesse = pdfSeitenGroesse(dokument.pagePointSize(0));
    const QImage seite = groesse.isValid() ? dokument.render(0, groesse) : QImage();
    dokument.close();
    if (seite.isNull()) {
        e.fehler = u"PDF-Seite konnte nicht aufbereitet werden."_s;
        return e;
    }
    // pages without a background of their own come out transparent; a plan lies on paper
    QImage bild(seite.size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        maler.drawImage(0, 0, seite);
    }
    QBuffer aus(&e.png);
    aus.open(QIODevice::WriteOnly);
    if (!bild.save(&aus, "PNG") || e.png.isEmpty()) {
        e.png.clear();
        e.fehler = u"PDF-Seite konnte nicht aufbereitet werden."_s;
        return e;
    }
    e.groesse = bild.size();
    return e;
}

std::optional<QString> pdfSeitenMalen(const QByteArray &pdf,
                                      double dpi,
                                      const std::function<bool(int, const QImage &)> &maler)
{
    // a file loads at once; from a device Qt's reader may load later
    QTemporaryFile datei;
    if (!datei.open() || datei.write(pdf) != pdf.size() || !datei.flush())
        return u"PDF konnte nicht zwischengespeichert werden."_s;
    QPdfDocument dokument;
    if (const auto fehler = dokument.load(datei.fileName()); fehler != QPdfDocument::Error::None)
        return u"PDF konnte nicht gelesen werden: "_s + ladeFehlerText(fehler);
    for (int i = 0; i < dokument.pageCount(); ++i) {
        const QSizeF punkte = dokument.pagePointSize(i);
        const QSize groesse(std::max(1, int(std::lround(punkte.width() * dpi / 72.0))),
                            std::max(1, int(std::lround(punkte.height() * dpi / 72.0))));
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            p.drawImage(0, 0, dokument.render(i, groesse));
        }
        if (!maler(i, bild))
            break;
    }
    return std::nullopt;
}

} // namespace austausch
