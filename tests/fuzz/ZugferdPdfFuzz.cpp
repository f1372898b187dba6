// Feeds mutated PDFs with an embedded invoice to the attachment scan, for a sanitizer build:
//   zugferd_pdf_fuzz <executions>
// Every input must end in an XML or in none, never in a crash or undefined behaviour; what is
// found is an e-invoice by the scan's own test and never beyond the inflation bound.

#include "Mutation.h"
#include "logik/erechnung/ZugferdPdf.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

const QByteArray zfCii = "<?xml version=\"1.0\"?><rsm:CrossIndustryInvoice xmlns:rsm=\"urn:un:"
                         "unece:uncefact:data:standard:CrossIndustryInvoice:100\"/>";

QByteArray zfStrom(const QByteArray &dict, const QByteArray &daten)
{
    return "2 0 obj\n<< /Type /EmbeddedFile " + dict + " >>\nstream\n" + daten
        + "\nendstream\nendobj\n";
}

QList<QByteArray> zfSaaten()
{
    const QByteArray gepackt = qCompress(zfCii).mid(4);
    const QByteArray kopf = "%PDF-1.7\n1 0 obj\n<< /Type /Catalog /Names << /EmbeddedFiles "
                            "<< /Names [(factur-x.xml) 3 0 R] >> >> >>\nendobj\n";
    return {kopf
                + zfStrom("/Length " + QByteArray::number(gepackt.size()) + " /Filter /FlateDecode",
                          gepackt)
                + "%%EOF\n",
            kopf + zfStrom("/Length 9 0 R /Filter /FlateDecode", gepackt) + "%%EOF\n",
            kopf + zfStrom("/Length " + QByteArray::number(zfCii.size()), zfCii) + "%%EOF\n"};
}

QByteArray mutiere(const QByteArray &d, QRandomGenerator &z)
{
    static const QList<QByteArray> stuecke {"stream\n",
                                            "stream\r\n",
                                            "endstream",
                                            "/Length ",
                                            "/Length 99999999999999999999",
                                            " 0 R",
                                            "/FlateDecode",
                                            "/EmbeddedFile",
                                            "x\x9c",
                                            "\r\n",
                                            "\n",
                                            " ",
                                            "9",
                                            "<",
                                            "CrossIndustryInvoice",
                                            "\xEF\xBB\xBF",
                                            "\xff",
                                            QByteArray(1, '\0')};
    return fuzz::mutiere(d, z, stuecke, 64, 256).left(64 * 1024);
}

[[noreturn]] void fund(const char *was, const QByteArray &eingabe)
{
    std::fprintf(stderr, "zugferd-pdf: %s\n", was);
    QFile f(QStringLiteral("zugferd-pdf-fuzz-fund.pdf"));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(eingabe);
        f.close();
    }
    std::abort();
}

} // namespace

int main(int argc, char **argv)
{
    const qint64 laeufeSoll = argc > 1 ? std::atoll(argv[1]) : 100000;
    QList<QByteArray> pool = zfSaaten();
    QRandomGenerator z(20261231);
    QElapsedTimer uhr;
    uhr.start();
    for (qint64 lauf = 0; lauf < laeufeSoll; ++lauf) {
        const QByteArray eingabe = mutiere(pool[qsizetype(z.bounded(quint64(pool.size())))], z);
        (void)erechnung::koenntZugferdSein(eingabe);
        const auto xml = erechnung::extrahiere(eingabe);
        if (xml && !erechnung::istXRechnungXml(QString::fromUtf8(*xml)))
            fund("gefunden, aber keine E-Rechnung", eingabe);
        if (xml && xml->size() > erechnung::hoechsteAnhangGroesse)
            fund("über der Grenze entpackt", eingabe);
        // inputs still found are kept to grow from
        if (xml && pool.size() < 256)
            pool << eingabe;
    }
    std::printf("zugferd_pdf_fuzz: %lld Eingaben in %lld ms, kein Fund\n",
                static_cast<long long>(laeufeSoll),
                static_cast<long long>(uhr.elapsed()));
    return 0;
}
