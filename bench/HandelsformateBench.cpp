#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "logik/datanorm/DatanormAutoLookup.h"
#include "logik/datanorm/DatanormWriter.h"
#include "logik/gaeb/GaebLeser.h"
#include "logik/gaeb/GaebSchreiber.h"
#include "logik/preislisten/Bmecat.h"
#include "logik/reklamation/ReklamationPdf.h"
#include "models/belege/ReklamationModel.h"
#include "plattform/Datenbank.h"
#include "plattform/SystemUhr.h"
#include "plattform/cloud/heim/CloudHeim.h"
#include "provider/bereich/BereichsCodec.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/bereich/BereichsTabelle.h"
#include "provider/datanorm/DatanormKatalog.h"
#include "provider/reklamationen/ReklamationDefinition.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <memory>
#include <utility>

// The trade formats and complaints at the sizes a large wholesaler or a busy office brings:
// each with the process's CPU time, the UI thread's longest stall where a worker runs, and the
// peak memory over what the process held before.
namespace bench_handelsformate {
QV_BENCH_DATEI(bench_handelsformate)

using namespace Qt::StringLiterals;

namespace {

const QDateTime hfZeit(QDate(2026, 3, 2), QTime(9, 0));

struct Messung
{
    benchmessung::UiStockung stockung;
    qint64 cpu = benchmessung::cpuNs();
    double vorher = 0;

    Messung()
    {
        benchmessung::spitzeZuruecksetzen();
        vorher = benchmessung::speicherMb("VmRSS");
    }

    void melde(benchmark::State &state) const
    {
        state.counters["cpu_ms"] = double(benchmessung::cpuNs() - cpu) / 1e6;
        state.counters["ui_max_ms"] = stockung.laengsteMs();
        state.counters["spitze_mb"] = benchmessung::speicherMb("VmHWM") - vorher;
    }
};

// A worker's result with the event loop turning, as the page waits for it.
template <typename F> auto imArbeiter(F f)
{
    return benchmessung::warte(QtConcurrent::run(std::move(f)));
}

// 500,000 articles as the supplier page hands them to the export, with a text each.
void BM_DatanormSchreiben500k(benchmark::State &state)
{
    QList<DatanormExportArtikel> liste;
    liste.reserve(500000);
    for (int i = 0; i < 500000; ++i) {
        DatanormExportArtikel a;
        a.artikelnummer = QString::number(1000000 + i);
        a.bezeichnung =
            u"Mantelleitung NYM-J %1x1,5 mm² grau, Ring 100 m Typ %2"_s.arg(i % 7 + 1).arg(i % 977);
        a.beschreibung =
            u"Für feste Verlegung über, auf, im und unter Putz\nRing %1 m"_s.arg(i % 50);
        a.ean = u"40%1"_s.arg(qint64(i) * 7919 % 100000000000LL, 11, 10, QChar(u'0'));
        a.hbnNummer = u"H-%1"_s.arg(i);
        a.einheit = u"ST"_s;
        a.verpackungseinheit = i % 3 ? 1 : 100;
        a.einkaufspreisEur = 0.5 + (i % 9000) / 100.0;
        a.rabattGruppe = u"R%1"_s.arg(i % 40);
        a.warenGruppe = u"G%1"_s.arg(i % 120);
        liste << a;
    }
    for (auto _ : state) {
        const Messung m;
        const auto e = imArbeiter([&liste] {
            const auto e = datanorm::exportieren(liste, u"4012345000009"_s, u"Nord"_s, hfZeit);
            return std::make_pair(e.anzahl, e.inhalt.toUtf8().size());
        });
        m.melde(state);
        state.counters["artikel"] = double(e.first);
        state.counters["datei_mb"] = double(e.second) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_DatanormSchreiben500k)->Unit(benchmark::kMillisecond)->Iterations(1);

// 300 quote lines that carry only the source's article number, linked through a catalogue of
// 200,000 imported articles, one search each, in a worker.
void BM_AngebotszeilenAbgleich(benchmark::State &state)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(u"d.001"_s);
    {
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly))
            state.SkipWithError("Datei nicht geschrieben");
        f.write("V 050326Nord\r\n");
        for (int i = 0; i < 200000; ++i) {
            const QByteArray n = QByteArray::number(2000000 + i);
            f.write("A;N;" + n + ";00;Leuchte " + QByteArray::number(i % 977) + ";Typ "
                    + QByteArray::number(i % 31) + ";1;0;ST;" + QByteArray::number(100 + i % 9000)
                    + ";R1;G1;;\r\n");
        }
    }
    DatanormKatalog katalog(ordner.filePath(u"g.db"_s), [] { return QStringList {u"z1"_s}; });
    (void)benchmessung::warte(
        katalog.importiereDateien({datei}, u"z1"_s, std::make_shared<std::atomic_bool>(false)));
    QList<AngebotPosition> zeilen;
    for (int i = 0; i < 300; ++i) {
        AngebotPosition p;
        p.id = u"P%1"_s.arg(i);
        p.quellArtikelnummer = QString::number(2000000 + i * 613);
        zeilen << p;
    }
    std::atomic<qsizetype> gemeldet = 0;
    const datanormlookup::Dienste dienste {
        [&katalog](const QString &text, int limit) {
            return katalog.sucheArtikel(text, limit).result();
        },
        [](const DatanormArtikelZeile &z) {
            return datanormlookup::EigenerArtikel {u"A"_s + z.artikelNummer, 100, u"L1"_s};
        },
        [&gemeldet](qsizetype fertig, qsizetype) { gemeldet = fertig; }};
    for (auto _ : state) {
        const Messung m;
        const auto neu = imArbeiter([&] { return datanormlookup::verknuepfe(zeilen, 1, dienste); });
        m.melde(state);
        state.counters["verknuepft"] = double(std::count_if(
            neu.begin(), neu.end(), [](const AngebotPosition &p) { return p.appArtikelId; }));
        state.counters["fortschritt"] = double(gemeldet.load());
    }
}
BENCHMARK(BM_AngebotszeilenAbgleich)->Unit(benchmark::kMillisecond)->Iterations(1);

