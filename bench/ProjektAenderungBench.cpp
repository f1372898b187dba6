// One small edit inside a large project, as the canvas hands it to the list: a room renamed on
// one floor of a 30 MB project beside 199 others on a signed-in home, through the application
// context and the real stores, from the hand-over to the last write it causes (the row, the
// push it queues once the page is left). The room's floor is a few kilobytes of the project's
// text; what the user waits for and what the process holds should follow that, not the whole.
//
// Counters: "wand_ms" hand-over to last write; "cpu_ms" the process's CPU over that span, all
// threads; "max_stockung_ms" the UI thread's longest gap; "spitze_mb" the resident peak during
// the edit; "resident_mb" resident with the list held before the edit; "projekt_mb" the large
// project's text.
#include "BeispielProjekte.h"
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "kern/json/Json.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/projekte/EtagenTexte.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/SyncRegister.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <malloc.h>

namespace bench_projektaenderung {
QV_BENCH_DATEI(bench_projektaenderung)

using namespace Qt::StringLiterals;

namespace {

void aenderungWarteBis(const std::function<bool()> &bedingung)
{
    while (!bedingung())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

void raumUmbenennen(benchmark::State &state, bool kalt)
{
    const QList<ProjektModel> projekte = beispiel::liste(200, static_cast<int>(state.range(0)));
    const double projektMb = double(json::schreibe(json::schreibe(projekte.last())).size()) / 1e6;
    QTemporaryDir tmp;
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(tmp.filePath(u"rechner"_s), std::make_unique<TestUhr>()));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    aenderungWarteBis([&] { return bereit; });
    (void)benchmessung::warte(
        kontext->anmeldung().registrieren(u"plan@licht.de"_s, u"geheim123"_s));
    ProjektListeNotifier &liste = kontext->projekte().liste();
    aenderungWarteBis([&] { return liste.listeGehalten(); });
    (void)liste.internalZustandAktualisieren(projekte, std::nullopt, true);
    liste.schreibenAbwarten();
    const QString id = projekte.last().id;
    double wandMs = 0;
    double cpuMs = 0;
    double stockung = 0;
    double spitze = 0;
    double resident = 0;
    int runde = 0;
    for (auto _ : state) {
        QList<ProjektModel> neu = liste.liste();
        const auto it =
            std::find_if(neu.begin(), neu.end(), [&](const ProjektModel &p) { return p.id == id; });
        RaumModel &raum = it->grundstuecke[0].gebaeude[0].etagen[0].raeume[0];
        raum.bezeichnung = u"Raum %1"_s.arg(++runde);
        const ProjektModel geaendert = *it;
        // as after a start: no floor's text written yet
        if (kalt)
            projekte::etagentexte::vergessen();
        resident = benchmessung::speicherMb("VmRSS");
        (void)benchmessung::spitzeZuruecksetzen();
        const benchmessung::UiStockung s;
        const qint64 cpu = benchmessung::cpuNs();
        QElapsedTimer uhr;
        uhr.start();
        (void)benchmessung::warte(liste.internalZustandAktualisieren(neu, geaendert, true));
        liste.firestoreSyncAusfuehrenFuerProjekt(id);
        // The push has no future to wait on: the work it caused has ended once the process has
        // been idle for 300 ms; the time is the end of the last 20 ms it was busy in.
        qint64 zuletztBeschaeftigt = uhr.elapsed();
        for (qint64 ruhig = 0; ruhig < 300;) {
            const qint64 c0 = benchmessung::cpuNs();
            QEventLoop ruhe;
            QTimer::singleShot(20, Qt::PreciseTimer, &ruhe, &QEventLoop::quit);
            ruhe.exec();
            if (benchmessung::cpuNs() - c0 < 2'000'000) {
                ruhig += 20;
            } else {
                ruhig = 0;
                zuletztBeschaeftigt = uhr.elapsed();
            }
        }
        liste.schreibenAbwarten();
        wandMs = double(zuletztBeschaeftigt);
        cpuMs = double(benchmessung::cpuNs() - cpu) / 1e6;
        stockung = std::max(stockung, s.laengsteMs());
        spitze = std::max(spitze, benchmessung::speicherMb("VmHWM"));
        state.SetIterationTime(wandMs / 1e3);
    }
    state.counters["wand_ms"] = wandMs;
    state.counters["cpu_ms"] = cpuMs;
    state.counters["max_stockung_ms"] = stockung;
    state.counters["spitze_mb"] = spitze;
    state.counters["resident_mb"] = resident;
    state.counters["projekt_mb"] = projektMb;
}
void BM_RaumUmbenennenImGrossenProjekt(benchmark::State &state)
{
    raumUmbenennen(state, false);
}
// The first edit after a start, before any floor's text was written: the row's save writes the
// whole project once.
void BM_ErsteAenderungNachDemStart(benchmark::State &state)
{
    raumUmbenennen(state, true);
}
BENCHMARK(BM_ErsteAenderungNachDemStart)
    ->Arg(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_RaumUmbenennenImGrossenProjekt)
    ->Arg(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Waits until the process has been idle for 300 ms.
void aenderungRuheAbwarten()
{
    for (qint64 ruhig = 0; ruhig < 300;) {
        const qint64 c0 = benchmessung::cpuNs();
        QEventLoop ruhe;
        QTimer::singleShot(20, Qt::PreciseTimer, &ruhe, &QEventLoop::quit);
        ruhe.exec();
        ruhig = benchmessung::cpuNs() - c0 < 2'000'000 ? ruhig + 20 : 0;
    }
}

// The child of BM_ResidentNachDemStart: starts on the home, waits for the list and for the
// process to settle, and prints the time to the list in ms and the resident memory before, after
// and at most in MB.
int startImEigenenProzess(const QString &wurzel)
{
    const double leer = benchmessung::speicherMb("VmRSS");
    QElapsedTimer uhr;
    uhr.start();
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>()));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    aenderungWarteBis([&] { return bereit; });
    ProjektListeNotifier &liste = kontext->projekte().liste();
    aenderungWarteBis([&] { return liste.listeGehalten() && liste.liste().size() == 200; });
    const qint64 listeMs = uhr.elapsed();
    // what the main window's trigger runs once the sign-in is reported
    kontext->syncs().anmeldeSyncAusfuehren();
    aenderungRuheAbwarten();
    const double resident = benchmessung::speicherMb("VmRSS");
    const double spitze = benchmessung::speicherMb("VmHWM");
    // what of it is heap freed but not handed back
    malloc_trim(0);
    std::printf("%lld %.1f %.1f %.1f %.1f\n",
                static_cast<long long>(listeMs),
                leer,
                resident,
                spitze,
                benchmessung::speicherMb("VmRSS"));
    std::fflush(stdout);
    kontext.reset();
    return 0;
}

// What the application holds once started on the same signed-in home and settled: the list of
// 200 projects shown, one of them of 30 MB, nothing open; timed to the list held. In a process
// of its own: "resident_mb" resident then, "leer_mb" before the context was made, "spitze_mb"
// the peak of the start, "getrimmt_mb" resident once the freed heap is handed back, "projekt_mb"
// the large project's text.
void BM_ResidentNachDemStart(benchmark::State &state)
{
    QTemporaryDir tmp;
    const QString wurzel = tmp.filePath(u"rechner"_s);
    double projektMb = 0;
    {
        const QList<ProjektModel> projekte = beispiel::liste(200, static_cast<int>(state.range(0)));
        projektMb = double(json::schreibe(json::schreibe(projekte.last())).size()) / 1e6;
        auto kontext = std::make_unique<AppKontext>(
            AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>()));
        bool bereit = false;
        kontext->starteCloud([&] { bereit = true; });
        aenderungWarteBis([&] { return bereit; });
        (void)benchmessung::warte(
            kontext->anmeldung().registrieren(u"plan@licht.de"_s, u"geheim123"_s));
        ProjektListeNotifier &liste = kontext->projekte().liste();
        aenderungWarteBis([&] { return liste.listeGehalten(); });
        (void)benchmessung::warte(liste.internalZustandAktualisieren(projekte, std::nullopt, true));
        // the cloud holds what the home holds
        kontext->syncs().anmeldeSyncAusfuehren();
        aenderungRuheAbwarten();
        liste.schreibenAbwarten();
    }
    double leer = 0;
    double resident = 0;
    double spitze = 0;
    double getrimmt = 0;
    for (auto _ : state) {
        // In a process of its own: what this one built and freed would count otherwise.
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(u"QV_START_HEIM"_s, wurzel);
        kind.setProcessEnvironment(umgebung);
        kind.start(QCoreApplication::applicationFilePath(), {u"bench_projektaenderung"_s});
        if (!kind.waitForFinished(300'000) || kind.exitCode() != 0) {
            state.SkipWithError("Start im eigenen Prozess gescheitert");
            return;
        }
        const QList<QByteArray> werte = kind.readAllStandardOutput().trimmed().split(' ');
        if (werte.size() != 5) {
            state.SkipWithError("Start im eigenen Prozess ohne Messwerte");
            return;
        }
        state.SetIterationTime(werte[0].toDouble() / 1e3);
        leer = werte[1].toDouble();
        resident = werte[2].toDouble();
        spitze = werte[3].toDouble();
        getrimmt = werte[4].toDouble();
    }
    state.counters["resident_mb"] = resident;
    state.counters["leer_mb"] = leer;
    state.counters["spitze_mb"] = spitze;
    state.counters["getrimmt_mb"] = getrimmt;
    state.counters["projekt_mb"] = projektMb;
}
BENCHMARK(BM_ResidentNachDemStart)
    ->Arg(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int haupt(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (const QString heim = qEnvironmentVariable("QV_START_HEIM"); !heim.isEmpty())
        return startImEigenenProzess(heim);
    return benchprogramm::standardHaupt(argc, argv);
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_projektaenderung
