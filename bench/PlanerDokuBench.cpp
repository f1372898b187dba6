// The planner documentation's sync after sign-in, through `AppKontext` and its embedded cloud:
// the program started again on a computer whose user keeps 500 own entries, all of them in the
// cloud as they are here. The sync pulls the own entries and must upload none of them again:
// goal 0 cloud writes and 0 commits to the documentation's file. Beside the wall time: the
// process's CPU time and the UI thread's longest stall.
// Run: build/<preset>/bench/bench_planerdoku
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "SchreibZaehlung.h"
#include "models/planerdoku/PlanerDoku.h"
#include "plattform/Pfade.h"
#include "plattform/SystemUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/planerdoku/PlanerDokuBereich.h"
#include "provider/planerdoku/PlanerDokuStore.h"
#include "provider/planerdoku/PlanerDokuSync.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace bench_planerdoku {
QV_BENCH_DATEI(bench_planerdoku)

using namespace Qt::StringLiterals;

namespace {

const QString adresse = u"planer@licht.de"_s;
const QString kennwort = u"geheim123"_s;

void ruhe(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void warteBis(const std::function<bool()> &fertig)
{
    QElapsedTimer t;
    t.start();
    while (!fertig() && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct DokuWelt
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;

    std::unique_ptr<AppKontext> starte()
    {
        auto k = std::make_unique<AppKontext>(AppKontextOptionen::unter(
            tmp.filePath(u"rechner"_s), std::make_unique<SystemUhr>(), tmp.filePath(u"heim"_s)));
        bool bereit = false;
        k->starteCloud([&] { bereit = true; });
        warteBis([&] { return bereit; });
        return k;
    }

    DokuWelt()
    {
        {
            auto erster = starte();
            (void)benchmessung::warte(erster->anmeldung().registrieren(adresse, kennwort));
            ruhe(300);
            PlanerDokuStore &store = erster->planerDoku();
            // each save is uploaded as the user makes it
            for (int i = 0; i < 500; ++i) {
                PlanerDokuModel d;
                d.id = u"doku-%1"_s.arg(i);
                d.projektId = u"projekt-%1"_s.arg(i % 25);
                d.bezeichnung = u"Begehung Raum %1"_s.arg(i);
                d.beschreibung = u"Deckenhöhe, Bestandsleuchten und Schalterpositionen"_s;
                (void)store.speichern(d);
            }
            (void)benchmessung::warte(erster->planerDokuBereich().sync().nachAnmeldungSyncen({}));
            ruhe(1000);
        }
        kontext = starte();
        (void)benchmessung::warte(kontext->anmeldung().anmelden(adresse, kennwort));
        // what the sign-in itself started
        ruhe(2000);
    }
};

DokuWelt &welt()
{
    static DokuWelt w;
    return w;
}

void BM_PlanerDokuAnmeldeSync500Unveraendert(benchmark::State &state)
{
    DokuWelt &w = welt();
    if (w.kontext->planerDoku().alle().size() < 500) {
        state.SkipWithError("die 500 Einträge fehlen");
        return;
    }
    schreibzaehlung::LokaleCommits lokal(w.kontext->pfade().bereichsDatenbank(u"planer_doku"_s));
    schreibzaehlung::CloudSchreibvorgaenge cloud(w.tmp.filePath(u"heim/cloud.db"_s));
    int commits = 0;
    qint64 aufrufe = 0;
    qint64 dokumente = 0;
    qint64 cpu = 0;
    double stockung = 0;
    for (auto _ : state) {
        state.PauseTiming();
        (void)lokal.neue();
        cloud.merke();
        state.ResumeTiming();
        const qint64 cpuVorher = benchmessung::cpuNs();
        const benchmessung::UiStockung s;
        benchmessung::warte(w.kontext->planerDokuBereich().sync().nachAnmeldungSyncen({}));
        cpu += benchmessung::cpuNs() - cpuVorher;
        stockung = std::max(stockung, s.laengsteMs());
        state.PauseTiming();
        ruhe(300);
        commits += lokal.neue() ? 1 : 0;
        aufrufe += cloud.aufrufe();
        dokumente += cloud.dokumente();
        state.ResumeTiming();
    }
    const double n = double(std::max<qint64>(1, state.iterations()));
    state.counters["lokale_commits"] = commits;
    state.counters["cloud_aufrufe"] = double(aufrufe);
    state.counters["cloud_dokumente"] = double(dokumente);
    state.counters["cpu_ms"] = double(cpu) / 1e6 / n;
    state.counters["ui_luecke_ms"] = stockung;
    if (commits || aufrufe || dokumente)
        state.SkipWithError("ein Abgleich ohne Änderung hat geschrieben");
}
BENCHMARK(BM_PlanerDokuAnmeldeSync500Unveraendert)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

int haupt(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_planerdoku