// A BMEcat 2005 catalogue of about 100 MB with ETIM features, read in a worker.
void BM_Bmecat100MB(benchmark::State &state)
{
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<BMECAT version=\"2005\" xmlns=\"http://www.bmecat.org/bmecat/2005\"><HEADER>"
        "<CATALOG><CATALOG_NAME>Leuchten</CATALOG_NAME></CATALOG><SUPPLIER>"
        "<SUPPLIER_NAME>Lichtwerk</SUPPLIER_NAME></SUPPLIER></HEADER><T_NEW_CATALOG>\n";
    xml.reserve(105 * 1024 * 1024);
    for (int i = 0; xml.size() < 100 * 1024 * 1024; ++i) {
        const QByteArray n = QByteArray::number(i);
        xml += "<PRODUCT><SUPPLIER_PID>L-" + n
            + "</SUPPLIER_PID><PRODUCT_DETAILS><DESCRIPTION_SHORT>LED-Panel 60x60 " + n
            + "</DESCRIPTION_SHORT><DESCRIPTION_LONG>Einlegeleuchte für Rasterdecken, UGR &lt; 19,"
              " 4000 K</DESCRIPTION_LONG><INTERNATIONAL_PID type=\"gtin\">4012345"
            + n.rightJustified(6, '0')
            + "</INTERNATIONAL_PID><MANUFACTURER_NAME>Lichtwerk</MANUFACTURER_NAME>"
              "<MANUFACTURER_PID>P"
            + n
            + "</MANUFACTURER_PID></PRODUCT_DETAILS><PRODUCT_FEATURES>"
              "<REFERENCE_FEATURE_SYSTEM_NAME>ETIM-8.0</REFERENCE_FEATURE_SYSTEM_NAME>"
              "<REFERENCE_FEATURE_GROUP_ID>EC001744</REFERENCE_FEATURE_GROUP_ID>"
              "<FEATURE><FNAME>EF001822</FNAME><FVALUE>3400</FVALUE></FEATURE>"
              "<FEATURE><FNAME>EF000046</FNAME><FVALUE>IP44</FVALUE></FEATURE>"
              "</PRODUCT_FEATURES><PRODUCT_ORDER_DETAILS><ORDER_UNIT>C62</ORDER_UNIT>"
              "<NO_CU_PER_OU>1</NO_CU_PER_OU></PRODUCT_ORDER_DETAILS><PRODUCT_PRICE_DETAILS>"
              "<PRODUCT_PRICE price_type=\"net_list\"><PRICE_AMOUNT>"
            + QByteArray::number(20 + i % 300) + ".50</PRICE_AMOUNT></PRODUCT_PRICE>"
            + "</PRODUCT_PRICE_DETAILS></PRODUCT>\n";
    }
    xml += "</T_NEW_CATALOG></BMECAT>\n";
    for (auto _ : state) {
        const Messung m;
        const auto anzahl =
            imArbeiter([&xml] { return bmecat::lese(u"l1"_s, xml, hfZeit).artikel.size(); });
        m.melde(state);
        state.counters["artikel"] = double(anzahl);
        state.counters["datei_mb"] = double(xml.size()) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_Bmecat100MB)->Unit(benchmark::kMillisecond)->Iterations(1);

// A tender of 10,000 items in 100 sections: read, then priced and written back as the bid.
void BM_GaebLv10000(benchmark::State &state)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><GAEB "
                     "xmlns=\"http://www.gaeb.de/GAEB_DA_XML/DA83/3.3\"><PrjInfo><NamePrj>Klinik"
                     "</NamePrj></PrjInfo><Award><DP>83</DP><BoQ><BoQBody>\n";
    for (int t = 0; t < 100; ++t) {
        xml += "<BoQCtgy RNoPart=\"" + QByteArray::number(t + 1).rightJustified(2, '0')
            + "\"><LblTx><p><span>Abschnitt " + QByteArray::number(t)
            + "</span></p></LblTx><BoQBody><Itemlist>\n";
        for (int i = 0; i < 100; ++i)
            xml += "<Item RNoPart=\"" + QByteArray::number((i + 1) * 10).rightJustified(4, '0')
                + "\"><Qty>" + QByteArray::number(1 + i % 40) + ".000</Qty><QU>Stk</QU>"
                + "<Description><CompleteText><DetailTxt><Text><p><span>LED-Pendelleuchte "
                  "direkt/indirekt, 4000 K, UGR &lt; 19, DALI</span></p></Text></DetailTxt>"
                  "<OutlineText><OutlTxt><TextOutlTxt><p><span>Pendelleuchte "
                + QByteArray::number(i)
                + "</span></p></TextOutlTxt></OutlTxt></OutlineText></CompleteText>"
                  "</Description></Item>\n";
        xml += "</Itemlist></BoQBody></BoQCtgy>\n";
    }
    xml += "</BoQBody></BoQ></Award></GAEB>\n";
    for (auto _ : state) {
        const Messung m;
        const auto [positionen, bytes] = imArbeiter([&xml] {
            auto lv = gaeb::lies(u"lv.x83"_s, u"p1"_s, xml, hfZeit).lv;
            for (auto &n : lv.gliederung)
                if (n.typ == LvGliederungsTyp::position)
                    n.einheitsPreis = 12.5;
            const auto bid = gaeb::exportieren(lv, {u"Elektro Meier"_s, {}, {}, {}}, hfZeit);
            return std::make_pair(lv.gliederung.size(), bid.xml.size());
        });
        m.melde(state);
        state.counters["knoten"] = double(positionen);
        state.counters["gebot_mb"] = double(bytes) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_GaebLv10000)->Unit(benchmark::kMillisecond)->Iterations(1);

ReklamationModel rekBeispiel(int i, int zeilen)
{
    ReklamationModel r;
    r.id = u"RK%1"_s.arg(i);
    r.nummer = u"REK-2026-%1"_s.arg(qint64(i + 1), 7, 10, QChar(u'0'));
    r.erstelltAm = hfZeit.addSecs(-i * 600);
    r.geaendertAm = r.erstelltAm;
    r.eigentuemerId = u"U1"_s;
    r.bezugAuftragsnummer = u"AU-2026-%1"_s.arg(i);
    r.kundennummer = u"K%1"_s.arg(i % 300);
    for (int z = 0; z < zeilen; ++z) {
        ReklamationPosition p = ReklamationPosition::neu(u"LED-Panel 60x60 Typ %1"_s.arg(z));
        p.positionsNummer = 10 * (z + 1);
        p.beschreibung = u"Flackert nach zehn Minuten Betrieb, Treiber vermutlich defekt"_s;
        p.menge = 1 + z % 4;
        p.vkProEinheitInCent = 8900 + z;
        p.grund = z % 2 ? ReklamationGrund::mangel : ReklamationGrund::transportSchaden;
        r.positionen << p;
    }
    return r;
}

// 2,000 complaints of 10 lines each, read by the list's store as the app opens it.
void BM_ReklamationenLaden(benchmark::State &state)
{
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(reklamation::definition().dateiName);
    {
        auto db = Datenbank::oeffne(pfad, reklamation::definition().bereich.schema);
        const BereichsCodec<ReklamationModel> codec(
            reklamation::definition().bereich.tabelle.spaltenNamen());
        QList<QVariantList> zeilen;
        for (int i = 0; i < 2000; ++i)
            zeilen << codec.zeile(rekBeispiel(i, 10));
        db->stapel(bereich::upsertSql(reklamation::definition().bereich.tabelle), zeilen);
    }
    SystemUhr uhr;
    QTemporaryDir heimOrdner;
    CloudHeim heim({heimOrdner.filePath(u"heim"_s), 1000, 500}, uhr, nullptr);
    benchmessung::warte(heim.starte());
    for (auto _ : state) {
        auto db = Datenbank::oeffne(pfad, reklamation::definition().bereich.schema);
        BereichsStore<ReklamationModel> store(reklamation::definition().bereich,
                                              {*db, heim.dokumente(), uhr, [] {
                                                   return BereichsNutzer {u"U1"_s, {}, {}};
                                               }});
        const Messung m;
        benchmessung::warte(store.ladeNachGroesse());
        while (store.laedt())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m.melde(state);
        if (store.liste().size() != 2000)
            state.SkipWithError("nicht alle Reklamationen gelesen");
    }
}
BENCHMARK(BM_ReklamationenLaden)->Unit(benchmark::kMillisecond);

// The complaint letter of 300 lines, laid out and written with embedded fonts in a worker.
void BM_ReklamationPdf300(benchmark::State &state)
{
    const ReklamationModel r = rekBeispiel(1, 300);
    for (auto _ : state) {
        const Messung m;
        const auto bytes = imArbeiter([&r] {
            const auto pdf = pdf::reklamationPdf(r, pdf::Absender {});
            return pdf.ok() ? pdf.wert->size() : qsizetype(-1);
        });
        m.melde(state);
        if (bytes < 0)
            state.SkipWithError("PDF nicht erstellt");
    }
}
BENCHMARK(BM_ReklamationPdf300)->Unit(benchmark::kMillisecond);

} // namespace

int haupt(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_handelsformate
