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
#include "BenchProgramm.h"
#include "kern/Log.h"
#include "logik/beleuchtung/BeleuchtungsEngine.h"
#include "logik/eulumdat/LdtParser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPolygonF>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <sys/resource.h>

namespace bench_licht {
QV_BENCH_DATEI(bench_licht)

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

RaumEingabe raum(
    double laenge, double breite, double hoehe, double raster, const QString &leuchtenId = u"iso"_s)
{
    RaumEingabe r;
    r.id = u"bench"_s;
    r.laengeM = laenge;
    r.breiteM = breite;
    r.deckenhoehe = hoehe;
    for (double x = raster / 2; x < laenge; x += raster)
        for (double y = raster / 2; y < breite; y += raster) {
            beleuchtung::LeuchtenInstanz l;
            l.id = u"l%1_%2"_s.arg(x).arg(y);
            l.leuchtenId = leuchtenId;
            l.posX = x;
            l.posY = y;
            l.montagehoeheM = hoehe - 0.1;
            r.leuchten.append(l);
        }
    return r;
}

// A room of the given outline (metres, counter-clockwise), with luminaires on a `raster` grid
// wherever the grid point lies inside the outline: the room page's path for a drawn room.
RaumEingabe raumMitUmriss(const QList<QPointF> &umrissM,
                          double hoehe,
                          double raster,
                          const QString &leuchtenId = u"iso"_s)
{
    double maxX = 0;
    double maxY = 0;
    for (const QPointF &p : umrissM) {
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    RaumEingabe r = raum(maxX, maxY, hoehe, raster, leuchtenId);
    for (const QPointF &p : umrissM)
        r.polygon.append(p * 50);
    const QPolygonF flaeche(umrissM);
    QList<beleuchtung::LeuchtenInstanz> drinnen;
    for (const beleuchtung::LeuchtenInstanz &l : std::as_const(r.leuchten))
        if (flaeche.containsPoint({l.posX, l.posY}, Qt::OddEvenFill))
            drinnen.append(l);
    r.leuchten = drinnen;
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

// One form against its box, both in each iteration, on one thread.
void formGegenQuader(benchmark::State &state,
                     const Katalog &katalog,
                     const RaumEingabe &form,
                     const RaumEingabe &quader,
                     int threads = 1)
{
    const logbuch::Mitschnitt still;
    RechenOptionen rechnen;
    rechnen.threads = threads;
    qint64 formNs = 0;
    qint64 quaderNs = 0;
    double formCpu = 0;
    double quaderCpu = 0;
    const auto cpu = [] {
        rusage r {};
        getrusage(RUSAGE_SELF, &r);
        return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3
            + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
    };
    // the form's grids bit for bit, to hold a change of the engine against the one before
    {
        const BerechnungsErgebnis e = BeleuchtungsEngine::berechneRaum(katalog, form, rechnen);
        std::uint64_t h = 14695981039346656037ull;
        const auto nimm = [&h](double wert) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &wert, sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
        };
        for (const auto &zeile : e.luxGitter)
            for (const double wert : zeile)
                nimm(wert);
        for (const auto *gitter : {&e.deckenLuxGitter, &e.bodenLuxGitter})
            if (*gitter)
                for (const auto &zeile : **gitter)
                    for (const double wert : zeile)
                        nimm(wert);
        nimm(e.emMittelwert);
        // the lower 48 bits, which a double counter holds exactly
        state.counters["ergebnis_hash"] = double(h & 0xFFFFFFFFFFFFull);
    }
    const double vorher = spitzeMB();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        double c = cpu();
        benchmark::DoNotOptimize(BeleuchtungsEngine::berechneRaum(katalog, form, rechnen));
        formNs += t.nsecsElapsed();
        formCpu += cpu() - c;
        t.restart();
        c = cpu();
        benchmark::DoNotOptimize(BeleuchtungsEngine::berechneRaum(katalog, quader, rechnen));
        quaderNs += t.nsecsElapsed();
        quaderCpu += cpu() - c;
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["raum_ms"] = double(formNs) / 1e6 / n;
    state.counters["quader_ms"] = double(quaderNs) / 1e6 / n;
    state.counters["cpu_raum_ms"] = formCpu / n;
    state.counters["cpu_quader_ms"] = quaderCpu / n;
    state.counters["verhaeltnis"] = double(formNs) / double(std::max<qint64>(1, quaderNs));
    state.counters["cpu_verhaeltnis"] = formCpu / std::max(1e-6, quaderCpu);
    state.counters["leuchten"] = double(form.leuchten.size());
    state.counters["spitzeMB"] = spitzeMB();
    state.counters["zuwachsMB"] = spitzeMB() - vorher;
}

// A non-convex room against a box of the same floor area and height, both in each iteration:
// arg 0 the form, 0 the L of 10 × 10 m less a 5 × 5 m corner (75 m², against 10 × 7.5 m), 1 a
// room of 10 × 7.5 m with a column of 0.5 × 0.5 m standing out of its long wall (against the
// box of the same area); arg 1 the scale of both (1 and 2: four times the floor). Goal: each
// room at most three times its box ("verhaeltnis", "cpu_verhaeltnis"). One thread, so the
// ratio is the engine's and not the machine's.
// The plan sight tests were most of a non-convex room (callgrind: 80 % of 1.6 G instructions
// for the L), one test of every edge for every pair of patches and every work-plane point with
// every patch. They now test only the edges off the convex hull, pass over edges whose box
// lies apart, are remembered by plan position (`SichtTafel`), and a run of patches whose box
// with the other point meets no such edge skips them (the exchange block then takes the
// box's vector path). Same results bit for bit. CI build, one thread, load 7 on 15 cores:
//   L, scale 1:       163.6 ms against a box of 12.1 ms (13.5×) → 37.6 ms against 13.3 (2.8×)
//   L, scale 2:       1,466 ms against 96.2 (15.2×)              → 330 ms against 96.8 (3.4×)
//   column, scale 1:  192.8 ms against 16.0 (12.1×)              → 30.5 ms against 16.3 (1.9×)
//   column, scale 2:  1,722 ms against 100.2 (17.2×)             → 264 ms against 94.1 (2.8×)
// Four times the floor costs the box 7.3×, the L 8.8× and the column room 8.6×: the exchange
// grows with the square of the patches, and the sight tests left (pairs across the inner
// corner) with it.
// Each edge is now told free or met from four cross products where the sides lie clear of the
// test's tolerances (no square root or division), and a block or run is in sight of a point when
// every edge lies on one side of both or of every line between them. Same grids bit for bit
// ("ergebnis_hash"). CI build, one thread, load 15-25, old and new alternately (CPU):
//   L, scale 1:       33.6-34.9 ms against 12.0 (2.8×)  → 29.9-30.5 ms against 11.9 (2.5×)
//   L, scale 2:       310-340 ms against 93-96 (3.3-3.6×) → 270-272 ms against 93 (2.9×)
//   column, scale 1:  29.6-29.8 ms against 15.6 (1.9×)  → 26.5-26.7 ms against 15.5 (1.7×)
//   column, scale 2:  259-268 ms against 91-100 (2.7-2.8×) → 224-225 ms against 93 (2.4×)
void BM_NichtKonvexGegenQuader(benchmark::State &state)
{
    const Katalog katalog = {{u"iso"_s, isotrop()}};
    const double s = double(state.range(1));
    QList<QPointF> umriss;
    if (state.range(0) == 0)
        umriss = {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
    else
        umriss = {
            {0, 0}, {4.75, 0}, {4.75, 0.5}, {5.25, 0.5}, {5.25, 0}, {10, 0}, {10, 7.5}, {0, 7.5}};
    for (QPointF &p : umriss)
        p *= s;
    const double flaeche = state.range(0) == 0 ? 75 : 75 - 0.25;
    formGegenQuader(
        state, katalog, raumMitUmriss(umriss, 3, 2), raum(10 * s, flaeche * s / 10, 3, 2));
}

// A measured luminaire file: the LED module of the UGR fixtures (CIE 190 sample 11, symmetric
// to both C planes, 24 C planes of 37 gamma angles), as a planner imports one.
LeuchteModel gemesseneLeuchte()
{
    QFile datei(QFileInfo(QStringLiteral(__FILE__))
                    .dir()
                    .filePath(QStringLiteral("../tests/daten/ugr/sample_11.ldt")));
    if (!datei.open(QIODevice::ReadOnly))
        qFatal("Leuchtendatei fehlt: %s", qPrintable(datei.fileName()));
    const LdtParseErgebnis gelesen =
        eulumdat::parse(datei.readAll(), u"ldt"_s, u"sample_11.ldt"_s, {});
    if (!gelesen.ok())
        qFatal("Leuchtendatei nicht lesbar: %s", qPrintable(gelesen.fehlertext.value_or(u""_s)));
    return *gelesen.leuchte;
}

// The L of 8 × 8 m less a 4 × 4 m corner (48 m²) against the box of 8 × 6 m, 3 m high, lit by
// the measured file on a 2 m grid. Args: the scale of both in percent (141: twice the floor,
// 180: 3.2 times, 200: four times) and the threads (1, and 0 for all cores as the application runs
// it). Goal: the L at most three times its box. Where the L's time went (callgrind, CI build, scale
// 141, one thread: 718 M instructions against the box's 184 M): the work-plane points' patch light
// 335 M against 25 M, since with sight tests every patch went through a scalar loop with branches,
// also in runs wholly in sight; the exchange matrix 201 M against 27 M (two sight calls per entry
// of a run in sight); direct light and the rest alike. Runs in sight with no near patch now take
// the light four patches at a time and add it in patch order (same sum), and an entry of a run in
// sight with nothing in between is stored without the sight calls: 718 M → about 640 M, same grids
// bit for bit ("ergebnis_hash"). CI build, cores 9 and 10 of a machine loaded by other builds
// (load 7-16), one thread, before → after, several runs:
//   scale 100:  1.76-1.88× (12.1-12.4 ms against 6.6-7.0)  → 1.65-1.69× (10.9-11.5 ms)
//   scale 141:  2.83-3.09× (48.4-49.2 ms against 15.8-17.3) → 2.59-2.78× (42.9-47.1 ms)
//   scale 200:  1.97-2.24× (82.9-87.6 ms against 38-44)     → 1.65-1.92× (71.9-80.6 ms)
// The isotropic L above went 2.0-2.4× → 2.0-2.1×, the column room 1.7-2.1× → 1.5-1.7×.
// Scale 180 (3.2 times the floor) was above the goal at 3.3-3.6× (102 ms against 29): its
// luminaires at x = 7 m stand 0.2 m from the inner walls, whose patches are then halved (2,514
// patches against the box's 1,888; without the halving the L takes 57 ms), and the exchange
// grows with the square of the patches. Most of the rest was the light of the inner walls'
// patches at the floor and work-plane points: a run of a wall's patches lies on its edge's line,
// so the box test never told it in sight and each patch went through its own sight test; of the
// runs so tested 57 % were wholly in sight, 25 % wholly hidden. A run along an edge's line seen
// from a point a centimetre or more off it (and a wall's patch seeing a box off its line) now
// counts as in sight. Same grids bit for bit. CI build, cores 9 and 10, load 4-6, one thread,
// before → after, several runs:
//   scale 100:  1.64× (8.7 ms against 5.3)   → 1.54-1.59× (7.8-8.2 ms against 5.1)
//   scale 141:  2.61× (34.0 ms against 13.0) → 2.45-2.51× (31.2-33.7 ms against 12.7-13.5)
//   scale 180:  2.89-3.03× (73.4-74.7 ms)    → 2.48-2.81× (61.1-66.0 ms against 23.5-25.5)
//   scale 200:  1.66-1.70× (56.0-56.5 ms)    → 1.59-1.64× (49.7-53.3 ms against 31.9-33.2)
// The isotropic L above 1.83× → 1.66-1.72× (scale 2: 2.15-2.26× → 2.00-2.05×), the column room
// 1.60× → 1.57-1.67×. Scale 180 was again above the goal on another machine, 3.0-3.1× (108 ms
// against 36): the floor grid's points still tested each patch of a run not wholly in sight
// through the plan-position table, and a wall's runs went over the end of one row into the next,
// so their boxes lay along all of the wall. Now a run keeps to one row, the lines of a run not
// wholly in sight are told four at a time from the same sides as the test (`sichtlinienVorab`;
// the few left open go to the test), and a wall's rows take the answers of the row below, which
// has the same plan positions. Same grids bit for bit ("ergebnis_hash" at every size, also of the
// rooms above). CI build, cores 13 and 14, load 1.5-3.3, main and this build alternately, one
// thread, three runs each:
//   scale 100:  1.74-1.77× (11.6-11.8 ms against 6.7)  → 1.63-1.65× (10.9-11.0 ms)
//   scale 141:  2.56-2.62× (55.8-56.9 ms against 21.8) → 2.19-2.31× (49.0-51.9 ms)
//   scale 180:  3.03-3.12× (107.6-109.7 ms)  → 2.60-2.76× (92.0-98.8 ms against 35.3-36.5)
//   scale 200:  1.71-1.78× (85.5-87.3 ms)    → 1.56-1.61× (78.6-79.6 ms against 49.2-50.8)
// All threads at scale 180: 3.00-3.12× → 2.61-2.66×. Telling the exchange's lines to a patch the
// same way, and rows of the exchange's runs, were not faster (its table by plan position mostly
// answers from memory). Of what was left of the L's exchange at 180, its sight tests took about
// a tenth of the L's time: two looks per pair into that table, one of them down a column (a cache
// miss each), and every run's box tested anew for each of a wall's rows, which share their plan
// positions. Now one entry holds both lines of a pair, and a run's box is remembered by plan
// position. Same grids bit for bit ("ergebnis_hash" at every size, full precision, as main). CI
// build, cores 13 and 14, load 5.8-6.2, main, first pass and this build alternately, one thread,
// three runs each (the L's ms):
//   scale 100:  main 11.6, first pass 10.8-10.9 → 10.5 ms (1.58×)
//   scale 141:  main 55.6-56.2, first pass 49.2-49.5 → 47.0-47.4 ms (2.15-2.16×)
//   scale 180:  main 107.4-109.5, first pass 92.2-93.1 → 90.5-92.3 ms (2.55-2.56×)
//   scale 200:  main 85.4-86.2, first pass 78.5-79.2 → 77.0-79.5 ms (1.56-1.57×)
// The "all threads" figures above ran on one thread too: the benchmark did not hand its thread
// count to the engine until now. What the user waits for, through the application and its
// stores: see bench_lichtlauf.
void BM_LRaumGemesseneLeuchte(benchmark::State &state)
{
    const Katalog katalog = [] {
        const logbuch::Mitschnitt still;
        return Katalog {{u"ldt"_s, gemesseneLeuchte()}};
    }();
    const double s = double(state.range(0)) / 100;
    QList<QPointF> umriss = {{0, 0}, {8, 0}, {8, 4}, {4, 4}, {4, 8}, {0, 8}};
    for (QPointF &p : umriss)
        p *= s;
    formGegenQuader(state,
                    katalog,
                    raumMitUmriss(umriss, 3, 2, u"ldt"_s),
                    raum(8 * s, 6 * s, 3, 2, u"ldt"_s),
                    static_cast<int>(state.range(1)));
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
BENCHMARK(BM_NichtKonvexGegenQuader)
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_LRaumGemesseneLeuchte)
    ->ArgsProduct({{100, 141, 180, 200}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

QV_BENCH_HAUPT(benchprogramm::standardHaupt)

} // namespace bench_licht
