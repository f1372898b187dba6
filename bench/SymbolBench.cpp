// Plan symbols of a busy floor repainted from scratch: 2,000 labelled luminaires of a catalogue
// size, 500 furniture pieces, 300 fire-safety signs and 300 wall outlets at 1920 × 1080.
// Goal: ≤ 8 ms for every repaint, not the median: each repetition reports its longest repaint
// ("ui_laengste_ms"), its 99th percentile and how many took longer than 8 ms ("ueber_8ms"), and
// the "_max" row the largest of the repetitions. CI build, cores 9 and 10 while other builds
// loaded the rest of the machine (load 7-16): median repaint 3.7-4.6 ms, the longest of a
// repetition 5.9-19 ms (99th percentile 6.5-11.9 ms); the floor without symbols 1.7 ms with a
// longest of 5-6 ms. Timed in parts, a slow repaint is slow in every part alike (the symbols,
// the grid's copy and the blit each twice their usual time, over stretches of a few repaints),
// and at times the UI thread woke 2.5-3 ms after the drawing thread was done: the cores were
// shared then (kswapd0 and kcompactd0 ran on them), so the tail measures the machine. The same
// build at load 2.5, two runs of five repetitions: median 4.6-4.8 ms, every repaint ≤ 7.6 ms (99th
// percentile 6.3-7.5 ms, none over 8 ms); the floor without symbols 1.2-1.3 ms, longest 2.4 ms. As
// on the canvas, the plan keeps its picture; every run selects another luminaire, so the kept
// picture is drawn anew with every symbol. The signs show their pictures, loaded once before.
// Repeated symbols are blitted from pictures kept per look and 1/8-px step (`StempelSpeicher`);
// Release, two cores, load 18-28: 65.8 ms before, 6.1-7.4 ms mean now. Per repaint about 50 M
// instructions remain on the drawing thread (callgrind): luminaires 32 M (key, hull, blit),
// furniture 6 M, signs 5 M, outlets 3 M; and 17 M on the calling thread (the frame's fill and the
// blit of the kept picture). CI build, load 15-25 on 15 cores, old and new alternately: the
// repaint 9.3-10.3 ms wall and 8.6-10.2 ms CPU → 5.8-9.0 ms and 5.8-7.9 ms, the floor without
// symbols 1.9-2.7 ms → 1.3-2.5 ms (a kept look now brings its hull, so a luminaire's label sizes
// are not measured again). The cost that did not depend on the symbols was the grid drawn anew
// whenever the view moved
// (`eineArt` pans by a pixel): 23-31 ms → 2.2-4.1 ms, as the grid's picture now has a margin and
// a pan by whole pixels cuts the view from it. Two sizes: no symbols 1.3-2.5 ms, 3,100 symbols
// 5.8-9.0 ms, so about 1.5-2 µs per symbol on top of the frame's fixed 1.3-2.5 ms.
// Next round (perf): building the keys took 9 % of the repaint's samples and the callables passed
// to the keeper 3.5 % (each a heap allocation); keys now sit on the stack, callables are
// borrowed, an outlet's label sizes are measured only for a new look, and the run reads the
// selected luminaire without detaching the list the kept picture shares. CI build, load 10-20 on
// 15 cores, old and new alternately, six runs: 6.9-7.8 ms wall and 6.8-7.8 ms CPU → 5.7-7.3 ms
// and 5.5-6.7 ms; the floor without symbols unchanged at 1.4-2.7 ms. What every repaint pays is
// the copy of the grid's picture into the kept picture (13 % of the samples), the blit of the
// kept picture (13 %) and the caller's fill (5 %).
// These draw through the plan painter alone; the canvas widget's own repaints of such a floor,
// opened through the application context, are timed by `bench_leinwandwarm`.
// Also: a furniture model of 60,000 triangles projected to its outline ≤ 30 ms, and drawn from
// the kept outline ≤ 2 ms; the same floor repainted with that model on every furniture piece.
// Also: the 33 safety-sign pictures loaded from the program's resources, ≤ 300 ms in all with
// no block of the UI thread over 16 ms; the 17 installation pictures the same way, ≤ 50 ms.

#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "logik/plan/MoebelProjektion.h"
#include "logik/plan/PiktogrammCache.h"
#include "logik/plan/PlanMaler.h"
#include "logik/plan/SymbolBilder.h"
#include "logik/szene/Mesh3D.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace bench_symbole {
QV_BENCH_DATEI(bench_symbole)

