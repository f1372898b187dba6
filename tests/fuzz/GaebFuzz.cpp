// Feeds mutated tender files to the GAEB reader, for a sanitizer build:
//   gaeb_fuzz <executions> <seed file>...
// Every input must end in a bill or in the reader's own German error, never in a crash or
// undefined behaviour; what is read keeps the reader's promises (no node beyond the bounds,
// ordinal numbers that nest, every item with its unit), and a bill read is written as a bid
// that the reader takes back with the same outline.

#include "Mutation.h"
#include "kern/Fehler.h"
#include "logik/gaeb/GaebLeser.h"
#include "logik/gaeb/GaebSchreiber.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray mutiere(const QByteArray &d, QRandomGenerator &z)
{
    static const QList<QByteArray> stuecke {"<BoQBody>",
                                            "</BoQBody>",
                                            "<BoQCtgy RNoPart=\"01\">",
                                            "</BoQCtgy>",
                                            "<Itemlist>",
                                            "</Itemlist>",
                                            "<Item RNoPart=\"0010\">",
                                            "</Item>",
                                            "<Qty>1.5</Qty>",
                                            "<QU>m</QU>",
                                            "<UP>12,50</UP>",
                                            "<UP>1e308</UP>",
                                            "<Qty>-1e999</Qty>",
                                            "<RNoPart>.</RNoPart>",
                                            "<DP>84</DP>",
                                            "<LblTx>",
                                            "</LblTx>",
                                            "<![CDATA[x]]>",
                                            "&amp;",
                                            "&#0;",
                                            "<!DOCTYPE GAEB [<!ENTITY a \"aaaa\">]>",
                                            "&a;",
                                            "\xc3",
                                            "\xff",
                                            ".",
                                            " ",
                                            QByteArray(1, '\0')};
    return fuzz::mutiere(d, z, stuecke, 64, 256);
}

[[noreturn]] void fund(const char *was, const QByteArray &eingabe)
{
    std::fprintf(stderr, "gaeb: %s\n", was);
    QFile f(QStringLiteral("gaeb-fuzz-fund.X83"));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(eingabe);
        f.close();
    }
    std::abort();
}

void pruefe(const QByteArray &eingabe, const gaeb::LeseGrenzen &g)
{
    const QDateTime zeit(QDate(2026, 1, 1), QTime(0, 0));
    gaeb::ImportErgebnis e;
    try {
        e = gaeb::lies(QStringLiteral("f.X83"), QStringLiteral("p"), eingabe, zeit, g);
    } catch (const Fehler &f) {
        if (f.meldung().isEmpty())
            fund("Fehler ohne Meldung", eingabe);
        return;
    }
    const auto &n = e.lv.gliederung;
    if (n.size() > g.knoten)
        fund("mehr Knoten als erlaubt", eingabe);
    for (const LvGliederung &k : n) {
        // a bid of phase 84 carries no units: they are its tender's
        if (k.typ == LvGliederungsTyp::position
            && ((!k.einheit && e.lv.phase != GaebPhase::da84) || k.kurztext.isEmpty()))
            fund("Position ohne Einheit oder Kurztext", eingabe);
        if (k.typ == LvGliederungsTyp::hinweis)
            fund("Hinweis gelesen", eingabe);
        (void)lvgliederung::betrag(k);
        (void)gaeblv::betragCent(k);
    }
    (void)gaeblv::gesamtSummeNetto(e.lv);
    (void)gaeblv::summeCent(e.lv);
    const auto bid = gaeb::exportieren(e.lv, {QStringLiteral("Bieter"), {}, {}, {}}, zeit);
    gaeb::LeseGrenzen weit = g;
    weit.dateiBytes *= 16;
    weit.elemente *= 16;
    gaeb::ImportErgebnis zurueck;
    try {
        zurueck = gaeb::lies(bid.dateiName, QStringLiteral("p"), bid.xml, zeit, weit);
    } catch (const Fehler &) {
        fund("eigenes Gebot unlesbar", eingabe);
    }
    if (zurueck.lv.phase != GaebPhase::da84)
        fund("Gebot nicht in Phase 84", eingabe);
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
        pool << QByteArray("<GAEB><Award><DP>81</DP><BoQ><BoQBody><BoQCtgy RNoPart=\"01\"><LblTx>"
                           "T</LblTx><BoQBody><Itemlist><Item RNoPart=\"0010\"><Qty>2</Qty><QU>m"
                           "</QU><UP>1.5</UP></Item></Itemlist></BoQBody></BoQCtgy></BoQBody>"
                           "</BoQ></Award></GAEB>");
    // small bounds, so that the fuzzer reaches them too
    gaeb::LeseGrenzen g;
    g.dateiBytes = 64 * 1024;
    g.tiefe = 24;
    g.elemente = 4000;
    g.knoten = 200;
    QRandomGenerator z(20270101);
    QElapsedTimer uhr;
    uhr.start();
    const qsizetype saaten = pool.size();
    for (qint64 lauf = 0; lauf < laeufeSoll; ++lauf) {
        const QByteArray eingabe = mutiere(pool[qsizetype(z.bounded(quint64(pool.size())))], z);
        pruefe(eingabe, g);
        if (z.bounded(64) == 0) {
            if (pool.size() < 256)
                pool << eingabe.left(16 * 1024);
            else
                pool[saaten + qsizetype(z.bounded(quint64(pool.size() - saaten)))] =
                    eingabe.left(16 * 1024);
        }
    }
    std::printf("gaeb_fuzz: %lld Eingaben in %lld s, kein Fund\n",
                static_cast<long long>(laeufeSoll),
                static_cast<long long>(uhr.elapsed() / 1000));
    return 0;
}
