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
#include "plattform/SystemUhr.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/projekte/EtagenTexte.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/sync/SyncRegister.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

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
#include <filesystem>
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

// Waits until the process has been idle for `ms`.
void aenderungRuheAbwarten(qint64 ms = 300)
{
    for (qint64 ruhig = 0; ruhig < ms;) {
        const qint64 c0 = benchmessung::cpuNs();
        QEventLoop ruhe;
        QTimer::singleShot(20, Qt::PreciseTimer, &ruhe, &QEventLoop::quit);
        ruhe.exec();
        ruhig = benchmessung::cpuNs() - c0 < 2'000'000 ? ruhig + 20 : 0;
    }
}

// The child of the resident benchmarks: starts on the home, waits for the list and for the
// process to settle, and prints the time to the list in ms and the resident memory before, after
// and at most in MB. With `oeffnen` it then opens the large project's first floor on the canvas's
// state as the drawing page does, prints resident with it open, renames a room there as the
// first edit after the start and prints that edit's time to its last write and CPU in ms and
// resident and peak after it.
int startImEigenenProzess(const QString &wurzel, bool oeffnen)
{
    // Settled: idle past the second after which the application hands freed heap back.
    constexpr qint64 gesetzt = 1500;
    const double leer = benchmessung::speicherMb("VmRSS");
    QElapsedTimer uhr;
    uhr.start();
    // The edit waits for the tree's save 300 ms after it, on the real clock.
    std::unique_ptr<Uhr> zeit;
    if (oeffnen)
        zeit = std::make_unique<SystemUhr>();
    else
        zeit = std::make_unique<TestUhr>();
    auto kontext = std::make_unique<AppKontext>(AppKontextOptionen::unter(wurzel, std::move(zeit)));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    aenderungWarteBis([&] { return bereit; });
    ProjektListeNotifier &liste = kontext->projekte().liste();
    aenderungWarteBis([&] { return liste.listeGehalten() && liste.liste().size() == 200; });
    const qint64 listeMs = uhr.elapsed();
    // what the main window's trigger runs once the sign-in is reported
    kontext->syncs().anmeldeSyncAusfuehren();
    aenderungRuheAbwarten(gesetzt);
    const double resident = benchmessung::speicherMb("VmRSS");
    const double spitze = benchmessung::speicherMb("VmHWM");
    // what of it is heap freed but not handed back
    malloc_trim(0);
    std::printf("%lld %.1f %.1f %.1f %.1f",
                static_cast<long long>(listeMs),
                leer,
                resident,
                spitze,
                benchmessung::speicherMb("VmRSS"));
    if (oeffnen) {
        // the large project is the one with the most floors
        const ProjektModel *gross = nullptr;
        for (const ProjektModel &p : liste.liste())
            if (!gross
                || p.grundstuecke[0].gebaeude[0].etagen.size()
                    > gross->grundstuecke[0].gebaeude[0].etagen.size())
                gross = &p;
        const QString id = gross->id;
        const GrundstueckModel &g = gross->grundstuecke[0];
        const projekte::KnotenPfad pfad {
            id, g.id, g.gebaeude[0].id, g.gebaeude[0].etagen[0].id, std::nullopt};
        const QString raumId = g.gebaeude[0].etagen[0].raeume[0].id;
        ZeichenZustandNotifier &n = kontext->projekte().zeichnungen().etageOeffnen(pfad);
        aenderungRuheAbwarten(gesetzt);
        const double offen = benchmessung::speicherMb("VmRSS");
        const qint64 cpu = benchmessung::cpuNs();
        QElapsedTimer aenderung;
        aenderung.start();
        n.schreibeRaum(raumId, [](RaumModel &r) { r.bezeichnung = u"Besprechung"_s; });
        // the push the page's closing sends, once the edit is in the list
        aenderungWarteBis([&] { return !n.schreibtNoch(); });
        liste.firestoreSyncAusfuehrenFuerProjekt(id);
        qint64 zuletztBeschaeftigt = aenderung.elapsed();
        // longer than the save's delay, which is idle
        for (qint64 ruhig = 0; ruhig < 600;) {
            const qint64 c0 = benchmessung::cpuNs();
            QEventLoop ruhe;
            QTimer::singleShot(20, Qt::PreciseTimer, &ruhe, &QEventLoop::quit);
            ruhe.exec();
            if (benchmessung::cpuNs() - c0 < 2'000'000) {
                ruhig += 20;
            } else {
                ruhig = 0;
                zuletztBeschaeftigt = aenderung.elapsed();
            }
        }
        liste.schreibenAbwarten();
        aenderungRuheAbwarten(gesetzt);
        std::printf(" %.1f %lld %.1f %.1f %.1f",
                    offen,
                    static_cast<long long>(zuletztBeschaeftigt),
                    double(benchmessung::cpuNs() - cpu) / 1e6,
                    benchmessung::speicherMb("VmRSS"),
                    benchmessung::speicherMb("VmHWM"));
    }
    std::printf("\n");
    std::fflush(stdout);
    kontext.reset();
    return 0;
}

