// The start screen's first frame after sign-in with 2,000 projects and 5,000 tasks: building
// the page, laying it out and painting it once must stay under 100 ms. The counter "max_ms" is
// the slowest of all measured frames.
#include "BeispielProjekte.h"
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/ListeGezeichnet.h"
#include "oberflaeche/seiten/start/StartBildschirm.h"
#include "oberflaeche/seiten/start/StartSeiten.h"
#include "plattform/TestUhr.h"
#include "plattform/UrlOeffner.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/start/StartNachbarn.h"
#include "provider/sync/VollSync.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <sys/resource.h>

namespace bench_start {
QV_BENCH_DATEI(bench_start)

using namespace Qt::StringLiterals;

namespace {

constexpr int startProjektAnzahl = 2000;
constexpr int startAufgabenAnzahl = 5000;

struct BenchOeffner final : UrlOeffner
{
    bool oeffne(const QUrl &) override { return true; }
};

// The task area as it will hand its list over: 5,000 tasks, a third overdue.
class VieleAufgaben final : public StartNachbarn
{
public:
    explicit VieleAufgaben(const QDateTime &jetzt)
    {
        QList<StartAufgabe> liste;
        for (int i = 0; i < startAufgabenAnzahl; ++i) {
            std::optional<QDateTime> faellig;
            if (i % 2)
                faellig = jetzt.addDays(i % 3 ? i % 40 : -(i % 9) - 1);
            liste << StartAufgabe {u"t%1"_s.arg(i),
                                   u"Aufgabe %1"_s.arg(i),
                                   faellig,
                                   i % 5 == 0,
                                   static_cast<AufgabenPrioritaet>(i % 3)};
        }
        m_aufgaben = {liste, std::nullopt};
    }
    Ladestand<StartAufgabe> aufgaben() const override { return m_aufgaben; }
    BereichsZahlen zahlen() const override { return {.angebote = 12, .auftraege = {7, 3}}; }
    QList<Einladung> einladungen() const override { return {}; }
    QFuture<std::optional<QString>> annehmen(const Einladung &) override
    {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    QFuture<std::optional<QString>> ablehnen(const Einladung &) override
    {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    QFuture<void> planerDokusSyncen(const QString &) override
    {
        return QtFuture::makeReadyFuture();
    }

private:
    Ladestand<StartAufgabe> m_aufgaben;
};

struct StartBenchUmgebung
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;
    BenchOeffner oeffner;
    std::unique_ptr<StartSeitenModul> modul;
    std::unique_ptr<VieleAufgaben> aufgaben;
    std::unique_ptr<StartSeitenDienste> dienste;
    QMainWindow fenster;

    StartBenchUmgebung()
    {
        kontext = std::make_unique<AppKontext>(
            AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()));
        ProjektListeNotifier &liste = kontext->projekte().liste();
        while (!liste.listeGehalten())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const QDateTime jetzt = kontext->uhr().jetzt();
        QList<ProjektModel> projekte;
        for (int i = 0; i < startProjektAnzahl; ++i) {
            ProjektModel p = neuesProjekt(u"Projekt %1"_s.arg(i), jetzt);
            p.planungsAbschluss = jetzt.addDays(i % 60 - 10);
            p.angebotsAbgabe = jetzt.addDays(i % 45 - 5);
            projekte.append(p);
        }
        (void)liste.internalZustandAktualisieren(projekte);
        modul = std::make_unique<StartSeitenModul>(*kontext, oeffner, nullptr);
        aufgaben = std::make_unique<VieleAufgaben>(jetzt);
        const StartSeitenDienste &d = modul->dienste();
        dienste = std::make_unique<StartSeitenDienste>(StartSeitenDienste {d.konto,
                                                                           d.projekte,
                                                                           d.kunden,
                                                                           d.rechte,
                                                                           *aufgaben,
                                                                           d.mahnPruefung,
                                                                           d.uhr,
                                                                           d.urlOeffner,
                                                                           d.dokumente,
                                                                           d.vollSync,
                                                                           d.synchronAnmelden,
                                                                           d.berichtOrdner});
        fenster.resize(1400, 900);
        fenster.show();
        // Glyph and symbol caches are filled once per process, as the sign-in page does.
        bild();
    }
    ~StartBenchUmgebung()
    {
        delete fenster.takeCentralWidget();
        kontext->projekte().liste().schreibenAbwarten();
    }

