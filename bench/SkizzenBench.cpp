// The sketch editor's eraser and repaint on a heavy drawing: 200 strokes of 500 points each
// over a photo on a 1920 × 1080 drawing area. Goals: one eraser test (every segment of every
// object) under 4 ms, one repaint of the whole area, the background image already scaled
// once to screen size and the finished objects kept on a layer of their own (drawn anew only
// when they change), under 16 ms. "max_ms" is the slowest single run; "ebene_ms" the drawing
// of that layer, which a finished stroke costs once.
// Debug build (ci preset), shared machine under load: the eraser test 2.5 ms (slowest 2.7),
// the repaint 1.6 ms (slowest 7.2) — both within the goals. Drawing every object on each
// repaint took 520 ms, hence the layer; drawing the layer itself takes 340 ms on this drawing,
// paid once when a stroke is finished, undone or erased.
// Run: build/<preset>/bench/bench_skizzen
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "logik/planblatt/SkizzenMaler.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>

namespace bench_skizzen {
QV_BENCH_DATEI(bench_skizzen)

namespace {

QList<planblatt::SkizzenObjekt> zeichnung()
{
    QList<planblatt::SkizzenObjekt> l;
    for (int o = 0; o < 200; ++o) {
        planblatt::SkizzenObjekt s;
        s.farbe = QColor::fromHsv((o * 37) % 360, 200, 230);
        s.breite = o % 2 ? 3 : 7;
        for (int i = 0; i < 500; ++i)
            s.punkte.append(QPointF(40 + i * 3.5, 60 + o * 4.5 + 20 * std::sin(i / 15.0 + o)));
        l.append(s);
    }
    return l;
}

void radierTreffer(benchmark::State &state)
{
    const QList<planblatt::SkizzenObjekt> objekte = zeichnung();
    qint64 maxNs = 0;
    qsizetype bleiben = 0;
    const qint64 cpu = benchmessung::cpuNs();
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        // a point beside every stroke: each segment of each object is measured
        bleiben = planblatt::ohneRadierTreffer(objekte, QPointF(1900, 1070)).size();
        maxNs = std::max(maxNs, uhr.nsecsElapsed());
        benchmark::DoNotOptimize(bleiben);
    }
    state.counters["max_ms"] = static_cast<double>(maxNs) / 1e6;
    state.counters["cpu_ms"] = benchmark::Counter(double(benchmessung::cpuNs() - cpu) / 1e6,
                                                  benchmark::Counter::kAvgIterations);
    state.counters["bleiben"] = static_cast<double>(bleiben);
}
BENCHMARK(radierTreffer)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

void neuZeichnen(benchmark::State &state)
{
    planblatt::MalAuftrag auftrag;
    auftrag.objekte = zeichnung();
    QImage foto(4000, 3000, QImage::Format_RGB32);
    foto.fill(QColor(120, 130, 140));
    const QSize flaeche(1920, 1080);
    // as the editor decodes a photo once at screen size
    auftrag.bild = foto.scaled(planblatt::bildRechteck(foto.size(), flaeche).size().toSize(),
                               Qt::KeepAspectRatio,
                               Qt::SmoothTransformation);
    // what a pointer move repaints: the finished objects come from their layer
    auftrag.ebene = planblatt::objektEbene(auftrag.objekte,
                                           planblatt::bildRechteck(foto.size(), flaeche).size());
    auftrag.aktuellePunkte = QList<QPointF> {{10, 10}, {200, 300}, {400, 320}};
    QImage ziel(flaeche, QImage::Format_ARGB32_Premultiplied);
    qint64 maxNs = 0;
    const qint64 cpu = benchmessung::cpuNs();
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        QPainter p(&ziel);
        planblatt::male(p, flaeche, auftrag);
        p.end();
        maxNs = std::max(maxNs, uhr.nsecsElapsed());
    }
    state.counters["max_ms"] = static_cast<double>(maxNs) / 1e6;
    state.counters["cpu_ms"] = benchmark::Counter(double(benchmessung::cpuNs() - cpu) / 1e6,
                                                  benchmark::Counter::kAvgIterations);
    QElapsedTimer ebene;
    ebene.start();
    const QImage neu = planblatt::objektEbene(auftrag.objekte,
                                              planblatt::bildRechteck(foto.size(), flaeche).size());
    state.counters["ebene_ms"] = static_cast<double>(ebene.nsecsElapsed()) / 1e6;
    benchmark::DoNotOptimize(neu.constBits());
}
BENCHMARK(neuZeichnen)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int haupt(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_skizzen