using namespace Qt::StringLiterals;

namespace {

PiktogrammCache *symbolBilder = nullptr;

// Waits in the event loop like the UI thread would and returns its longest single turn, ms.
double warteMitLaengstemBlock(const QFuture<void> &f)
{
    double laengster = 0;
    while (!f.isFinished()) {
        QElapsedTimer runde;
        runde.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        laengster = std::max(laengster, runde.nsecsElapsed() / 1e6);
    }
    QElapsedTimer runde;
    runde.start();
    QCoreApplication::processEvents();
    return std::max(laengster, runde.nsecsElapsed() / 1e6);
}

constexpr int leuchtenSpalten = 50;
constexpr int leuchtenZeilen = 40;
constexpr double rasterM = 0.75;

plan::PlanEingabe vieleSymbole()
{
    plan::PlanEingabe e;
    e.piktogramme = symbolBilder;
    // 0.5 px per unit: the whole floor on screen, bodies of 0.6 m still wear their labels
    e.ansicht = {{40, 40}, 0.5};
    e.leuchtenLabels = true;
    e.installationsModus = true;
    LeuchteModel typ;
    typ.id = u"panel"_s;
    typ.laengeM = 0.6;
    typ.breiteM = 0.6;
    typ.isym = 4;
    typ.artikelNummer = u"PL-625-840"_s;
    typ.hersteller = u"Lichtwerk"_s;
    e.leuchtenTypen.insert(typ.id, typ);
    for (int j = 0; j < leuchtenZeilen; ++j)
        for (int k = 0; k < leuchtenSpalten; ++k) {
            LeuchtenInstanz l;
            l.id = u"l%1_%2"_s.arg(j).arg(k);
            l.leuchtenId = typ.id;
            l.position = {0.4 + k * rasterM, 0.4 + j * rasterM};
            l.rotationZ = (j * 7 + k * 3) % 4 == 0 ? 90 : 0;
            if ((j + k) % 25 == 0)
                l.kontext = LeuchtenKontext::notbeleuchtung;
            e.leuchten.append(l);
        }
    for (int i = 0; i < 500; ++i) {
        MoebelInstanz m;
        m.id = u"m%1"_s.arg(i);
        m.typ = static_cast<MoebelTyp>(i % 20);
        m.positionM = {0.7 + (i % 25) * 1.5, 0.7 + (i / 25) * 1.5};
        m.breiteM = 1.2;
        m.tiefeM = 0.7;
        e.etage.moebel.append(m);
    }
    for (int i = 0; i < 300; ++i) {
        auto s = BrandschutzSymbolInstanz::neu({0.2 + (i % 30) * 1.25, 0.2 + (i / 30) * 3.0},
                                               static_cast<BrandschutzSymbol>(i % 27));
        s.id = u"s%1"_s.arg(i);
        s.anzahl = i % 4 == 0 ? 3 : 1;
        e.etage.brandschutzSymbole.append(s);
    }
    QList<WandauslassInstanz> auslaesse;
    for (int i = 0; i < 300; ++i) {
        WandauslassInstanz w;
        w.id = u"w%1"_s.arg(i);
        w.raumId = u"r"_s;
        w.position = {(i % 60) * 0.62, (i / 60) * 7.5};
        auslaesse.append(w);
    }
    e.wandauslaesseProRaum.insert(u"r"_s, auslaesse);
    return e;
}

// Repaints the floor as the canvas does; each run selects another luminaire, so the kept
// picture is drawn anew.
// The repaint runs on the UI thread, which waits for the kept picture drawn on a pool thread:
// its longest repaint is the UI thread's longest block ("ui_laengste_ms"); the CPU column counts
// every thread of the process.
void neuZeichnen(benchmark::State &state, plan::PlanEingabe e, plan::PlanMaler &maler)
{
    QImage bild(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    maler.setzeBildPuffer(true);
    int runde = 0;
    std::vector<qint64> dauern;
    // the canvas has shown the floor before: its symbols' pictures are kept
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        maler.paint(p, e, bild.size());
    }
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        // read without detaching the list the kept picture shares, as the canvas reads its input
        e.auswahl.setze({ElementArt::leuchte, e.leuchten.at(runde++ % 2).id});
        bild.fill(Qt::black);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        maler.paint(p, e, bild.size());
        dauern.push_back(uhr.nsecsElapsed());
    }
    std::sort(dauern.begin(), dauern.end());
    const auto ms = [&dauern](double anteil) {
        return dauern.empty()
            ? 0.0
            : double(
                  dauern[std::min(dauern.size() - 1, std::size_t(anteil * double(dauern.size())))])
                / 1e6;
    };
    state.counters["ui_laengste_ms"] = ms(1);
    state.counters["ui_p99_ms"] = ms(0.99);
    state.counters["spitze_mb"] = benchmessung::speicherMb("VmHWM");
    state.counters["ueber_8ms"] =
        double(dauern.end() - std::upper_bound(dauern.begin(), dauern.end(), qint64(8'000'000)));
}