    void bild()
    {
        auto *seite = new StartBildschirm(*dienste, nullptr);
        delete fenster.takeCentralWidget();
        fenster.setCentralWidget(seite);
        (void)fenster.grab();
    }
};

void StartErstesBild(benchmark::State &state)
{
    StartBenchUmgebung u;
    qint64 maxNs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        u.bild();
        maxNs = std::max(maxNs, t.nsecsElapsed());
    }
    state.counters["max_ms"] = static_cast<double>(maxNs) / 1e6;
}
BENCHMARK(StartErstesBild)->Unit(benchmark::kMillisecond);

// Tells when the window painted for the first time.
class ErstesBildFilter final : public QObject
{
public:
    bool gemalt = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            gemalt = true;
        return false;
    }
};

// A home with 200 projects, one of them large (arg: MB), saved through the project list.
void startHeimAnlegen(const QString &wurzel, int megabyte)
{
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>()));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    while (!bereit)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    ProjektListeNotifier &liste = kontext->projekte().liste();
    while (!liste.listeGehalten())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    (void)liste.internalZustandAktualisieren(beispiel::liste(200, megabyte), std::nullopt, true);
    liste.schreibenAbwarten();
}

// The start as main() runs it, on a home of 200 projects (arg: the largest in MB, 3 and 30):
// the context built, the cloud started, the main window made and shown, until its first paint.
// "kontext_ms" is the context's construction (the UI thread does nothing else meanwhile),
// "fenster_ms" start to the window shown, "erstes_bild_ms" start to its first paint (goals:
// 500 and 100 ms after the window), "max_stockung_ms" the UI thread's longest gap between two
// ticks of a 5-ms timer from the event loop's start to the first paint, "cpu_ms" the process's
// CPU time until then.
void StartBisErstesBild(benchmark::State &state)
{
    QTemporaryDir tmp;
    const QString wurzel = tmp.filePath(u"rechner"_s);
    startHeimAnlegen(wurzel, static_cast<int>(state.range(0)));
    double kontextMs = 0;
    double fensterMs = 0;
    double bildMs = 0;
    double stockungMs = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        QElapsedTimer uhr;
        const qint64 cpu = benchmessung::cpuNs();
        uhr.start();
        auto kontext = std::make_unique<AppKontext>(
            AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>()));
        kontextMs = std::max(kontextMs, double(uhr.elapsed()));
        std::unique_ptr<HauptFenster> fenster;
        ErstesBildFilter filter;
        qint64 gezeigt = -1;
        qint64 letzter = uhr.elapsed();
        qint64 laengste = 0;
        QTimer takt;
        takt.setInterval(5);
        QObject::connect(&takt, &QTimer::timeout, [&] {
            const qint64 jetzt = uhr.elapsed();
            laengste = std::max(laengste, jetzt - letzter);
            letzter = jetzt;
        });
        takt.start();
        kontext->starteCloud([&] {
            fenster = std::make_unique<HauptFenster>(*kontext);
            fenster->installEventFilter(&filter);
            fenster->show();
            gezeigt = uhr.elapsed();
        });
        while (!filter.gemalt)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        const qint64 gemalt = uhr.elapsed();
        takt.stop();
        laengste = std::max(laengste, gemalt - letzter);
        fensterMs = std::max(fensterMs, double(gezeigt));
        bildMs = std::max(bildMs, double(gemalt));
        stockungMs = std::max(stockungMs, double(laengste));
        cpuMs = std::max(cpuMs, double(benchmessung::cpuNs() - cpu) / 1e6);
        state.PauseTiming();
        kontext->projekte().liste().schreibenAbwarten();
        fenster.reset();
        kontext.reset();
        state.ResumeTiming();
    }
    state.counters["kontext_ms"] = kontextMs;
    state.counters["fenster_ms"] = fensterMs;
    state.counters["erstes_bild_ms"] = bildMs;
    state.counters["max_stockung_ms"] = stockungMs;
    state.counters["cpu_ms"] = cpuMs;
}
BENCHMARK(StartBisErstesBild)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(3);

