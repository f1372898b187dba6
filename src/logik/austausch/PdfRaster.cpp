#include "logik/austausch/PdfRaster.h"

#include "kern/EnumText.h"
#include "logik/austausch/QtPdfModul.h"
#include "plattform/Modullader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStringView>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace austausch {

namespace {

QString ladeFehlerText(qtpdf::Ladefehler fehler)
{
    static constexpr std::array<QStringView, 5> texte {
        u"unbekannter Fehler",
        u"Datei nicht gefunden",
        u"keine gültige PDF-Datei",
        u"die PDF-Datei ist passwortgeschützt",
        u"unbekannter Fehler",
    };
    return enumText<qtpdf::Ladefehler::unbekannt>(texte, fehler);
}

// The reason a document did not open: the module's, or that there is no module.
QString pdfrasterGrund(const std::unique_ptr<qtpdf::Dokument> &dokument, qtpdf::Ladefehler fehler)
{
    return !dokument && !qtpdf::modul() ? qtpdf::fehltText() : ladeFehlerText(fehler);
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
    qtpdf::Ladefehler fehler = qtpdf::Ladefehler::keiner;
    auto dokument = qtpdf::oeffne(pfad, fehler);
    if (!dokument) {
        e.fehler = u"PDF-Rasterung fehlgeschlagen: "_s + pdfrasterGrund(dokument, fehler);
        return e;
    }
    if (dokument->seiten() < 1) {
        e.fehler = u"PDF-Rasterung fehlgeschlagen: die PDF-Datei hat keine Seite"_s;
        return e;
    }
    const QSize groesse = pdfSeitenGroesse(dokument->punkte(0));
    const QImage seite = groesse.isValid() ? dokument->male(0, groesse) : QImage();
    dokument.reset();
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
    qtpdf::Ladefehler fehler = qtpdf::Ladefehler::keiner;
    const auto dokument = qtpdf::oeffne(datei.fileName(), fehler);
    if (!dokument)
        return u"PDF konnte nicht gelesen werden: "_s + pdfrasterGrund(dokument, fehler);
    for (int i = 0; i < dokument->seiten(); ++i) {
        const QSizeF punkte = dokument->punkte(i);
        const QSize groesse(std::max(1, int(std::lround(punkte.width() * dpi / 72.0))),
                            std::max(1, int(std::lround(punkte.height() * dpi / 72.0))));
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            p.drawImage(0, 0, dokument->male(i, groesse));
        }
        if (!maler(i, bild))
            break;
    }
    return std::nullopt;
}

} // namespace austausch

QString qtpdf::modulPfad()
{
    return modullader::daneben(modulDatei);
}

const qtpdf::Modul *qtpdf::ladeModul(const QString &pfad)
{
    static constexpr modullader::Angabe angabe {
        u"PDF", u"PDF-Lesemodul", modulEintritt, modulVersion};
    return modullader::lade<Modul>(
        pfad, angabe, [](const Modul &m) { return m.oeffne != nullptr; });
}

const qtpdf::Modul *qtpdf::modul()
{
    // Documents are read in workers: the first one opens it.
    static const Modul *const geladen = ladeModul(modulPfad());
    return geladen;
}

std::unique_ptr<qtpdf::Dokument> qtpdf::oeffne(const QString &pfad, Ladefehler &fehler)
{
    const Modul *m = modul();
    if (!m) {
        fehler = Ladefehler::unbekannt;
        return nullptr;
    }
    return m->oeffne(pfad, fehler);
}

QString qtpdf::fehltText()
{
    return u"das Programmteil zum Lesen von PDF-Dateien (%1) fehlt oder passt nicht zu diesem "
           u"Programm"_s.arg(modulPfad());
}
