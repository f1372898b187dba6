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
// Instructions of one calculation (callgrind, AVX2 path, stable under load), and CPU time of
// the CI build on 8 shared cores under load 11 to 17 (all helpers building), main's engine
// beside the current one in the same session (office: fastest of 6 interleaved runs on one
// pinned core; hall: pinned to 4 cores, single runs):
//                             instructions     main          current
//   office, one thread        71.4 M → 46.7 M  6.3 ms        4.7 ms
//   hall, one thread          7.70 G → 4.09 G  1.04, 1.24 s  0.65, 0.57 s CPU (peak 157 MB)
//   hall, four threads                         0.69, 0.52 s  0.54, 0.51 s wall (163 MB)
// Under this load the four threads get between one and two cores (CPU time about equals wall
// time), so the four-core figure says little. On a quiet machine (load 2.7) main's hall took
// 0.26 s on four threads with 0.72 s of CPU, nearly four cores' worth; with 47 % fewer
// instructions the current engine should stay below the 0.2 s goal there, which a quiet run
// has to confirm. The office's default setting runs the same instructions on the calling
// thread.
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