void startWarteBis(const std::function<bool()> &bedingung)
{
    while (!bedingung())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// A signed-in planner's home: 200 projects, one of them large (arg: MB), saved through the
// project list and in step with the cloud, as after a day's work.
void angemeldetesHeimAnlegen(const QString &wurzel, int megabyte)
{
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>()));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    startWarteBis([&] { return bereit; });
    (void)benchmessung::warte(
        kontext->anmeldung().registrieren(u"plan@licht.de"_s, u"geheim123"_s));
    // past the onboarding, so the start shows the start screen
    NutzerprofilNotifier &profil = kontext->konto().nutzerprofil();
    NutzerprofilModel p = profil.profil().value_or(NutzerprofilModel {});
    p.name = u"Petra Plan"_s;
    p.firma = u"Lichtbau GmbH"_s;
    p.onboardingAbgeschlossen = true;
    profil.speichern(p);
    ProjektListeNotifier &liste = kontext->projekte().liste();
    startWarteBis([&] { return liste.listeGehalten() && !liste.zustand().laedt; });
    (void)liste.internalZustandAktualisieren(beispiel::liste(200, megabyte), std::nullopt, true);
    (void)benchmessung::warte(kontext->vollSync().syncAlle());
    startWarteBis([&] {
        return std::all_of(liste.liste().cbegin(), liste.liste().cend(), [](const ProjektModel &p) {
            return p.serverVersion > 0;
        });
    });
    liste.schreibenAbwarten();
}

