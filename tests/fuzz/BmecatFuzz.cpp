// Feeds mutated catalogues to the BMEcat reader, for a sanitizer build:
//   bmecat_fuzz <executions> <seed file>...
// Every input must end in articles or in the reader's own German error, never in a crash or
// undefined behaviour; what is read keeps the reader's promises (every article with a number
// and a unit, prices finite and not negative, the pack size at least one).

#include "Mutation.h"
#include "kern/Fehler.h"
#include "logik/preislisten/Bmecat.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray mutiere(const QByteArray &d, QRandomGenerator &z)
{
    static const QList<QByteArray> stuecke {
        "<ARTICLE>",
        "</ARTICLE>",
        "<PRODUCT mode=\"new\">",
        "</PRODUCT>",
        "<ARTICLE mode=\"delete\">",
        "<SUPPLIER_AID>A1</SUPPLIER_AID>",
        "<SUPPLIER_PID>P1</SUPPLIER_PID>",
        "<PRICE_AMOUNT>12.50</PRICE_AMOUNT>",
        "<PRICE_AMOUNT>1e308</PRICE_AMOUNT>",
        "<PRICE_AMOUNT>-3</PRICE_AMOUNT>",
        "<LOWER_BOUND>100</LOWER_BOUND>",
        "<NO_CU_PER_OU>0</NO_CU_PER_OU>",
        "<NO_CU_PER_OU>1e999</NO_CU_PER_OU>",
        "<ORDER_UNIT>C62</ORDER_UNIT>",
        "<EAN>4001234567890</EAN>",
        "<INTERNATIONAL_PID type=\"gtin\">1</INTERNATIONAL_PID>",
        "<FVALUE>x</FVALUE>",
        "<FNAME>EF000001</FNAME>",
        "<![CDATA[x]]>",
        "&amp;",
        "&#0;",
        "<!DOCTYPE BMECAT SYSTEM \"bmecat_new_catalog.dtd\">",
        "<!DOCTYPE BMECAT [<!ENTITY a \"aaaa\">]>",
        "&a;",
        "\xc3",
        "\xff",
        " ",
        QByteArray(1, '\0')};
    return fuzz::mutiere(d, z, stuecke, 64, 256);
}

[[noreturn]] void fund(const char *was, const QByteArray &eingabe)
{
    std::fprintf(stderr, "bmecat: %s\n", was);
    QFile f(QStringLiteral("bmecat-fuzz-fund.xml"));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(eingabe);
        f.close();
    }
    std::abort();
}

void pruefe(const QByteArray &eingabe)
{
    const QDateTime zeit(QDate(2026, 1, 1), QTime(0, 0));
    bmecat::Ergebnis e;
    try {
        e = bmecat::lese(QStringLiteral("L1"), eingabe, zeit);
    } catch (const Fehler &f) {
        if (f.meldung().isEmpty())
            fund("Fehler ohne Meldung", eingabe);
        return;
    }
    for (const ArtikelModel &a : e.artikel) {
        if (a.einheit.isEmpty())
            fund("Artikel ohne Einheit", eingabe);
        if (!std::isfinite(a.listenpreisEur) || !std::isfinite(a.einkaufspreisEur)
            || a.listenpreisEur < 0 || a.einkaufspreisEur < 0)
            fund("Preis nicht endlich oder negativ", eingabe);
        if (a.verpackungseinheit < 1)
            fund("Verpackungseinheit unter eins", eingabe);
    }
    (void)e.anzahlMitEtim();
}

} // namespace

int main(int argc, char **argv)
{
    const qint64 laeufeSoll = argc > 1 ? std::atoll(argv[1]) : 100000;
    QList<QByteArray> pool;
    for (int i = 2; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (f.open(QIODevice::ReadOnly))
            pool << f.readAll().left(16 * 1024);
    }
    if (pool.isEmpty())
        pool << QByteArray("<BMECAT version=\"1.2\"><HEADER><SUPPLIER><SUPPLIER_NAME>S"
                           "</SUPPLIER_NAME></SUPPLIER></HEADER><T_NEW_CATALOG><ARTICLE>"
                           "<SUPPLIER_AID>A1</SUPPLIER_AID><ARTICLE_DETAILS><DESCRIPTION_SHORT>"
                           "K</DESCRIPTION_SHORT></ARTICLE_DETAILS><ARTICLE_ORDER_DETAILS>"
                           "<ORDER_UNIT>C62</ORDER_UNIT></ARTICLE_ORDER_DETAILS>"
                           "<ARTICLE_PRICE_DETAILS><ARTICLE_PRICE><PRICE_AMOUNT>1.5"
                           "</PRICE_AMOUNT></ARTICLE_PRICE></ARTICLE_PRICE_DETAILS></ARTICLE>"
                           "</T_NEW_CATALOG></BMECAT>");
    QRandomGenerator z(20270101);
    QElapsedTimer uhr;
    uhr.start();
    const qsizetype saaten = pool.size();
    for (qint64 lauf = 0; lauf < laeufeSoll; ++lauf) {
        const QByteArray eingabe = mutiere(pool[qsizetype(z.bounded(quint64(pool.size())))], z);
        pruefe(eingabe);
        if (z.bounded(64) == 0) {
            if (pool.size() < 256)
                pool << eingabe.left(16 * 1024);
            else
                pool[saaten + qsizetype(z.bounded(quint64(pool.size() - saaten)))] =
                    eingabe.left(16 * 1024);
        }
    }
    std::printf("bmecat_fuzz: %lld Eingaben in %lld s, kein Fund\n",
                static_cast<long long>(laeufeSoll),
                static_cast<long long>(uhr.elapsed() / 1000));
    return 0;
}
