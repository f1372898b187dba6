// Feeds mutated quote texts to the quote-PDF reader's text analysis, for a sanitizer build:
//   angebot_fuzz <seconds>
// Every input must end in a result, never in a crash or undefined behaviour; an amount found is
// never negative and never NaN.

#include "Mutation.h"
#include "logik/scan/PdfAnalyse.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const QList<QByteArray> &saaten()
{
    static const QList<QByteArray> s {
        "Elektro Nord GmbH\nAngebot Nr. 4711\nDatum: 05.03.2026\nNetto 1.050,42 €\n"
        "Gesamtbetrag brutto 1.250,00 €",
        "Angebotsnummer: A-26/17\nSumme 1.250 EUR\nKundennr.: K-12\nAnsprechpartnerin: A. B.",
        "Leistung 3 Stück\nPosition 1 12,50 €\nPosition 2 980,00 €\nBetreff: Leuchten",
        "Summe 92.233.720.368.547.758,08 €\nEndbetrag 99999999999999999999,99 EUR",
    };
    return s;
}

QByteArray mutiere(const QByteArray &d, QRandomGenerator &z)
{
    static const QList<QByteArray> stuecke {
        "0",   "9",        ",",    ".",        ".000",          "€",
        "EUR", "\n",       " ",    "Summe ",   "Gesamtbetrag:", "\xe2\x88\x92",
        "-",   "99999999", ",99",  "1e400",    "31.",           "12.2026",
        "nr.", "GmbH",     "\xff", "Betreff:", "000.000",       "\t"};
    return fuzz::mutiere(d, z, stuecke, 32, 64).left(64 * 1024);
}

[[noreturn]] void fund(const char *was, const QByteArray &eingabe)
{
    std::fprintf(stderr, "angebot: %s\n", was);
    QFile f(QStringLiteral("angebot-fuzz-fund.txt"));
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
    QRandomGenerator z(20261231);
    QList<QByteArray> pool = saaten();
    QElapsedTimer uhr;
    uhr.start();
    qint64 laeufe = 0;
    while (uhr.elapsed() < sekunden * 1000) {
        QByteArray eingabe = mutiere(pool[qsizetype(z.bounded(quint64(pool.size())))], z);
        const PdfAnalyseErgebnis e = scan::parseText(QString::fromUtf8(eingabe));
        if (e.wert && (std::isnan(*e.wert) || *e.wert < 0))
            fund("negativer Betrag", eingabe);
        // inputs that found an amount are kept to grow from
        if (e.wert && pool.size() < 512)
            pool << eingabe;
        ++laeufe;
    }
    std::printf("angebot_fuzz: %lld Eingaben in %lld s, kein Fund\n",
                static_cast<long long>(laeufe),
                static_cast<long long>(sekunden));
    return 0;
}