// What a signed-in planner waits for at a start, as main() runs it: the context built on the
// home above, the cloud started with the session kept, the main window made and shown, until the
// window has painted the project list (`ListeGezeichnet`, the same probe as the running
// application's log line). Medians of the iterations: "gezeichnet_ms" from the context's
// construction (goal under 1,000 ms on two cores), "max_stockung_ms" the UI thread's longest
// gap between two ticks of a 5-ms timer over the same span, "cpu_ms" the process's CPU time,
// all threads, "spitze_mb" the peak resident memory.
// The pull at start read and hashed every project's file from the cloud home, also of projects
// in step; it now takes the held copy where the record names its version and time. CI build,
// pinned to two cores (taskset 13,14), load 10-20 on 15 cores, old and new binaries alternately,
// medians of three: this benchmark (its home then still before the onboarding) 3 MB
// 1.45-2.01 s → 0.23-0.34 s (CPU 1.7-2.3 s → 0.31-0.35 s), 30 MB 3.74-4.58 s → 0.86-1.10 s
// (CPU 5.0-6.2 s → 1.0-1.3 s, peak 1.07-1.18 GB → 0.57-0.95 GB); the application itself on
// the start screen (`scripts/liste-am-start.sh`, from the process's start) 3 MB 1.55-1.64 s →
// 0.53-0.68 s, 30 MB 3.10-4.28 s → 0.98-1.16 s. With the start screen, load 18-24: 3 MB
// 0.28-0.58 s, 30 MB 0.77-2.03 s. The UI thread's longest gap stays at 42-540 ms here and
// 80-190 ms in the application after the window is made.
// The sync after sign-in was asked for while the list was still read, compared the cloud's
// copies with an empty list and read 34-82 project files, the 30 MB one among them, on both
// cores beside the list's own reading; it now waits for the list, and a file it does read is
// read on a pool behind the UI thread (`nachrang`). The gap after the window is made was the
// window's own first frame (showing it and painting it, 30-85 ms, before it is on screen), which
// the probe counted as a pause; the application now logs the first frame apart and the longest
// pause after it. The application (`scripts/liste-am-start.sh`, 30 MB, taskset 11,12, load 10-25
// on 13 cores, old and new binaries alternately): painted 0.50-0.94 s → 0.45-0.80 s, CPU
// 0.90-1.69 s → 0.74-1.13 s, longest pause after the first frame 9-41 ms. This benchmark, same
// session, 30 MB: painted 672 → 610 ms, longest gap from the context's construction 508 → 39 ms,
// CPU 1.34 → 1.17 s, peak 854 → 582 MB.
// On a home whose project rows an earlier build wrote without content hashes, the load worked
// each one out by writing its project out again, on both cores beside the reading, before the
// list reached the pages; the hashes are now worked out behind the UI thread once the list is
// shown, and the sync waits for them. The application (30 MB, taskset 11,12, load 12-21 on 15
// cores, old and new binaries alternately, three runs each): painted 2.15-3.32 s → 0.74-1.06 s,
// CPU until then 2.58-3.54 s → 1.17-1.23 s; longest pause after the first frame 24-86 ms either
// way. The home in step with the cloud hashed nothing at start already (no hashing in a profile
// of it): painted 0.58-1.03 s → 0.56-0.69 s (load 12-40). After the start every row keeps its
// hash again and nothing is uploaded.
// With QV_BENCH_HEIM set, the home is made in that folder and kept, for a run of the
// application itself (`scripts/liste-am-start.sh`).
void StartBisListeGezeichnet(benchmark::State &state)
{
    QTemporaryDir tmp;
    const QString behalten = qEnvironmentVariable("QV_BENCH_HEIM");
    const QString wurzel = behalten.isEmpty() ? tmp.filePath(u"rechner"_s) : behalten;
    angemeldetesHeimAnlegen(wurzel, static_cast<int>(state.range(0)));
    QList<double> gezeichnet, stockung, cpu, spitze;
    for (auto _ : state) {
        benchmessung::spitzeZuruecksetzen();
        const qint64 cpuVorher = benchmessung::cpuNs();
        QElapsedTimer uhr;
        uhr.start();
        benchmessung::UiStockung stockt;
        auto kontext = std::make_unique<AppKontext>(
            AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>()));
        std::unique_ptr<HauptFenster> fenster;
        std::unique_ptr<ListeGezeichnet> sonde;
        std::optional<qint64> gemalt;
        kontext->starteCloud([&] {
            fenster = std::make_unique<HauptFenster>(*kontext);
            if (!kontext->anmeldung().nutzer())
                state.SkipWithError("Die Sitzung blieb nicht über den Neustart.");
            sonde = std::make_unique<ListeGezeichnet>(
                kontext->projekte().liste(), *fenster, [&](const ListeGezeichnet::Messung &) {
                    gemalt = uhr.elapsed();
                });
            fenster->show();
        });
        startWarteBis([&] { return gemalt.has_value(); });
        gezeichnet.append(double(*gemalt));
        stockung.append(stockt.laengsteMs());
        cpu.append(double(benchmessung::cpuNs() - cpuVorher) / 1e6);
        spitze.append(benchmessung::speicherMb("VmHWM"));
        state.PauseTiming();
        (void)benchmessung::warte(kontext->projekte().liste().firestoreSyncAusfuehren());
        kontext->projekte().liste().schreibenAbwarten();
        sonde.reset();
        fenster.reset();
        kontext.reset();
        state.ResumeTiming();
    }
    const auto median = [](QList<double> werte) {
        std::sort(werte.begin(), werte.end());
        return werte.isEmpty() ? 0.0 : werte[werte.size() / 2];
    };
    state.counters["gezeichnet_ms"] = median(gezeichnet);
    state.counters["max_stockung_ms"] = median(stockung);
    state.counters["cpu_ms"] = median(cpu);
    state.counters["spitze_mb"] = median(spitze);
}
BENCHMARK(StartBisListeGezeichnet)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int haupt(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_start
