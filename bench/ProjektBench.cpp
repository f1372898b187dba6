#include "BeispielProjekte.h"
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "kern/json/Schema.h"
#include "models/projekt/EtageAbleitung.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/WandGenerierung.h"

#include <QElapsedTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>
#include <simdjson.h>
#include <sys/resource.h>
#include <thread>

namespace bench_projekt {
QV_BENCH_DATEI(bench_projekt)

using namespace Qt::StringLiterals;

namespace {

constexpr double einheitenProMeter = 50;

projekt::Gitter gitter(int zeilen, int spalten)
{
    projekt::Gitter g(zeilen, spalten);
    for (int i = 0; i < zeilen; ++i)
        for (int j = 0; j < spalten; ++j)
            g.beschreibbareZeile(i)[j] = 300 + i * 1.5 + j * 0.25;
    return g;
}

// Rooms of 4 m × 3 m in rows, 0.24 m apart: every neighbour pair makes an interior wall.
QList<RaumModel> raeume(const QString &etageId, int anzahl, int proReihe, bool mitErgebnissen)
{
    QList<RaumModel> liste;
    for (int i = 0; i < anzahl; ++i) {
        const double x = (i % proReihe) * 4.24 * einheitenProMeter;
        const double y = (i / proReihe) * 3.24 * einheitenProMeter;
        RaumModel r;
        r.id = u"%1-r%2"_s.arg(etageId).arg(i);
        r.parentId = etageId;
        r.bezeichnung = u"Raum %1"_s.arg(i);
        r.deckenhoehe = 2.8;
        r.polygon = {{x, y}, {x, y + 150}, {x + 200, y + 150}, {x + 200, y}};
        WandOeffnung tuer;
        tuer.id = r.id + u"-t"_s;
        tuer.kanteIndex = 2;
        tuer.positionEntlangM = 1.5;
        tuer.breiteM = 0.9;
        WandOeffnung fenster = tuer;
        fenster.id = r.id + u"-f"_s;
        fenster.typ = WandOeffnungsTyp::fenster;
        fenster.kanteIndex = 1;
        r.oeffnungen = {tuer, fenster};
        if (mitErgebnissen) {
            r.emMittelwert = 512;
            r.luxGitterDaten = gitter(12, 16);
            r.bodenLuxGitter = gitter(6, 8);
            r.deckenLuxGitter = gitter(6, 8);
            r.wandLuxGitter = QMap<int, projekt::Gitter> {
                {0, gitter(5, 6)}, {1, gitter(5, 8)}, {2, gitter(5, 6)}, {3, gitter(5, 8)}};
        }
        liste.append(r);
    }
    return liste;
}

ProjektModel grossesProjekt()
{
    ProjektModel p = neuesProjekt(u"Hochhaus"_s, QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    GrundstueckModel g;
    g.id = u"s"_s;
    g.parentId = p.id;
    g.bezeichnung = u"Grundstück"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    b.parentId = g.id;
    b.bezeichnung = u"Turm"_s;
    for (int e = 0; e < 20; ++e) {
        EtageModel etage;
        etage.id = u"e%1"_s.arg(e);
        etage.parentId = b.id;
        etage.bezeichnung = u"%1. OG"_s.arg(e);
        etage.deckenhoehe = 2.8;
        etage.etageNummer = e;
        etage.raeume = raeume(etage.id, 30, 6, true);
        projekt::etageAbleiten(etage);
        b.etagen.append(etage);
    }
    g.gebaeude.append(b);
    p.grundstuecke.append(g);
    return p;
}

void projektSchreiben(benchmark::State &state)
{
    const ProjektModel p = grossesProjekt();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray text = json::schreibe(json::schreibe(p));
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(projektSchreiben)->Unit(benchmark::kMillisecond);

// Reading regenerates the walls of every floor and links its openings.
void projektLesen(benchmark::State &state)
{
    const QByteArray text = json::schreibe(json::schreibe(grossesProjekt()));
    for (auto _ : state)
        benchmark::DoNotOptimize(json::lese<ProjektModel>(json::lies(text)));
}
BENCHMARK(projektLesen)->Unit(benchmark::kMillisecond);

// Opening a large project from its stored text, as the start-up reads a row (arg: MB, 3 and
// 30): the project's records straight from the text, against simdjson parsing the same bytes
// in the same run. Goal for 30 MB: "lesen_ms" under 300 and "verhaeltnis_warm" (reading /
// simdjson's usual reused parser) at most 2. "simdjson_ms" uses a new parser each time;
// "baum_ms" is the former way through a value tree, for comparison. The "cpu_…" counters are
// the process's CPU time of each, all threads and the kernel's page faults included: steadier
// than wall time on a busy machine. The read runs on the benchmark's thread, as it does in the
// loader's workers: no UI thread waits for it.
// Beyond the parse, a floor's rooms and walls cost most: every field a room does not write was a
// comparison with each of its keys, the pairing of a floor's edges measured every edge again for
// each pair, and each generated wall's id was built through a dozen temporary texts. CI build,
// load 10–11 on 15 shared cores, pinned to 0-12, before and after in turns in one session: CPU
// of the read 3 MB 24.8–27.2 → 22.0–23.1 ms, 30 MB 209–230 → 161–177 ms; verhaeltnis_warm 3 MB
// 1.57–1.75 → 1.50–1.58, 30 MB 1.29–1.36 → 1.26–1.31. The wall time of the 3 MB read is the
// parse plus its floors spread over the pool: on a busy machine a helper preempted inside its
// floor keeps the read waiting (3.0 once at load 13).
// Since lux grids are read packed and put aside, each read paid a write per grid and a parse
// with new buffers. Gathered writes, packing without a library call per value and large pages
// for a new parser's buffers, cores 13–14, load 2–6, six runs in turns with the former program:
// lesen_ms 221–234 → 169–182, verhaeltnis_warm 3.91–4.11 → 2.93–3.16. Still above 2: these
// reads lie a second apart (the tree's read between them), so the process has gone quiet in
// between and given the parse's buffers and the freed heap back, which the next read faults in
// again.
// Lux grids are now packed straight from the tape's values (no full block first; the decimals,
// the keys and their range in one pass; the keys written without a branch each), the project's
// floor, room and wall code and the spill file are optimised in every build type, and the spill
// file's check values are taken outside its lock. Cores 12-13, load 8-10 on 15 shared cores,
// three rounds in turns with the former program: cpu_lesen_ms 100-104 → 85-90, lesen_ms 67-72 →
// 59-63, verhaeltnis_warm 2.27-2.45 → 2.03-2.17; all 15 cores busy (load 20): 2.61-3.15 →
// 2.54-2.71. Still above 2: the parse (29 ms) runs alone before the floors are read side by side,
// and this text, without room past its end, is copied into the parser's buffer first, as the
// reused parser's is; a project read from the database comes with that room and skips the copy.
// Now a text of a megabyte or more is parsed in parts: a scan of its brackets and strings finds
// the floors (3 ms for 30 MB), runs of them are parsed side by side, the rest as a small frame.
// Cores 2-3, load 6-8.5 on 15 shared cores, three rounds in turns with the former program:
// lesen_ms 62-64 → 49-52, verhaeltnis_warm 2.11-2.13 → 1.64-1.77, cpu_lesen_ms 91-94 → 91-95;
// with a test run of six jobs on the other cores beside (load 7-12): lesen_ms 67-171 → 53-62,
// verhaeltnis_warm 2.20-4.69 → 1.76-2.03. 3 MB: lesen_ms 7.5-7.6 → 6.2-6.3.
// Now a grid is read in one walk over its rows (a walk for the lengths first touched each row's
// tape once more), its values checked two to a division and its keys stored eight at a time,
// packed on the stack where they are put aside, and the floors' threads no longer wait for each
// other at the spill file: its lock is spun for briefly (2,100 → 560 futex calls a read) and its
// quarter-megabyte writes (some 300 µs each) are made outside it. Cores 2-3, three rounds in
// turns with the former program, quiet (load 2-2.7): cpu_lesen_ms 94-96 → 82-84, lesen_ms 52-53
// → 44, verhaeltnis_warm 1.73-1.79 → 1.46-1.49; beside four processes copying 128 MB blocks on
// cores 6-9 and the tests on cores 10-13 (load 3-5): lesen_ms 57-58 → 47-49, 1.80-1.84 →
// 1.50-1.55; beside eight such processes on cores 6-13 (load 8-11): cpu_lesen_ms 109-124 →
// 90-101, lesen_ms 61-81 → 48-54, 1.89-2.16 → 1.51-1.57; beside a build of two compiler jobs on
// cores 6-9 and four such processes on cores 10-13 (load 7.2): 1.73-1.82 → 1.47-1.55.
void grossesProjektOeffnen(benchmark::State &state)
{
    const QByteArray text = json::schreibe(
        json::schreibe(beispiel::grossesProjekt(1, static_cast<int>(state.range(0)))));
    simdjson::dom::parser warm;
    benchmark::DoNotOptimize(warm.parse(text.constData(), size_t(text.size()), true).error());
    // The thread's reader is warm too, as in a worker that has read a row before.
    benchmark::DoNotOptimize(json::leseText<ProjektModel>(text).id.size());
    qint64 parseNs = 0;
    qint64 warmNs = 0;
    qint64 lesenNs = 0;
    qint64 baumNs = 0;
    qint64 cpuParse = 0;
    qint64 cpuWarm = 0;
    qint64 cpuLesen = 0;
    qint64 cpuBaum = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        qint64 cpu = benchmessung::cpuNs();
        {
            simdjson::dom::parser parser;
            const auto geparst = parser.parse(text.constData(), size_t(text.size()), true);
            benchmark::DoNotOptimize(geparst.error());
        }
        parseNs += t.nsecsElapsed();
        cpuParse += benchmessung::cpuNs() - cpu;
        t.restart();
        cpu = benchmessung::cpuNs();
        benchmark::DoNotOptimize(warm.parse(text.constData(), size_t(text.size()), true).error());
        warmNs += t.nsecsElapsed();
        cpuWarm += benchmessung::cpuNs() - cpu;
        t.restart();
        cpu = benchmessung::cpuNs();
        const ProjektModel p = json::leseText<ProjektModel>(text);
        lesenNs += t.nsecsElapsed();
        cpuLesen += benchmessung::cpuNs() - cpu;
        state.PauseTiming();
        t.restart();
        cpu = benchmessung::cpuNs();
        const ProjektModel b = json::lese<ProjektModel>(json::lies(text));
        baumNs += t.nsecsElapsed();
        cpuBaum += benchmessung::cpuNs() - cpu;
        benchmark::DoNotOptimize(p.id.size() + b.id.size());
        state.ResumeTiming();
    }
    const double n = double(std::max<qint64>(1, state.iterations())) * 1e6;
    state.counters["MB"] = double(text.size()) / 1e6;
    state.counters["simdjson_ms"] = double(parseNs) / n;
    state.counters["simdjson_warm_ms"] = double(warmNs) / n;
    state.counters["lesen_ms"] = double(lesenNs) / n;
    state.counters["baum_ms"] = double(baumNs) / n;
    state.counters["cpu_simdjson_ms"] = double(cpuParse) / n;
    state.counters["cpu_simdjson_warm_ms"] = double(cpuWarm) / n;
    state.counters["cpu_lesen_ms"] = double(cpuLesen) / n;
    state.counters["cpu_baum_ms"] = double(cpuBaum) / n;
    state.counters["verhaeltnis"] = double(lesenNs) / double(std::max<qint64>(1, parseNs));
    state.counters["verhaeltnis_warm"] = double(lesenNs) / double(std::max<qint64>(1, warmNs));
    state.counters["cpu_verhaeltnis_warm"] =
        double(cpuLesen) / double(std::max<qint64>(1, cpuWarm));
}
BENCHMARK(grossesProjektOeffnen)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(5);

// Opening a large project as a loader's worker does that has never read before: each read on a
// thread of its own, against simdjson's reused parser on the benchmark's thread (arg: MB).
// Two cores pinned, the rest of the machine loaded by other builds: with a tape document per
// thread 153 ms, 3.6 times the reused parser (the warm thread's read 68 ms, 1.8 times); with
// idle documents lent across threads 92 ms, 2.5 times. The rest is the new thread's first
// allocations.
// Once lux grids were read packed and put aside, a write each, and a large text's buffers were
// no longer lent, 261–280 ms, 4.6–4.9 times (cores 13–14, load 2–6). Now one document of a large
// text is lent until the process goes quiet, the grids' pieces are written a quarter of a
// megabyte at a time and packed without a library call per value: 120–127 ms, 2.09–2.24 times,
// in six runs in turns with the former program. Without packing at all the read took 97 ms,
// 1.7 times: packing and putting aside cost the rest. The running application on the 30 MB
// home stays at 85 MB resident, 2.84 times the project's data (84.3 MB before).
// With the grids packed straight from the tape (see above), cores 12-13, load 8-10: 2.68-3.34 →
// 2.20-2.51 times. With a large text parsed in parts (see above), cores 2-3, load 6-8.5: frisch_ms
// 72-78 → 56-60, 2.45-2.63 → 1.89-2.06 times; with a test run beside: 2.20-2.50 → 1.97-2.05. The
// rest above the warm thread is still the new thread's first allocations.
// The read's model is handed out of the thread and let go after the clock stops, as the loader
// hands it to the page and as the warm thread's benchmark lets it go: its teardown (7 ms of
// 30 MB of rooms) was counted here alone. Cores 2-3, quiet: 1.99-2.06 → 1.75-1.80 times.
// With the grids' and the spill file's work cut (see above), three rounds in turns with the
// former program: quiet, frisch_ms 53 → 45-47, 1.77-1.78 → 1.34-1.54 times; beside four memory
// copying processes and the tests: 56-57 → 47-50, 1.80-1.84 → 1.49-1.56 times; beside eight:
// 61-69 → 52-54, 1.65-2.00 → 1.45-1.57 times; beside a build and four: 57-58 → 44-48,
// 1.80-1.90 → 1.42-1.53 times.
void grossesProjektOeffnenFrischerFaden(benchmark::State &state)
{
    const QByteArray text = json::schreibe(
        json::schreibe(beispiel::grossesProjekt(1, static_cast<int>(state.range(0)))));
    simdjson::dom::parser warm;
    benchmark::DoNotOptimize(warm.parse(text.constData(), size_t(text.size()), true).error());
    // another thread has read before, as at a start that opened a project already
    std::thread([&text] {
        benchmark::DoNotOptimize(json::leseText<ProjektModel>(text).id.size());
    }).join();
    qint64 frischNs = 0;
    qint64 warmNs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        std::optional<ProjektModel> gelesen;
        std::thread([&text, &gelesen] { gelesen = json::leseText<ProjektModel>(text); }).join();
        frischNs += t.nsecsElapsed();
        gelesen.reset();
        t.restart();
        benchmark::DoNotOptimize(warm.parse(text.constData(), size_t(text.size()), true).error());
        warmNs += t.nsecsElapsed();
    }
    const double n = double(std::max<qint64>(1, state.iterations())) * 1e6;
    state.counters["frisch_ms"] = double(frischNs) / n;
    state.counters["simdjson_warm_ms"] = double(warmNs) / n;
    state.counters["verhaeltnis_warm"] = double(frischNs) / double(std::max<qint64>(1, warmNs));
}
BENCHMARK(grossesProjektOeffnenFrischerFaden)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The reading alone, for a profile of it (arg: MB).
void grossesProjektAusText(benchmark::State &state)
{
    const QByteArray text = json::schreibe(
        json::schreibe(beispiel::grossesProjekt(1, static_cast<int>(state.range(0)))));
    for (auto _ : state)
        benchmark::DoNotOptimize(json::leseText<ProjektModel>(text).id.size());
}
BENCHMARK(grossesProjektAusText)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);

void waendeInnenkanten(benchmark::State &state)
{
    const QList<RaumModel> liste = raeume(u"e"_s, static_cast<int>(state.range(0)), 20, false);
    const projekt::RaumPolygone polygone = projekt::raumPolygoneInMetern(liste, einheitenProMeter);
    const QList<WandModel> gespeichert =
        projekt::generiereWaendeAusInnenkantenPolygonen(u"e"_s, polygone, {});
    state.counters["waende"] = static_cast<double>(gespeichert.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            projekt::generiereWaendeAusInnenkantenPolygonen(u"e"_s, polygone, gespeichert));
}
BENCHMARK(waendeInnenkanten)->Arg(200)->Unit(benchmark::kMillisecond);

// The whole derivation of a floor of 200 rooms, openings included, as a load does it.
void etageAbleitenGross(benchmark::State &state)
{
    EtageModel etage;
    etage.id = u"e"_s;
    etage.raeume = raeume(etage.id, static_cast<int>(state.range(0)), 20, false);
    projekt::etageAbleiten(etage);
    for (auto _ : state) {
        EtageModel kopie = etage;
        projekt::etageAbleiten(kopie);
        benchmark::DoNotOptimize(kopie);
    }
}
BENCHMARK(etageAbleitenGross)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

QV_BENCH_HAUPT(benchprogramm::standardHaupt)

} // namespace bench_projekt
