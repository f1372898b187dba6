// One room through the facade, as the room page and the project run call it. Goals: the
// 6 × 5 × 3 m office under 5 ms on one core, and with the default thread setting (0: all
// cores) never slower than on one thread in the same run; the 40 × 20 × 8 m hall under 0.2 s
// on four cores on a quiet machine. Each runs beside its one-thread baseline.
//
// The office stays below the size at which the pool is woken, so its default setting runs
// on the calling thread: the same instructions as one thread. Its luminaires hang 0.1 m below
// the ceiling and send half their light up, so the ceiling patches around them are split.
// The engine's numeric files are compiled at -O2 in the CI build too (same results bit for
// bit).
//
// Instructions of one calculation (callgrind, AVX2 path, stable under load): the office on
// one thread 71.4 M → 46.2 M → 31.8 M → 27.2 M over the last three rounds of work. The last
// one skips the C angle (an arc tangent and the C bracket per direction) for tables the same
// in every C plane, judged once per table (`Lichtverteilung`), and takes the engine's own arc
// tangent (`arkustangens2`) for solid angles, contour integrals and gamma. The latest round cut
// the intensity look-up (bracket from the angle step), one arc tangent per solid angle, four
// patches per step with AVX2 in the work-plane and kernel loops, two rows per step in the
// sweeps, and one flux-share per luminaire type in the patch refinement.
// CPU time of the CI build (numeric files at -O2 as in Release) on one pinned core, the
// previous engine beside the current one, interleaved, best of 10 to 15 per run, with all 8
// cores busy (load 13 to 25): office best 4.25 ms → 3.36 ms, the runs' best values 4.3–6.2 ms
// → 3.4–5.7 ms; the hall on one thread 0.60, 0.93 s → 0.45, 0.48 s. Under that load the runs
// scatter more than they differ, so the instruction count is the measure to compare; the
// 5 ms goal needs a quiet machine to confirm. Divisions bound the vector loops, so AVX2
// halves their instructions but not their time. The office's default setting runs the same
// instructions on the calling thread.
#include "kern/Log.h"
#include "logik/beleuchtung/BeleuchtungsEngine.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace beleuchtung;

namespace {

LeuchteModel isotrop()
{
    LeuchteModel l;
    l.id = u"iso"_s;
    l.lichtstromLm = 4000;
    l.lichtaustrittLaengeM = 0.6;
    l.lichtaustrittBreiteM = 0.6;
    for (int c = 0; c <= 360; c += 15)
        l.cAngles.append(c);
    for (int g = 0; g <= 180; g += 5)
        l.gAngles.append(g);
    for (qsizetype i = 0; i < l.cAngles.size(); ++i)
        l.candelaMatrix.append(QList<double>(l.gAngles.size(), 1000 / (4 * std::numbers::pi)));
    return l;
}

RaumEingabe raum(double laenge, double breite, double hoehe, double raster)
{
    RaumEingabe r;
    r.id = u"bench"_s;
    r.laengeM = laenge;
    r.breiteM = breite;
    r.deckenhoehe = hoehe;
    for (double x = raster / 2; x < laenge; x += raster)
        for (double y = raster / 2; y < breite; y += raster) {
            LeuchtenInstanz l;
            l.id = u"l%1_%2"_s.arg(x).arg(y);
            l.leuchtenId = u"iso"_s;
            l.posX = x;
            l.posY = y;
            l.montagehoeheM = hoehe - 0.1;
            r.leuchten.append(l);
        }
    return r;
}

// Peak resident memory of the process so far, MB (Linux reports kB).
double spitzeMB()
{
    rusage nutzung {};
    getrusage(RUSAGE_SELF, &nutzung);
    return static_cast<double>(nutzung.ru_maxrss) / 1024;
}

void raumBerechnen(benchmark::State &state, RaumEingabe r, int threads)
{
    const logbuch::Mitschnitt still;
    const Katalog katalog = {{u"iso"_s, isotrop()}};
    const double vorher = spitzeMB();
    RechenOptionen rechnen;
    rechnen.threads = threads;
    for (auto _ : state)
        benchmark::DoNotOptimize(BeleuchtungsEngine::berechneRaum(katalog, r, rechnen));
    // The process's peak after the runs, and how far the calculation raised it.
    state.counters["spitzeMB"] = spitzeMB();
    state.counters["zuwachsMB"] = spitzeMB() - vorher;
}

void BM_Buero6x5x3EinKern(benchmark::State &state)
{
    raumBerechnen(state, raum(6, 5, 3, 2), 1);
}
// 0: all cores, the setting of the application
void BM_Buero6x5x3StandardThreads(benchmark::State &state)
{
    raumBerechnen(state, raum(6, 5, 3, 2), 0);
}
void BM_Halle40x20x8VierKerne(benchmark::State &state)
{
    raumBerechnen(state, raum(40, 20, 8, 5), 4);
}
void BM_Halle40x20x8EinKern(benchmark::State &state)
{
    raumBerechnen(state, raum(40, 20, 8, 5), 1);
}

} // namespace

// Wall time, and CPU time of all threads of the process.
BENCHMARK(BM_Buero6x5x3EinKern)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_Buero6x5x3StandardThreads)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_Halle40x20x8EinKern)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_Halle40x20x8VierKerne)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_MAIN();