// A signed-in home of 200 projects, one of them of `megabyte` MB, whose cloud holds what the
// home holds. Answers the large project's text in MB.
double heimAnlegen(const QString &wurzel, int megabyte, beispiel::Werte werte, bool echteUhr)
{
    const QList<ProjektModel> projekte = beispiel::liste(200, megabyte, werte);
    const double projektMb = double(json::schreibe(json::schreibe(projekte.last())).size()) / 1e6;
    std::unique_ptr<Uhr> zeit;
    if (echteUhr)
        zeit = std::make_unique<SystemUhr>();
    else
        zeit = std::make_unique<TestUhr>();
    auto kontext = std::make_unique<AppKontext>(AppKontextOptionen::unter(wurzel, std::move(zeit)));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    aenderungWarteBis([&] { return bereit; });
    (void)benchmessung::warte(
        kontext->anmeldung().registrieren(u"plan@licht.de"_s, u"geheim123"_s));
    ProjektListeNotifier &liste = kontext->projekte().liste();
    aenderungWarteBis([&] { return liste.listeGehalten(); });
    (void)benchmessung::warte(liste.internalZustandAktualisieren(projekte, std::nullopt, true));
    kontext->syncs().anmeldeSyncAusfuehren();
    aenderungRuheAbwarten();
    liste.schreibenAbwarten();
    return projektMb;
}

// Runs the child on the home; the numbers it printed, or none after a failure.
QList<double> imEigenenProzess(benchmark::State &state, const QString &wurzel, bool oeffnen)
{
    // In a process of its own: what this one built and freed would count otherwise.
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"QV_START_HEIM"_s, wurzel);
    if (oeffnen)
        umgebung.insert(u"QV_START_OEFFNEN"_s, u"1"_s);
    kind.setProcessEnvironment(umgebung);
    kind.start(QCoreApplication::applicationFilePath(), {u"bench_projektaenderung"_s});
    if (!kind.waitForFinished(300'000) || kind.exitCode() != 0) {
        state.SkipWithError("Start im eigenen Prozess gescheitert");
        return {};
    }
    QList<double> werte;
    for (const QByteArray &w : kind.readAllStandardOutput().trimmed().split(' '))
        werte.append(w.toDouble());
    if (werte.size() != (oeffnen ? 10 : 5)) {
        state.SkipWithError("Start im eigenen Prozess ohne Messwerte");
        return {};
    }
    return werte;
}

// What the application holds once started on the same signed-in home and settled: the list of
// 200 projects shown, one of them of 30 MB, nothing open; timed to the list held. In a process
// of its own: "resident_mb" resident then, "leer_mb" before the context was made, "spitze_mb"
// the peak of the start, "getrimmt_mb" resident once the freed heap is handed back, "projekt_mb"
// the large project's text. The second argument: the rooms' lux values short (0) or of full
// precision as a calculation stores them (1).
void BM_ResidentNachDemStart(benchmark::State &state)
{
    QTemporaryDir tmp;
    const QString wurzel = tmp.filePath(u"rechner"_s);
    const double projektMb = heimAnlegen(
        wurzel, static_cast<int>(state.range(0)), beispiel::Werte(state.range(1)), false);
    QList<double> werte;
    for (auto _ : state) {
        werte = imEigenenProzess(state, wurzel, false);
        if (werte.isEmpty())
            return;
        state.SetIterationTime(werte[0] / 1e3);
    }
    state.counters["leer_mb"] = werte[1];
    state.counters["resident_mb"] = werte[2];
    state.counters["spitze_mb"] = werte[3];
    state.counters["getrimmt_mb"] = werte[4];
    state.counters["projekt_mb"] = projektMb;
}
BENCHMARK(BM_ResidentNachDemStart)
    ->Args({30, int(beispiel::Werte::kurz)})
    ->Args({30, int(beispiel::Werte::berechnet)})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The same start, then the large project's first floor opened on the canvas's state and one
// room renamed there: the first edit after the start, timed to its last write (the row, the
// push the page's closing sends). Counters as above for the start, and "offen_mb" resident with
// the project open, "aenderung_ms" / "aenderung_cpu_ms" the edit's wall (with the tree's 300 ms
// save delay) and CPU time (all threads), "nachher_mb" resident after it, "spitze_gesamt_mb" the
// process's peak.
void BM_ErsteAenderungMitOffenemProjekt(benchmark::State &state)
{
    QTemporaryDir tmp;
    const QString wurzel = tmp.filePath(u"rechner"_s);
    const double projektMb = heimAnlegen(
        wurzel, static_cast<int>(state.range(0)), beispiel::Werte(state.range(1)), true);
    // every start on the home as it was made: the edit of one start would change the next
    const QString lauf = tmp.filePath(u"lauf"_s);
    QList<double> werte;
    for (auto _ : state) {
        std::filesystem::remove_all(lauf.toStdString());
        std::filesystem::copy(
            wurzel.toStdString(), lauf.toStdString(), std::filesystem::copy_options::recursive);
        werte = imEigenenProzess(state, lauf, true);
        if (werte.isEmpty())
            return;
        state.SetIterationTime(werte[6] / 1e3);
    }
    state.counters["resident_mb"] = werte[2];
    state.counters["getrimmt_mb"] = werte[4];
    state.counters["offen_mb"] = werte[5];
    state.counters["aenderung_ms"] = werte[6];
    state.counters["aenderung_cpu_ms"] = werte[7];
    state.counters["nachher_mb"] = werte[8];
    state.counters["spitze_gesamt_mb"] = werte[9];
    state.counters["projekt_mb"] = projektMb;
}
BENCHMARK(BM_ErsteAenderungMitOffenemProjekt)
    ->Args({30, int(beispiel::Werte::kurz)})
    ->Args({30, int(beispiel::Werte::berechnet)})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int haupt(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (const QString heim = qEnvironmentVariable("QV_START_HEIM"); !heim.isEmpty())
        return startImEigenenProzess(heim, qEnvironmentVariableIsSet("QV_START_OEFFNEN"));
    return benchprogramm::standardHaupt(argc, argv);
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_projektaenderung
