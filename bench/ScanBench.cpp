// A supplier's quote of 50 pages read offline, as the scan page reads it: in a worker while the
// UI thread keeps turning (goal < 1 s, the UI never blocked for more than 50 ms).
// ci build, 11 shared cores, 5 runs: 133 ms, longest stall of the UI thread 6 ms.

#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "logik/scan/PdfAnalyse.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <benchmark/benchmark.h>

namespace bench_scan {
QV_BENCH_DATEI(bench_scan)

using namespace Qt::StringLiterals;

namespace {

// 50 pages of 40 position lines each; the header facts on the first page, the total on the last.
QString angebot50Seiten(const QTemporaryDir &ordner)
{
    const QString pfad = ordner.filePath(u"angebot50.pdf"_s);
    QPdfWriter schreiber(pfad);
    schreiber.setPageSize(QPageSize(QPageSize::A4));
    QPainter maler(&schreiber);
    maler.setFont(QFont(u"DejaVu Sans"_s, 8));
    for (int seite = 0; seite < 50; ++seite) {
        if (seite > 0)
            schreiber.newPage();
        int y = 300;
        if (seite == 0)
            for (const QString &z : {u"Elektro Nord GmbH"_s,
                                     u"Empfänger: Bau Berger GmbH"_s,
                                     u"Kundennummer: K-2026-0042"_s,
                                     u"Betreff: Neubau Halle 3"_s,
                                     u"Datum: 05.03.2026"_s}) {
                maler.drawText(300, y, z);
                y += 220;
            }
        for (int i = 0; i < 40; ++i) {
            maler.drawText(300,
                           y,
                           u"Pos. %1.%2  LED-Panel 600 × 600, 36 W, 4000 K   12 Stk   1.%3,50 €"_s
                               .arg(seite + 1)
                               .arg(i + 1)
                               .arg(100 + i));
            y += 220;
        }
        if (seite == 49)
            maler.drawText(300, y, u"Gesamtbetrag: 123.456,78 €"_s);
    }
    return pfad;
}

void BM_Angebot50SeitenImHintergrund(benchmark::State &state)
{
    QTemporaryDir ordner;
    const QString pfad = angebot50Seiten(ordner);
    for (auto _ : state) {
        const qint64 cpu = benchmessung::cpuNs();
        benchmessung::UiStockung stockung;
        const auto ergebnis =
            benchmessung::warte(QtConcurrent::run([pfad] { return scan::analysiere(pfad); }));
        state.counters["cpu_ms"] = double(benchmessung::cpuNs() - cpu) / 1e6;
        state.counters["ui_luecke_ms"] = stockung.laengsteMs();
        const auto *e = std::get_if<PdfAnalyseErgebnis>(&ergebnis);
        if (!e || !e->wert || *e->wert != 123456.78) {
            state.SkipWithError("Angebot nicht gelesen");
            return;
        }
    }
    state.counters["speicher_mb"] = benchmessung::speicherMb("VmHWM");
}
BENCHMARK(BM_Angebot50SeitenImHintergrund)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

} // namespace

int haupt(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_scan
