// The plan painter on a large floor and the isolux lines of a large hall. Goals: warm repaint
// of the floor at 1920 × 1080 ≤ 16 ms median and ≤ 25 ms p95, cold ≤ 150 ms; isolux of a
// 200 × 400 grid with nine levels ≤ 20 ms cold, then served from the cache. The cold paint is
// also measured on the floor the canvas's input is measured on (`planKaltVolleEtage`): 400 rooms
// of eight corners, 8,000 luminaires, 800 wall outlets, 60 cable runs of 25 segments and 300
// furniture pieces, in the installation mode so that the outlets show. Release, load 3-8 on 15
// cores: median 112-149 ms; without the cable runs 76-90 ms.
// Where the first picture of the 400-room floor goes (perf, CI build): the grid's picture with
// its margin 37 %, the dashed cable runs 32 % (every dash's round caps through the stroker),
// rooms 10 %, luminaires 7 %, escape routes 5 %. The grid's picture drawn in bands of rows on
// several threads gave the same pixels where the pixel ratio is a power of two, but on busy
// cores no shorter wall time and 1.5-2.4× the CPU time, so it stays in one piece. CI build, load
// 10-20 on 15 cores, old and new alternately, three runs each: 130-137 ms → 130-134 ms wall,
// 128-135 ms → 124-129 ms CPU (the symbols' keys and callables no longer allocate).
// The grid's picture drawn packed (only the rows and columns near lines, the rest copied; same
// pixels): CI build, load 9-11 on 15 cores, old and new alternately, three runs each:
// planKaltVolleEtage 137-144 ms → 102-114 ms wall and CPU, planKalt 115-117 ms → 91-105 ms wall;
// planWarm keeps the grid's picture and stays at 0.9-1.1 ms.
// A run of rows or columns with its lines at the same places as one before it read from that one
// rather than packed again (same pixels), CI build, load 10 on 15 cores, old and new in the same
// minute, median of three: rasterBildGepackt 11.9 → 4.1 ms, 5.4 → 1.6 ms (the page tests' zoom),
// 24 → 3.2 ms; planKaltVolleEtage 102 → 89 ms, planKalt 94 → 85 ms wall.

#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "logik/plan/Isolux.h"
#include "logik/plan/PlanMaler.h"
#include "logik/plan/RasterBild.h"
#include "logik/plan/SchnittMaler.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/WandauslassFeldTyp.h"
#include "models/projekt/Gitter.h"
#include "models/projekt/WandauslassInstanz.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <QTransform>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace bench_leinwand {
QV_BENCH_DATEI(bench_leinwand)

using namespace Qt::StringLiterals;