// The longest of the repetitions beside their mean and median: the goal holds for every repaint.
double groesster(const std::vector<double> &werte)
{
    return werte.empty() ? 0 : *std::max_element(werte.begin(), werte.end());
}

void symboleNeuZeichnen(benchmark::State &state)
{
    plan::PlanMaler maler;
    neuZeichnen(state, vieleSymbole(), maler);
}
BENCHMARK(symboleNeuZeichnen)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("max", groesster)
    ->ReportAggregatesOnly(true);

// The same repaint of a floor with two luminaires and nothing else: what every repaint of the
// kept picture costs whatever the floor holds (the frame's fill, the grid, the hand-over to the
// drawing thread, the blit of the picture).
void leerNeuZeichnen(benchmark::State &state)
{
    plan::PlanEingabe e = vieleSymbole();
    e.leuchten = e.leuchten.mid(0, 2);
    e.etage.moebel.clear();
    e.etage.brandschutzSymbole.clear();
    e.wandauslaesseProRaum.clear();
    plan::PlanMaler maler;
    neuZeichnen(state, e, maler);
}
BENCHMARK(leerNeuZeichnen)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("max", groesster)
    ->ReportAggregatesOnly(true);

// A zoom step: the scale alternates, so every symbol picture and the grid are drawn anew.
void nachZoom(benchmark::State &state, plan::PlanEingabe e)
{
    QImage bild(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    plan::PlanMaler maler;
    maler.setzeBildPuffer(true);
    int runde = 0;
    for (auto _ : state) {
        e.ansicht.scale = runde++ % 2 == 0 ? 0.5 : 0.55;
        bild.fill(Qt::black);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        maler.paint(p, e, bild.size());
    }
}

void symboleNachZoom(benchmark::State &state)
{
    nachZoom(state, vieleSymbole());
}
BENCHMARK(symboleNachZoom)->Unit(benchmark::kMillisecond);

// Each kind alone, to tell where the time goes.
void eineArt(benchmark::State &state)
{
    plan::PlanEingabe e = vieleSymbole();
    const int art = static_cast<int>(state.range(0));
    if (art != 0)
        e.leuchten.clear();
    if (art != 1)
        e.etage.moebel.clear();
    if (art != 2)
        e.etage.brandschutzSymbole.clear();
    if (art != 3)
        e.wandauslaesseProRaum.clear();
    QImage bild(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    plan::PlanMaler maler;
    maler.setzeBildPuffer(true);
    int runde = 0;
    for (auto _ : state) {
        if (!e.leuchten.isEmpty())
            e.auswahl.setze({ElementArt::leuchte, e.leuchten.at(runde++ % 2).id});
        else
            e.ansicht.offset.rx() += (runde++ % 2) ? 1 : -1;
        bild.fill(Qt::black);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        maler.paint(p, e, bild.size());
    }
}
BENCHMARK(eineArt)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// A closed grid of 60,000 triangles, an armchair's worth of a scanned model.
Mesh3D moebelModell()
{
    constexpr int seite = 173;
    Mesh3D m;
    for (int j = 0; j <= seite; ++j)
        for (int i = 0; i <= seite; ++i) {
            Vertex3D v;
            const double x = static_cast<double>(i) / seite, z = static_cast<double>(j) / seite;
            v.position = {x, 0.4 + 0.3 * std::sin(6 * x) * std::cos(5 * z), z};
            m.vertices.append(v);
        }
    for (int j = 0; j < seite && m.dreiecke.size() < 60000; ++j)
        for (int i = 0; i < seite && m.dreiecke.size() < 60000; ++i) {
            const int a = j * (seite + 1) + i, b = a + 1, c = a + seite + 1, d = c + 1;
            m.dreiecke.append(Dreieck3D {a, b, d, (i / 20) % 4});
            if (m.dreiecke.size() < 60000)
                m.dreiecke.append(Dreieck3D {a, d, c, (i / 20) % 4});
        }
    return m;
}

void modellProjizieren(benchmark::State &state)
{
    const Mesh3D modell = moebelModell();
    QImage bild(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        moebelprojektion::Projektion p;
        QPainter maler(&bild);
        state.PauseTiming();
        maler.scale(4, 4);
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            p.zeichneDraufsicht(maler, u"sessel"_s, modell, {3, 3}, 20, 1.0, 0.9, 0xFF00ACC1, 0.6));
    }
    state.counters["dreiecke"] = static_cast<double>(modell.dreiecke.size());
}
BENCHMARK(modellProjizieren)->Unit(benchmark::kMillisecond);

// Every furniture piece of the floor with one catalogue model of 60,000 triangles.
plan::PlanEingabe mitModellen(plan::PlanEingabe e)
{
    const auto modell = std::make_shared<const Mesh3D>(moebelModell());
    for (const MoebelInstanz &m : std::as_const(e.etage.moebel))
        e.moebelModelle.insert(m.id, {u"sessel"_s, modell});
    return e;
}

// The busy floor's repaint when every furniture piece shows a catalogue model of 60,000
// triangles, drawn as `symboleNeuZeichnen`: the outline is projected in the first run, then
// each piece blits its stamped look.
void symboleMitModellen(benchmark::State &state)
{
    plan::PlanMaler maler;
    neuZeichnen(state, mitModellen(vieleSymbole()), maler);
    state.counters["projektionen"] = maler.moebelProjektion().projektionen();
}
BENCHMARK(symboleMitModellen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same floor zoomed: each outline's picture at the new zoom step, then every stamp anew.
void symboleMitModellenNachZoom(benchmark::State &state)
{
    nachZoom(state, mitModellen(vieleSymbole()));
}
BENCHMARK(symboleMitModellenNachZoom)->Unit(benchmark::kMillisecond);

// The projection alone: unit box and one path per part, without the first picture.
void modellNurProjektion(benchmark::State &state)
{
    const Mesh3D modell = moebelModell();
    for (auto _ : state) {
        const auto einheit = moebelprojektion::einheitsMesh(modell);
        benchmark::DoNotOptimize(moebelprojektion::draufsicht(*einheit, 1.0, 0.9));
    }
}
BENCHMARK(modellNurProjektion)->Unit(benchmark::kMillisecond);

// The outline kept from the first call: one fill and one stroke per model part.
void modellAusCache(benchmark::State &state)
{
    const Mesh3D modell = moebelModell();
    QImage bild(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    moebelprojektion::Projektion p;
    {
        QPainter maler(&bild);
        p.zeichneDraufsicht(maler, u"sessel"_s, modell, {3, 3}, 20, 1.0, 0.9, 0xFF00ACC1, 0.6);
    }
    for (auto _ : state) {
        QPainter maler(&bild);
        maler.scale(4, 4);
        benchmark::DoNotOptimize(
            p.zeichneDraufsicht(maler, u"sessel"_s, modell, {3, 3}, 20, 1.0, 0.9, 0xFF00ACC1, 0.6));
    }
}
BENCHMARK(modellAusCache)->Unit(benchmark::kMillisecond);

// A fresh cache each run: reading, parsing and rasterising all 33 files on the worker, and the
// UI thread's turn that takes the pictures over.
void piktogrammeLaden(benchmark::State &state)
{
    double block = 0;
    for (auto _ : state) {
        PiktogrammCache cache(std::make_unique<RessourcenQuelle>());
        block = std::max(block, warteMitLaengstemBlock(cache.preload()));
        if (cache.anzahl() != 33)
            state.SkipWithError("nicht alle Bilder geladen");
    }
    state.counters["ui_block_ms"] = block;
}
BENCHMARK(piktogrammeLaden)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// A fresh cache each run: the 17 installation PNGs read and decoded on the worker.
void installationsBilderLaden(benchmark::State &state)
{
    double block = 0;
    for (auto _ : state) {
        SymbolBildCache cache(std::make_unique<RessourcenQuelle>());
        block = std::max(block, warteMitLaengstemBlock(cache.preload()));
        if (cache.anzahl() != 17)
            state.SkipWithError("nicht alle Bilder geladen");
    }
    state.counters["ui_block_ms"] = block;
}
BENCHMARK(installationsBilderLaden)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int haupt(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PiktogrammCache bilder(std::make_unique<RessourcenQuelle>());
    warteMitLaengstemBlock(bilder.preload());
    symbolBilder = &bilder;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_symbole
