#include "logik/pdf/Ausgabe.h"

#include "logik/pdf/KanonischSchreiben.h"
#include "logik/pdf/QPainterMaler.h"
#include "logik/pdf/Seiten.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QPainter>
#include <QPdfWriter>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <exception>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

QSizeF papierPt(const GesetztesDokument &dokument)
{
    return dokument.gedreht ? dokument.groessePt.transposed() : dokument.groessePt;
}

// A turned sheet's top edge runs down the paper's right edge, as a landscape page bound into a
// portrait file is read after turning it clockwise.
void aufsPapier(QPainter &maler, const GesetztesDokument &dokument)
{
    if (!dokument.gedreht)
        return;
    maler.translate(papierPt(dokument).width(), 0);
    maler.rotate(90);
}

QByteArray malePdf(const GesetztesDokument &dokument, const PdfAngaben &angaben)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter schreiber(&puffer);
    schreiber.setResolution(72);
    const QSizeF papier = papierPt(dokument);
    schreiber.setPageSize(QPageSize(papier, QPageSize::Point));
    schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
    schreiber.setTitle(angaben.titel);
    schreiber.setCreator(u"Quorvane"_s);
    QPainter maler;
    if (!maler.begin(&schreiber))
        return {};
    const auto drehe = [&] {
        maler.resetTransform();
        aufsPapier(maler, dokument);
    };
    drehe();
    QPainterMaler pinsel(maler, [&] {
        schreiber.newPage();
        drehe();
    });
    male(dokument, pinsel);
    maler.end();
    return daten;
}

std::string pdfDatum(const QDateTime &zeit)
{
    return zeit.toUTC().toString(u"'D:'yyyyMMddHHmmss'Z'"_s).toStdString();
}

std::string pdfText(const QString &text)
{
    return text.toStdString();
}

// Qt names each font subset after the order in which it happened to write the fonts, which
// follows a hash seeded anew in every process. A tag made from the subset's own bytes gives the
// same name every time.
std::string subsetMarke(QPDFObjectHandle schrift)
{
    const std::shared_ptr<Buffer> daten = schrift.getRawStreamData();
    const QByteArray pruef =
        QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char *>(daten->getBuffer()),
                                                qsizetype(daten->getSize())),
                                 QCryptographicHash::Sha256);
    std::string marke;
    for (int i = 0; i < 6; ++i)
        marke += char('A' + quint8(pruef[i]) % 26);
    return marke;
}

std::string ohneMarke(const std::string &name)
{
    const auto plus = name.find('+');
    return plus == 6 ? name.substr(plus + 1) : name;
}

void benenneSubsets(QPDF &pdf)
{
    for (QPDFObjectHandle schrift : pdf.getAllObjects()) {
        if (!schrift.isDictionary() || !schrift.getKey("/Type").isNameAndEquals("/Font")
            || !schrift.getKey("/Subtype").isNameAndEquals("/Type0"))
            continue;
        QPDFObjectHandle nachfahren = schrift.getKey("/DescendantFonts");
        if (!nachfahren.isArray() || nachfahren.getArrayNItems() != 1)
            continue;
        QPDFObjectHandle cid = nachfahren.getArrayItem(0);
        QPDFObjectHandle beschreibung = cid.getKey("/FontDescriptor");
        QPDFObjectHandle datei = beschreibung.isDictionary() ? beschreibung.getKey("/FontFile2")
                                                             : QPDFObjectHandle::newNull();
        if (!datei.isStream() || !beschreibung.getKey("/FontName").isName())
            continue;
        const std::string name = "/" + subsetMarke(datei) + "+"
            + ohneMarke(beschreibung.getKey("/FontName").getName().substr(1));
        beschreibung.replaceKey("/FontName", QPDFObjectHandle::newName(name));
        cid.replaceKey("/BaseFont", QPDFObjectHandle::newName(name));
        schrift.replaceKey("/BaseFont", QPDFObjectHandle::newName(name));
    }
}

// Sets the creation date and identifier the caller gave and writes the file in a canonical
// object order, so the bytes depend on the content alone.
QByteArray nachbearbeite(const QByteArray &roh, const PdfAngaben &angaben)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("dokument.pdf", roh.constData(), size_t(roh.size()));

    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    const QDateTime zeit =
        angaben.erstelltAm.isValid() ? angaben.erstelltAm : QDateTime::currentDateTimeUtc();
    info.replaceKey("/CreationDate", QPDFObjectHandle::newString(pdfDatum(zeit)));
    info.replaceKey("/ModDate", QPDFObjectHandle::newString(pdfDatum(zeit)));
    if (!angaben.autor.isEmpty())
        info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(pdfText(angaben.autor)));
    if (!angaben.titel.isEmpty())
        info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(pdfText(angaben.titel)));
    benenneSubsets(pdf);

    const QUuid id = angaben.dokumentId.isNull() ? QUuid::createUuid() : angaben.dokumentId;
    const QByteArray idBytes = id.toRfc4122();
    const std::string idText(idBytes.constData(), size_t(idBytes.size()));
    // The writer keeps the first element as the permanent identifier and derives the second
    // from the content.
    trailer.replaceKey(
        "/ID",
        QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle> {
            QPDFObjectHandle::newString(idText), QPDFObjectHandle::newString(idText)}));

    return schreibeKanonisch(pdf, roh.size());
}

} // namespace

Ergebnis<QByteArray> alsPdf(const GesetztesDokument &dokument, const PdfAngaben &angaben)
{
    const QByteArray roh = malePdf(dokument, angaben);
    if (roh.isEmpty())
        return Ergebnis<QByteArray>::fehlgeschlagen(u"PDF konnte nicht erzeugt werden."_s);
    try {
        Ergebnis<QByteArray> ergebnis;
        ergebnis.wert = nachbearbeite(roh, angaben);
        return ergebnis;
    } catch (const std::exception &fehler) {
        return Ergebnis<QByteArray>::fehlgeschlagen(u"PDF konnte nicht nachbearbeitet werden: "_s
                                                    + QString::fromUtf8(fehler.what()));
    }
}

QImage alsBild(const GesetztesDokument &dokument, int seite, qreal dpi)
{
    if (seite < 0 || seite >= dokument.seiten.size())
        return {};
    const qreal faktor = dpi / 72;
    // the page as the PDF holds it: a turned sheet on paper of the transposed size
    QImage bild((papierPt(dokument) * faktor).toSize(), QImage::Format_RGB32);
    const int punkteProMeter = qRound(dpi / 0.0254);
    bild.setDotsPerMeterX(punkteProMeter);
    bild.setDotsPerMeterY(punkteProMeter);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                         | QPainter::SmoothPixmapTransform);
    maler.scale(faktor, faktor);
    aufsPapier(maler, dokument);
    QPainterMaler pinsel(maler, {});
    GesetztesDokument eineSeite;
    eineSeite.groessePt = dokument.groessePt;
    eineSeite.gedreht = dokument.gedreht;
    eineSeite.seiten.append(dokument.seiten[seite]);
    male(eineSeite, pinsel);
    return bild;
}

} // namespace pdf