namespace {

constexpr int raumSpalten = 20;
constexpr int raumZeilen = 10;
constexpr double raumBreiteM = 6;
constexpr double raumTiefeM = 5;

// An illuminance field of a row of luminaires, falling off towards the walls.
projekt::Gitter feld(int zeilen, int spalten, double phase)
{
    projekt::Gitter werte(zeilen, spalten);
    for (int j = 0; j < zeilen; ++j)
        for (int k = 0; k < spalten; ++k)
            werte.beschreibbareZeile(j)[k] =
                350 + 220 * std::sin(j * 0.35 + phase) * std::cos(k * 0.27 - phase) + 1.5 * k;
    return werte;
}

// 200 rooms of 6 × 5 m, 1,500 luminaires, 300 outlets' worth of furniture and a lux grid at
// 0.25 m in every room.
plan::PlanEingabe grosseEtage()
{
    plan::PlanEingabe e;
    int leuchtenNr = 0;
    for (int zeile = 0; zeile < raumZeilen; ++zeile)
        for (int spalte = 0; spalte < raumSpalten; ++spalte) {
            const QString id = u"r%1_%2"_s.arg(zeile).arg(spalte);
            const QPointF o(spalte * raumBreiteM * 50, zeile * raumTiefeM * 50);
            e.raeume.append({id,
                             {o,
                              o + QPointF(raumBreiteM * 50, 0),
                              o + QPointF(raumBreiteM * 50, raumTiefeM * 50),
                              o + QPointF(0, raumTiefeM * 50)},
                             u"Raum %1"_s.arg(zeile * raumSpalten + spalte + 1)});
            WandOeffnung tuer;
            tuer.typ = WandOeffnungsTyp::tuer;
            tuer.kanteIndex = 2;
            tuer.positionEntlangM = 1;
            tuer.breiteM = 0.9;
            WandOeffnung fenster = tuer;
            fenster.typ = WandOeffnungsTyp::fenster;
            fenster.kanteIndex = 0;
            fenster.positionEntlangM = 3;
            fenster.breiteM = 1.6;
            e.raumOeffnungen.insert(id, {tuer, fenster});
            for (int i = 0; i < 8 && leuchtenNr < 1500; ++i, ++leuchtenNr) {
                LeuchtenInstanz l;
                l.id = u"l%1"_s.arg(leuchtenNr);
                l.position = o / 50 + QPointF(0.75 + (i % 4) * 1.5, 1.25 + (i / 4) * 2.5);
                e.leuchten.append(l);
            }
            MoebelInstanz m;
            m.id = u"m"_s + id;
            m.positionM = o / 50 + QPointF(3, 2.5);
            m.breiteM = 1.6;
            m.tiefeM = 0.8;
            e.etage.moebel.append(m);
            e.luxGitter.append({id,
                                o,
                                12.5,
                                12.5,
                                feld(static_cast<int>(raumTiefeM * 4) + 1,
                                     static_cast<int>(raumBreiteM * 4) + 1,
                                     spalte * 0.3 + zeile),
                                500});
        }
    // the whole floor in a 1920 × 1080 window
    e.ansicht = {{40, 40}, 1080.0 / (raumZeilen * raumTiefeM * 50) * 0.9};
    return e;
}

// A repaint as the pointer moves: the tape measure follows it, the floor and the view stay.
void planWarm(benchmark::State &state)
{
    plan::PlanEingabe e = grosseEtage();
    QImage bild(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    plan::PlanMaler maler;
    maler.setzeBildPuffer(true);
    e.massbandPunkt1 = QPointF(100, 100);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        maler.paint(p, e, bild.size());
    }
    int schritt = 0;
    for (auto _ : state) {
        e.cursorPosition = QPointF(400 + schritt % 200, 300);
        ++schritt;
        bild.fill(0xFF0E1117);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        maler.paint(p, e, bild.size());
    }
}
BENCHMARK(planWarm)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(false);

// The first picture of a floor, with a painter of its own on every pass.
void malKalt(benchmark::State &state, const plan::PlanEingabe &e)
{
    QImage bild(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        plan::PlanMaler maler;
        maler.setzeBildPuffer(true);
        bild.fill(0xFF0E1117);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        maler.paint(p, e, bild.size());
    }
}

void planKalt(benchmark::State &state)
{
    malKalt(state, grosseEtage());
}
// The picture is drawn on a pool thread, so CPU time counts every thread of the process.
BENCHMARK(planKalt)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The floor of the input benchmark: 20 × 20 rooms of 5 × 4 m with eight corners each (the
// midpoints of the edges count as corners), 20 luminaires and two wall outlets in every room,
// 60 cable runs of 25 segments across the rows and 300 furniture pieces.
plan::PlanEingabe volleEtage()
{
    constexpr int n = 20;
    constexpr double b = 250;
    constexpr double t = 200;
    plan::PlanEingabe e;
    for (int zeile = 0; zeile < n; ++zeile)
        for (int spalte = 0; spalte < n; ++spalte) {
            const QString id = u"r%1_%2"_s.arg(zeile).arg(spalte);
            const QPointF o(spalte * b, zeile * t);
            e.raeume.append({id,
                             {o,
                              o + QPointF(b / 2, 0),
                              o + QPointF(b, 0),
                              o + QPointF(b, t / 2),
                              o + QPointF(b, t),
                              o + QPointF(b / 2, t),
                              o + QPointF(0, t),
                              o + QPointF(0, t / 2)},
                             u"Raum %1"_s.arg(zeile * n + spalte + 1)});
            for (int i = 0; i < 20; ++i) {
                LeuchtenInstanz l;
                l.id = id + u"-"_s + QString::number(i);
                l.leuchtenId = u"panel"_s;
                l.position = o / 50 + QPointF(0.5 + (i % 5), 0.5 + (i / 5) * 0.9);
                e.leuchten.append(l);
            }
            WandauslassInstanz links;
            links.id = id + u"-wa1"_s;
            links.raumId = id;
            links.position = o / 50 + QPointF(0.02, 1);
            links.wandWinkelRad = std::numbers::pi / 2;
            links.nummerLabel = u"WA-1"_s;
            links.felderOben = {WandauslassFeldTyp::wippschalter};
            links.felderUnten = {WandauslassFeldTyp::steckdose230V};
            WandauslassInstanz oben = links;
            oben.id = id + u"-wa2"_s;
            oben.position = o / 50 + QPointF(2.5, 0.02);
            oben.wandWinkelRad = 0;
            oben.nummerLabel = u"WA-2"_s;
            e.wandauslaesseProRaum.insert(id, {links, oben});
            if (e.etage.moebel.size() < 300) {
                MoebelInstanz m;
                m.id = u"m"_s + id;
                m.positionM = o / 50 + QPointF(2.5, 3.6);
                m.breiteM = 1.2;
                m.tiefeM = 0.4;
                e.etage.moebel.append(m);
            }
        }
    // three runs along every row of rooms, between the second and third row of luminaires, each
    // turning down and up again at every room's wall
    for (int k = 0; k < 60; ++k) {
        const double y = (k / 3) * t + 88 + (k % 3) * 4;
        QList<QPointF> punkte;
        for (int i = 0; i <= 25; ++i)
            punkte.append({i * b * n / 25.0, y + (i % 2) * 2});
        e.kabelstraenge.append({u"k%1"_s.arg(k), {punkte}, u"NYM-J 5x1.5"_s, {}, {}, std::nullopt});
    }
    // the outlets show in the installation mode only
    e.installationsModus = true;
    e.ansicht = {{40, 40}, 1080.0 / (n * t) * 0.9};
    return e;
}

// The first picture of that floor.
void planKaltVolleEtage(benchmark::State &state)
{
    malKalt(state, volleEtage());
}
BENCHMARK(planKaltVolleEtage)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The footprints of all 1,500 luminaires of five types as the canvas draws them: the kept
// picture drawn anew on every pass (the view moves by a pixel), the look-ups from the per-type
// cache after the first pass.
void planFootprints(benchmark::State &state)
{
    plan::PlanEingabe e = grosseEtage();
    e.raeume.clear();
    e.raumOeffnungen.clear();
    e.luxGitter.clear();
    e.etage.moebel.clear();
    for (int t = 0; t < 5; ++t) {
        LeuchteModel typ;
        typ.id = u"typ%1"_s.arg(t);
        typ.cAngles = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360};
        typ.gAngles = {0, 15, 30, 45, 60, 75, 90};
        for (int c = 0; c < typ.cAngles.size(); ++c) {
            QList<double> reihe;
            for (int g = 0; g < typ.gAngles.size(); ++g)
                reihe.append(500 * std::cos(g * 0.2) * (1 + 0.4 * std::cos(c * 0.5 + t)));
            typ.candelaMatrix.append(reihe);
        }
        e.leuchtenTypen.insert(typ.id, typ);
    }
    for (qsizetype i = 0; i < e.leuchten.size(); ++i)
        e.leuchten[i].leuchtenId = u"typ%1"_s.arg(i % 5);
    e.alleFootprints = true;
    QImage bild(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    plan::PlanMaler maler;
    maler.setzeBildPuffer(true);
    int schritt = 0;
    for (auto _ : state) {
        e.ansicht.offset.setX(40 + (++schritt % 2));
        bild.fill(0xFF0E1117);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        maler.paint(p, e, bild.size());
    }
    state.counters["berechnungen"] = maler.footprints().berechnungen();
}
BENCHMARK(planFootprints)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The same floor without footprints, so the difference is what the footprints cost.
void planOhneFootprints(benchmark::State &state)
{
    plan::PlanEingabe e = grosseEtage();
    e.raeume.clear();
    e.raumOeffnungen.clear();
    e.luxGitter.clear();
    e.etage.moebel.clear();
    QImage bild(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    plan::PlanMaler maler;
    maler.setzeBildPuffer(true);
    int schritt = 0;
    for (auto _ : state) {
        e.ansicht.offset.setX(40 + (++schritt % 2));
        bild.fill(0xFF0E1117);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        maler.paint(p, e, bild.size());
    }
}
BENCHMARK(planOhneFootprints)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void isoluxHalleKalt(benchmark::State &state)
{
    // a 50 × 100 m hall at 0.25 m
    const isolux::LuxRaster r {u"halle"_s, {}, 12.5, 12.5, feld(200, 400, 0.4), 500};
    for (auto _ : state)
        benchmark::DoNotOptimize(isolux::berechne(r));
}
BENCHMARK(isoluxHalleKalt)->Unit(benchmark::kMillisecond);

void isoluxHalleGecacht(benchmark::State &state)
{
    const isolux::LuxRaster r {u"halle"_s, {}, 12.5, 12.5, feld(200, 400, 0.4), 500};
    plan::PlanMaler maler;
    (void)maler.isoluxBild(r);
    for (auto _ : state)
        benchmark::DoNotOptimize(&maler.isoluxBild(r));
}
BENCHMARK(isoluxHalleGecacht)->Unit(benchmark::kMicrosecond);

// The grid's picture alone, as the canvas keeps it (a full-HD view and its 64 px margin), at
// the big floor's zoom (0.5 m lines 9.7 px apart), the canvas's zoom in the page tests (14.4 px)
// and a close zoom with the 0.1 m lines (6.5 px): only the rows and columns near lines drawn,
// packed, and the plain ones copied, against every line drawn over the cleared picture in the
// same run. CI build, load 9 on 15 cores, CPU time: 28-33 → 10-11.5 ms, 22-24 → 5.2-5.5 ms,
// 38 → 19.5 ms (same pixels); the grid's cost follows the rows and columns near lines, so a
// closer zoom with more lines gains less.
void rasterBild(benchmark::State &state, bool gepackt)
{
    const double scale[] = {0.389, 0.576, 1.296};
    const plan::Ansicht ansicht {{200.8, 303.2}, scale[state.range(0)]};
    const QSize groesse(1920 + 128, 1080 + 128);
    const QTransform welt = QTransform::fromTranslate(ansicht.offset.x(), ansicht.offset.y())
                                .scale(ansicht.scale, ansicht.scale);
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    // on a pool thread as the canvas draws it: there the raster engine keeps fills in one piece
    const auto male = [&] {
        if (gepackt) {
            plan::zeichneRasterBild(bild, welt, ansicht, QSizeF(groesse), QPainter::Antialiasing);
        } else {
            bild.fill(Qt::transparent);
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing);
            p.setWorldTransform(welt);
            plan::zeichneRaster(p, ansicht, QSizeF(groesse));
        }
    };
    for (auto _ : state) {
        QThreadPool::globalInstance()->start(male);
        QThreadPool::globalInstance()->waitForDone();
        benchmark::DoNotOptimize(bild.constBits());
    }
}
void rasterBildGepackt(benchmark::State &state)
{
    rasterBild(state, true);
}
void rasterBildLinienweise(benchmark::State &state)
{
    rasterBild(state, false);
}
BENCHMARK(rasterBildGepackt)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(rasterBildLinienweise)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A section repaint as the canvas does it on the UI thread: the section of a 20 m row of rooms
// with windows at the canvas's zoom (0.05 m grid lines 4.3 px apart), drawn in place over its
// ground against drawn on a pool thread into a picture and copied (`paintAufGrund`), at a laptop
// canvas (1000 × 700) and a full-HD one. Drawn in place, the raster engine hands the rows of
// every long grid line to the pool in pieces. CI build, load 10 on 15 cores, median of three,
// wall / process CPU: 1000 × 700 in place 66 / 135 ms, apart 15 / 15 ms; 1920 × 1080 in place
// 102 / 207 ms, apart 28 / 28 ms. For three times the area the picture drawn apart costs 1.9
// times as much; the longest round is the paint itself (25 and 52 ms apart, 70 and 105 in place).
plan::SchnittEingabe schnittReihe()
{
    plan::SchnittEingabe e;
    e.geometrie.richtung = schnitt::Richtung::sued;
    e.geometrie.raumHoeheM = 2.8;
    for (int i = 0; i < 5; ++i) {
        const QString id = u"r%1"_s.arg(i);
        const double x = i * 200.0;
        e.geometrie.raeume.append({id, {{x, 0}, {x + 200, 0}, {x + 200, 150}, {x, 150}}});
        WandOeffnung fenster;
        fenster.id = id + u"f"_s;
        fenster.typ = WandOeffnungsTyp::fenster;
        fenster.kanteIndex = 2;
        fenster.positionEntlangM = 1.5;
        fenster.breiteM = 1.2;
        fenster.bruestungshoeheM = 0.9;
        fenster.fensterhoeheM = 1.2;
        e.geometrie.raumOeffnungen.insert(id, {fenster});
    }
    return e;
}

void schnitt(benchmark::State &state, bool aufGrund)
{
    const QSize groesse = state.range(0) == 0 ? QSize(1000, 700) : QSize(1920, 1080);
    plan::SchnittEingabe e = schnittReihe();
    e.ansicht = {{40, groesse.height() - 60.0}, 0.86 * groesse.width() / 1000};
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    plan::SchnittMaler maler;
    // the paint holds the UI thread throughout: its longest round is the longest stall
    qint64 laengsteNs = 0;
    const qint64 cpu0 = benchmessung::cpuNs();
    for (auto _ : state) {
        QElapsedTimer runde;
        runde.start();
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        if (aufGrund) {
            maler.paintAufGrund(p, e, QSizeF(groesse), 0xFF0E1117);
        } else {
            p.fillRect(bild.rect(), QColor::fromRgba(0xFF0E1117));
            maler.paint(p, e, QSizeF(groesse));
        }
        p.end();
        laengsteNs = std::max(laengsteNs, runde.nsecsElapsed());
    }
    state.counters["cpu_ms"] = benchmark::Counter(double(benchmessung::cpuNs() - cpu0) / 1e6,
                                                  benchmark::Counter::kAvgIterations);
    state.counters["ui_gap_ms"] = double(laengsteNs) / 1e6;
}
void schnittAmOrt(benchmark::State &state)
{
    schnitt(state, false);
}
void schnittAufGrund(benchmark::State &state)
{
    schnitt(state, true);
}
BENCHMARK(schnittAmOrt)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(schnittAufGrund)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int haupt(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_leinwand
