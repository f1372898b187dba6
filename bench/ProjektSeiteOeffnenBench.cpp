// Opening a large project's page as the user opens it from the project list: through
// `AppKontext` and the main window, from the navigation to the page painted and the UI thread
// quiet again.
#include "BeispielProjekte.h"
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "oberflaeche/HauptFenster.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/projekte/ProjektDetailSeite.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <optional>

namespace bench_projektseiteoeffnen {
QV_BENCH_DATEI(bench_projektseiteoeffnen)

using namespace Qt::StringLiterals;

namespace {

// the first paint of the page once it is on screen
struct BildFilter : QObject
{
    std::optional<qint64> gemalt;
    QElapsedTimer *uhr = nullptr;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !gemalt)
            gemalt = uhr->elapsed();
        return false;
    }
};

// The page of a project of about `megabyte` MB among 200 (arg: MB, 3 and 30), opened in the
// main window the way a tile of the project list opens it, but through the router instead of
// the click, as the name says. "gemalt_ms" from the navigation to the page's first paint,
// "max_stockung_ms" the UI thread's longest gap between two ticks of a 5-ms timer from the
// navigation until one second after that paint (the page's later steps included),
// "vollstaendig_ms" until the tree's last floor and the results' counted rooms are there (looked
// at every 5 ms), "cpu_ms"
// the process's CPU time over the same span, "spitze_mb" the peak resident memory and
// "ruhe_mb" the memory resident one second after the paint. Medians of the iterations; each
// opens the page anew from the list.
// The page was built before it was laid out, for a width of 0 (one column), and again for its
// real width as soon as it was shown, 80 ms each for the 30 MB project; it now takes its
// columns from the width it will have. CI build, two cores (taskset 13,14), load 6 on 15 cores
// shared with other builds, old and new binaries in three interleaved rounds, 30 MB: longest
// gap 229-243 → 149-158 ms, painted 228-243 → 145-154 ms, CPU 313-340 → 171-177 ms. Still above
// the goal of 50 ms: the one build left is the building tree with a row per floor (35 ms), the
// results over every room (20-30 ms) and the layout and first paint of it all.
// Now the tree builds 16 rows with the page and 16 more in each later turn of the event loop,
// each turn's rows shown as one part (shown one by one into the page on screen, every row laid
// out the whole page again: 120 ms gaps), and the results are judged on a worker while their
// card says "Wird berechnet …". Same machine, taskset 13,14, load 6-14 (other builds and a test
// run), three sessions of three rounds in turns with the former program, 30 MB: longest gap
// (median of three openings) 137-159 → 38-47 ms, the worst opening 144-177 → 41-63 ms, painted
// 134-154 → 36-44 ms, the last floor and the results there 169-201 ms after the navigation, CPU
// 156-181 → 181-206 ms (the later turns lay out again, and the results are judged beside),
// resident after it 174-181 → 165-169 MB; 3 MB: longest gap 49-63 → 36-41 ms, painted 45-59 →
// 34-39 ms. What is left in the first gap is the page's first build, layout and paint.
// The page's symbols drawn once and shared, its rows with fewer widgets and no sheet of each one's
// own, its code laid out after the start's: taskset 11,12, load 8-9, three interleaved rounds,
// 30 MB: painted 38-42 → 25-30 ms, complete 178-195 → 115-123 ms, longest gap 41-44 → 28-32 ms,
// CPU 190-206 → 139-141 ms, resident after it 156.6-158.3 → 137.0-138.1 MB.
// Timed step by step (not kept): the page's build 20-25 ms, of it the polish of its widgets when
// its content is shown 8 ms and the tree's 16 first rows 4 ms, then the layout and first paint
// 12-16 ms; the second gap (30-35 ms) is the tree's next 16 rows laid out with the page. The
// tree now opens with 8 rows. Cores 2-3, load 8-9, three rounds in turns with the former
// program, 30 MB: longest gap 38-47 → 33-40 ms, the worst opening 45-58 → 44-46 ms. With all 15
// cores busy (load 18-20) both programs stall 160-270 ms: preempted, not working.
// Timed turn by turn (not kept): the navigation's turn builds the page in 14-20 ms (its widgets
// 4 ms before the content, the content 4.5 ms, showing it 5 ms), and the results, judged on a
// worker within those milliseconds, were shown in the same pass as the first paint (8.5 ms of
// rows), so the first gap was 33-37 ms; the next gaps are the tree's later rows, each laid out
// with the page (12-16 ms, two of them and the results' layout 26-35 ms). The results now come
// queued after that paint (in a timer's turn of their own they fell together with the tree's
// next rows: 44 ms). Cores 2-3, load 6-8.5, three rounds in turns with the former program,
// 30 MB: painted 23-29 → 15-17 ms, longest gap 28-32 → 28 ms, the worst opening 31-34 → 28-30
// ms; with a test run of six jobs on the other cores beside, longest gap 31-35 → 27-34 ms, the
// worst opening 33-117 → 28-34 ms (once 348 ms with 380 MB resident in a round where the
// machine's load rose from 7 to 12; not seen again in three further rounds).
// Then, on top of it:
// The tree's head lines and the results' rows drawn instead of built of widgets (texts and button
// kinds measured once for all rows), taskset 11,12, load 7-9, three rounds in turns with the
// former program, 30 MB: complete 127-140 → 47-57 ms, painted 25-28 → 13-14 ms, longest gap
// 30-34 → 16-17 ms, CPU 151-173 → 69-77 ms, resident after it 143.5-143.6 → 120.5-124.5 MB.
void ProjektSeiteOeffnenOhneKlick(benchmark::State &state)
{
    QTemporaryDir tmp;
    const QString wurzel = tmp.filePath(u"rechner"_s);
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(wurzel, std::make_unique<TestUhr>()));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    benchmessung::warteSchlafend([&] { return bereit; });
    (void)benchmessung::warte(
        kontext->anmeldung().registrieren(u"plan@licht.de"_s, u"geheim123"_s));
    // past the onboarding, as a planner at work
    NutzerprofilNotifier &profil = kontext->konto().nutzerprofil();
    NutzerprofilModel p = profil.profil().value_or(NutzerprofilModel {});
    p.name = u"Petra Plan"_s;
    p.firma = u"Lichtbau GmbH"_s;
    p.onboardingAbgeschlossen = true;
    profil.speichern(p);
    ProjektListeNotifier &liste = kontext->projekte().liste();
    benchmessung::warteSchlafend([&] { return liste.listeGehalten() && !liste.zustand().laedt; });
    const QList<ProjektModel> projekte = beispiel::liste(200, static_cast<int>(state.range(0)));
    const QString id = projekte.last().id;
    const QString letzteEtage =
        u"etage_"_s + projekte.last().grundstuecke.last().gebaeude.last().etagen.last().id;
    (void)liste.internalZustandAktualisieren(projekte, std::nullopt, true);
    liste.schreibenAbwarten();
    HauptFenster fenster(*kontext);
    fenster.resize(1400, 1000);
    fenster.show();
    benchmessung::warteSchlafend([] { return false; }, 1500);
    QList<double> gemalt, vollstaendig, stockung, cpu, spitze, ruhe;
    for (auto _ : state) {
        fenster.router().gehe(u"/projekt-liste"_s);
        benchmessung::warteSchlafend([] { return false; }, 1000);
        benchmessung::spitzeZuruecksetzen();
        BildFilter filter;
        QElapsedTimer uhr;
        filter.uhr = &uhr;
        const qint64 cpuVorher = benchmessung::cpuNs();
        uhr.start();
        const benchmessung::UiStockung stockt;
        fenster.router().gehe(u"/projekt/"_s + id);
        auto *seite = qobject_cast<ProjektDetailSeite *>(fenster.router().aktuelleSeite());
        if (!seite) {
            state.SkipWithError("keine Projektseite");
            return;
        }
        seite->installEventFilter(&filter);
        benchmessung::warteSchlafend([&] { return filter.gemalt.has_value(); });
        benchmessung::warteSchlafend([&] {
            auto *zaehler = seite->findChild<QLabel *>(u"ergebnisZaehler"_s);
            return seite->findChild<QWidget *>(letzteEtage) && zaehler
                && zaehler->text().endsWith(u" berechnet"_s);
        });
        vollstaendig.append(double(uhr.elapsed()));
        benchmessung::warteSchlafend([] { return false; }, 1000);
        gemalt.append(double(filter.gemalt.value_or(-1)));
        stockung.append(stockt.laengsteMs());
        cpu.append(double(benchmessung::cpuNs() - cpuVorher) / 1e6);
        spitze.append(benchmessung::speicherMb("VmHWM"));
        ruhe.append(benchmessung::speicherMb("VmRSS"));
        seite->removeEventFilter(&filter);
    }
    const auto median = [](QList<double> werte) {
        std::sort(werte.begin(), werte.end());
        return werte.isEmpty() ? 0.0 : werte[werte.size() / 2];
    };
    state.counters["gemalt_ms"] = median(gemalt);
    state.counters["vollstaendig_ms"] = median(vollstaendig);
    state.counters["max_stockung_ms"] = median(stockung);
    state.counters["hoechste_stockung_ms"] =
        stockung.isEmpty() ? 0.0 : *std::max_element(stockung.cbegin(), stockung.cend());
    state.counters["cpu_ms"] = median(cpu);
    state.counters["spitze_mb"] = median(spitze);
    state.counters["ruhe_mb"] = median(ruhe);
    liste.schreibenAbwarten();
}
BENCHMARK(ProjektSeiteOeffnenOhneKlick)
    ->Arg(3)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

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

} // namespace bench_projektseiteoeffnen
