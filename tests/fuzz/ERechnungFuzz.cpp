// Feeds mutated UBL and CII e-invoices to the e-invoice reader, for a sanitizer build:
//   erechnung_fuzz <seconds> <seed files…>
// Every input must end in a result, never in a crash or undefined behaviour (an amount out of
// the cent count's range among it); a failed read carries no values.

#include "Mutation.h"
#include "logik/erechnung/RechnungsXmlLeser.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray mutiere(const QByteArray &d, QRandomGenerator &z)
{
    static const QList<QByteArray> stuecke {"<",
                                            ">",
                                            "</",
                                            "/>",
                                            "&amp;",
                                            "&#0;",
                                            "<![CDATA[",
                                            "]]>",
                                            "\"",
                                            "<!DOCTYPE a>",
                                            "9",
                                            ".",
                                            "-",
                                            "e999",
                                            "NaN",
                                            "Infinity",
                                            "99999999999999999999",
                                            "20250231",
                                            "<ram:ID schemeID=\"VA\">",
                                            "<ram:ApplicableTradeTax>",
                                            "</ram:ApplicableTradeTax>",
                                            "<cac:TaxSubtotal>",
                                            "</cac:TaxSubtotal>",
                                            "\xff",
                                            "\xc3",
                                            "<Invoice>",
                                            "<rsm:CrossIndustryInvoice>"};
    return fuzz::mutiere(d, z, stuecke, 256, 1024).left(256 * 1024);
}

[[noreturn]] void fund(const char *was, const QByteArray &eingabe)
{
    std::fprintf(stderr, "erechnung: %s\n", was);
    QFile f(QStringLiteral("erechnung-fuzz-fund.xml"));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(eingabe);
        f.close();
    }
    std::abort();
}

} // namespace

int main(int argc, char **argv)
{
    const qint64 sekunden = argc > 1 ? std::atoll(argv[1]) : 60;
    QList<QByteArray> pool;
    for (int i = 2; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "erechnung_fuzz: %s nicht lesbar\n", argv[i]);
            return 2;
        }
        pool << f.readAll();
    }
    if (pool.isEmpty())
        pool << QByteArray("<Invoice><ID>1</ID></Invoice>");
    QRandomGenerator z(20261231);
    QElapsedTimer uhr;
    uhr.start();
    qint64 laeufe = 0;
    while (uhr.elapsed() < sekunden * 1000) {
        const QByteArray eingabe = mutiere(pool[qsizetype(z.bounded(quint64(pool.size())))], z);
        const erechnung::ImportErgebnis e = erechnung::ausXml(eingabe);
        if (!e.fehler.isEmpty()
            && (e.bruttoInCent != 0 || !e.steuerAufteilung.isEmpty() || e.format != u"unbekannt"))
            fund("Fehlschlag mit Werten", eingabe);
        // inputs still read are kept to grow from
        if (e.fehler.isEmpty() && pool.size() < 256)
            pool << eingabe;
        ++laeufe;
    }
    std::printf("erechnung_fuzz: %lld Eingaben in %lld s, kein Fund\n",
                static_cast<long long>(laeufe),
                static_cast<long long>(sekunden));
    return 0;
}
