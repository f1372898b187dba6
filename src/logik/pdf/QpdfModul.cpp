#include "logik/pdf/QpdfModul.h"

#include "logik/pdf/KanonischSchreiben.h"

#include <QCryptographicHash>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <exception>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace pdf {

namespace {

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

qpdf::Ausgang nachbearbeiteSicher(const QByteArray &roh, const PdfAngaben &angaben)
{
    try {
        return {nachbearbeite(roh, angaben), std::nullopt};
    } catch (const std::exception &fehler) {
        return {{}, QString::fromUtf8(fehler.what())};
    }
}

qpdf::Ausgang einschieben(const QByteArray &haupt, const QByteArray &einschub, int vorSeite)
{
    try {
        QPDF ziel;
        ziel.setSuppressWarnings(true);
        ziel.processMemoryFile("haupt.pdf", haupt.constData(), size_t(haupt.size()));
        QPDF quelle;
        quelle.setSuppressWarnings(true);
        quelle.processMemoryFile("anhang.pdf", einschub.constData(), size_t(einschub.size()));
        QPDFPageDocumentHelper seiten(ziel);
        const std::vector<QPDFPageObjectHelper> vorhanden = seiten.getAllPages();
        const bool mittendrin = vorSeite >= 0 && size_t(vorSeite) < vorhanden.size();
        for (QPDFPageObjectHelper &seite : QPDFPageDocumentHelper(quelle).getAllPages()) {
            if (mittendrin)
                seiten.addPageAt(seite, true, vorhanden[size_t(vorSeite)]);
            else
                seiten.addPage(seite, false);
        }
        return {schreibeKanonisch(ziel, haupt.size() + einschub.size()), std::nullopt};
    } catch (const std::exception &fehler) {
        return {{}, QString::fromUtf8(fehler.what())};
    }
}

} // namespace

} // namespace pdf

// The module's one export.
extern "C" Q_DECL_EXPORT const pdf::qpdf::Modul *quorvane_qpdfmodul()
{
    static const pdf::qpdf::Modul modul {
        pdf::qpdf::modulVersion, &pdf::nachbearbeiteSicher, &pdf::einschieben};
    return &modul;
}
