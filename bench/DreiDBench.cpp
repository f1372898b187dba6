// The floor scene of the 3D view as the canvas builds it: the layout handed to a worker, the
// scene built there (rooms, walls with openings, luminaires with the light view's services,
// furniture), handed back, and its first frame drawn by the render worker. Goals for 30 rooms,
// 200 luminaires and 150 furniture pieces: the build at most 1.5 s in the worker, the UI thread
// blocked at most 100 ms ("max_stockung_ms": the longest gap between two ticks of a 5-ms timer
// while the build and the first frame run; "ui_ms": the longest single call on the UI thread).
//
// CI build (-Og), 8 shared cores under load from other builds (2,066 faces):
//   szenenBau   bau_ms 39 (build and hand-back), max_stockung_ms 32, ui_ms 7.3
// The same floor calculated, every room with lightmaps on floor, ceiling and walls, and one
// lightmap of 50,000 texels with 20 luminaires and 20 obstacles (goal ≤ 150 ms); CI build,
// load 13, 8 cores / 1 core:
//   szenenBauBerechnet  bau_ms 940 / 1,992 (3,266 faces)
//   lightmap            171 / 519 ms (50,403 texels)
// With light overlays on the rooms without a calculation and tiled, lit furniture in lit rooms
// (CI build, cores 5–8 of a machine at load 12–13): szenenBau bau_ms 206–708 (216,866 faces,
// nearly all overlay triangles), max_stockung_ms 7–15; szenenBauBerechnet bau_ms 1,113–1,243
// (36,180 faces); lightmap 168–171 ms.
// The lightmap with each luminaire made ready once per map (its placement was copied, three shared
// strings whose counts the rows' threads fought over, and its type looked up per texel; the
// intensity now by gamma alone where the table allows) and on a floor or ceiling each obstacle
// tested only for texels in the field where it can stand between them and the light (same
// texels): callgrind, Release, the whole run 12.2 → 5.8 billion instructions (the exact tests of
// the turned bodies, 2.1 billion, unchanged). Cores 5–8 at load 14–17, old and new alternately:
// Release 192–319 ms → 86–110 ms; CI build 128–151 ms with the first two steps, 90–107 ms with
// all three (goal ≤ 150 ms).
// The render worker turning a new scene into its triangle lists and drawing it once
// (szeneImWorkerOhneBau; CI build, cores 0–12 shared at load 13–17, old and new alternately):
// the projection list built straight from the faces into the memory of the last scene (no list
// of world triangles beside it, which was twice its size and grew by doubling into fresh pages),
// a face of three corners its own triangle without the triangulation's lists:
//   216,866 faces  228–249 ms → 70–71 ms wall, CPU 230–250 ms → 70–71 ms
//   433,676 faces  488–578 ms → 134–149 ms wall, CPU 487–581 ms → 134–145 ms
// (linear in the faces; the UI thread's longest stall 9–14 ms → 9–10 ms, the timer's own).
// The same change and faces moved by their bytes when a face list grows, szenenBau in the same
// run (216,866 faces): a whole iteration 434–558 ms → 230–250 ms, bau_ms 195–209 → 128–155.
// With the tiles of a lit floor over a rectangular room cut without Clipper (load 12–13):
// szenenBau 407–410 ms → 198–212 ms, bau_ms 195–198 → 125–130; szeneImWorkerOhneBau 208–215 →
// 65 ms and 451–469 → 131–137 ms; szenenBauBerechnet (no tiles) 268–301 ms → 262–288 ms.
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "kern/Log.h"
#include "logik/beleuchtung/BeleuchtungsEngine.h"
#include "logik/lichtansicht/LightmapTexturBauer.h"
#include "logik/plan/EtagenSzene.h"
#include "logik/plan/SzenenBau.h"
#include "logik/raster/Kamera3D.h"
#include "logik/raster/RenderWorker.h"
#include "models/projekt/EtageModel.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Hintergrund.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <optional>

namespace bench_dreid {
QV_BENCH_DATEI(bench_dreid)

using namespace Qt::StringLiterals;

namespace {

constexpr int spalten = 6;
constexpr int zeilen = 5;
constexpr double raumBreiteM = 4;
constexpr double raumTiefeM = 3;
constexpr double ppm = 50;

// 30 rooms of 4 × 3 m in a 6 × 5 grid with a door and a window each, walls on every grid line,
// 200 luminaires (six or seven a room) and 150 furniture pieces (five a room); with more rows,
// their rooms as those of the last rows.
EtageModel etage(int zeilenZahl = zeilen)
{
    EtageModel e;
    e.id = u"eg"_s;
    e.deckenhoehe = 2.8;
    e.pixelProMeter = ppm;
    int leuchten = 0;
    for (int j = 0; j < zeilenZahl; ++j)
        for (int i = 0; i < spalten; ++i) {
            RaumModel r;
            r.id = u"r%1-%2"_s.arg(i).arg(j);
            r.deckenhoehe = 2.8;
            const double x = i * raumBreiteM * ppm;
            const double y = j * raumTiefeM * ppm;
            r.polygon = {{x, y},
                         {x + raumBreiteM * ppm, y},
                         {x + raumBreiteM * ppm, y + raumTiefeM * ppm},
                         {x, y + raumTiefeM * ppm}};
            WandOeffnung tuer;
            tuer.id = r.id + u"-t"_s;
            tuer.kanteIndex = 0;
            tuer.positionEntlangM = 1;
            tuer.breiteM = 0.9;
            WandOeffnung fenster;
            fenster.id = r.id + u"-f"_s;
            fenster.typ = WandOeffnungsTyp::fenster;
            fenster.kanteIndex = 1;
            fenster.positionEntlangM = 1.5;
            fenster.breiteM = 1.2;
            r.oeffnungen = {tuer, fenster};
            const int anzahl = (i + j * spalten) < 20 ? 7 : 6;
            for (int k = 0; k < anzahl; ++k) {
                LeuchtenInstanz l;
                l.id = u"l%1"_s.arg(leuchten++);
                l.leuchtenId = u"downlight"_s;
                l.position = {i * raumBreiteM + 0.5 + 0.5 * k, j * raumTiefeM + 1.5};
                l.montagehoeheM = 2.8;
                r.leuchten.append(l);
            }
            e.raeume.append(r);
            for (int k = 0; k < 5; ++k) {
                MoebelInstanz m;
                m.id = u"%1-m%2"_s.arg(r.id).arg(k);
                m.positionM = QPointF(i * raumBreiteM + 0.5 + 0.7 * k, j * raumTiefeM + 0.8);
                m.breiteM = 0.5;
                m.tiefeM = 0.6;
                m.winkelGrad = 15 * k;
                e.moebel.append(m);
            }
        }
    int nr = 0;
    const auto wand = [&](QPointF von, QPointF bis) {
        WandModel w;
        w.id = u"w%1"_s.arg(nr++);
        w.start = von;
        w.end = bis;
        w.dickeM = 0.24;
        e.waende.append(w);
    };
    for (int j = 0; j <= zeilenZahl; ++j)
        for (int i = 0; i < spalten; ++i)
            wand({i * raumBreiteM, j * raumTiefeM}, {(i + 1) * raumBreiteM, j * raumTiefeM});
    for (int i = 0; i <= spalten; ++i)
        for (int j = 0; j < zeilenZahl; ++j)
            wand({i * raumBreiteM, j * raumTiefeM}, {i * raumBreiteM, (j + 1) * raumTiefeM});
    return e;
}

raster::RenderAuftrag auftrag(const dreid::EtagenSzene &s)
{
    raster::Kamera3D kamera;
    const QSize groesse(1600, 900);
    kamera.autoFit(s.ecken, groesse);
    raster::RenderAuftrag a;
    a.kamera.viewProjektion = kamera.viewProjektion(16.0 / 9);
    a.kamera.kameraPosition = kamera.kameraPosition();
    a.kamera.breite = groesse.width();
    a.kamera.hoehe = groesse.height();
    a.kamera.raumZentrum = kamera.ziel;
    a.kamera.einzelraum = true;
    a.baender = 1;
    return a;
}

void szenenBau(benchmark::State &state)
{
    logbuch::Mitschnitt still;
    const EtageModel vorlage = etage();
    double stockung = 0;
    double uiMs = 0;
    double bauMs = 0;
    qsizetype flaechen = 0;
    quint64 version = 0;
    for (auto _ : state) {
        QObject kontext;
        raster::RenderWorker worker;
        EtageModel e = vorlage;
        // a new layout each time, as an edit gives one
        e.raeume[0].leuchten[0].position.rx() += 0.01 * double(++version);
        QElapsedTimer uhr;
        bool fertig = false;
        std::optional<QFuture<QImage>> bild;
        dreid::SzenenBau<dreid::EtagenSzene, EtageModel> bau({
            &kontext,
            [&](const EtageModel &etage) {
                return hintergrund::lauf([etage] { return dreid::etagenSzene(etage); });
            },
            [&] { fertig = true; },
        });
        const benchmessung::UiStockung s;
        uhr.start();
        QElapsedTimer aufruf;
        aufruf.start();
        bau.verlange(e);
        uiMs = std::max(uiMs, double(aufruf.nsecsElapsed()) / 1e6);
        while (!fertig)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        bauMs = std::max(bauMs, double(uhr.elapsed()));
        // what the canvas does per frame once the scene is there: compare the layout, hand the
        // scene to the render worker
        aufruf.restart();
        bau.verlange(e);
        const dreid::EtagenSzene *szene = bau.szene();
        if (!szene) {
            state.SkipWithError("scene not built");
            return;
        }
        raster::LichtParameter licht;
        licht.punktLichter = szene->punktLichter;
        bild = worker.rendere(version, szene->szene, licht, auftrag(*szene));
        uiMs = std::max(uiMs, double(aufruf.nsecsElapsed()) / 1e6);
        while (!bild->isFinished())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::processEvents();
        stockung = std::max(stockung, s.laengsteMs());
        flaechen = szene->szene.flaechen.size();
    }
    state.counters["bau_ms"] = bauMs;
    state.counters["max_stockung_ms"] = stockung;
    state.counters["ui_ms"] = uiMs;
    state.counters["flaechen"] = double(flaechen);
}
BENCHMARK(szenenBau)->Unit(benchmark::kMillisecond)->Iterations(5);

// A new scene handed to the render worker, as the view hands it over once built: turned into the
// worker's triangle lists and drawn once (1600 × 900, one band); the floor of szenenBau with
// range(0) times its rows. The scene build itself is left out (szenenBau times it). Reports the
// CPU time of the whole process per hand-over and the UI thread's longest stall while it runs.
void szeneImWorkerOhneBau(benchmark::State &state)
{
    logbuch::Mitschnitt still;
    const dreid::EtagenSzene szene = dreid::etagenSzene(etage(zeilen * int(state.range(0))));
    raster::LichtParameter licht;
    licht.punktLichter = szene.punktLichter;
    const raster::RenderAuftrag a = auftrag(szene);
    raster::RenderWorker worker;
    quint64 version = 0;
    double stockung = 0;
    qint64 cpu = 0;
    for (auto _ : state) {
        const benchmessung::UiStockung s;
        const qint64 vorher = benchmessung::cpuNs();
        const QImage bild = benchmessung::warte(worker.rendere(++version, szene.szene, licht, a));
        cpu += benchmessung::cpuNs() - vorher;
        stockung = std::max(stockung, s.laengsteMs());
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["cpu_ms"] =
        double(cpu) / 1e6 / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["max_stockung_ms"] = stockung;
    state.counters["flaechen"] = double(szene.szene.flaechen.size());
}
BENCHMARK(szeneImWorkerOhneBau)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

// A downlight of 2,000 lm: cos γ down, nothing up.
LeuchteModel downlight()
{
    LeuchteModel t;
    t.id = u"downlight"_s;
    t.lichtstromLm = 2000;
    t.lorl = 1;
    t.isym = 1;
    t.laengeM = t.breiteM = 0.2;
    for (int c = 0; c <= 360; c += 30)
        t.cAngles.append(c);
    for (double g = 0; g <= 180; g += 5)
        t.gAngles.append(g);
    for (qsizetype i = 0; i < t.cAngles.size(); ++i) {
        QList<double> zeile;
        for (const double g : std::as_const(t.gAngles))
            zeile.append(g < 90 ? 318 * std::cos(g * std::numbers::pi / 180) : 0.0);
        t.candelaMatrix.append(zeile);
    }
    return t;
}

// One lightmap of about 50,000 texels over a 10 × 5 m floor with 20 luminaires and 20
// obstacles, as a calculated room's floor gets it. Goal ≤ 150 ms.
void lightmap(benchmark::State &state)
{
    lichtansicht::LightmapEingabe e;
    e.texelM = 0.02;
    e.weisspunktLux = 500;
    e.modelle = {{u"downlight"_s, downlight()}};
    e.indirekt = [](double x, double y) { return 80 + 10 * std::sin(x) * std::cos(y); };
    for (int k = 0; k < 20; ++k) {
        LeuchtenInstanz l;
        l.id = u"l%1"_s.arg(k);
        l.leuchtenId = u"downlight"_s;
        l.position = {0.5 + (k % 10), 1.25 + 2.5 * (k / 10)};
        l.montagehoeheM = 2.8;
        e.leuchten.append(l);
        e.hindernisse.append(beleuchtung::BeleuchtungsEngine::hindernisAusKoerper(
            {0.8 + (k % 10), 1.8 + 2.2 * (k / 10)}, 0, 0.8, 0.75, 0.6, 10.0 * k));
    }
    const QList<geo3d::Vec2> boden {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
    int texel = 0;
    for (auto _ : state) {
        const SchattenLightmap lm = lichtansicht::lightmap::boden(e, boden);
        texel = lm.textur.breite * lm.textur.hoehe;
        benchmark::DoNotOptimize(lm.textur.pixel);
    }
    state.counters["texel"] = texel;
}
BENCHMARK(lightmap)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor of `szenenBau` calculated: every room with floor, ceiling and wall grids and their
// direct parts, so each room's floor, ceiling and four walls carry lightmaps at the normal
// quality. Goal ≤ 1.5 s in the worker.
void szenenBauBerechnet(benchmark::State &state)
{
    logbuch::Mitschnitt still;
    dreid::EtagenSzenenAuftrag a;
    a.etage = etage();
    a.typen = {{u"downlight"_s, downlight()}};
    for (RaumModel &r : a.etage.raeume) {
        const double x0 = r.polygon.first().x() / ppm, y0 = r.polygon.first().y() / ppm;
        projekt::Gitter gitter(13, 17), direkt(13, 17);
        for (int j = 0; j <= 12; ++j)
            for (int i = 0; i <= 16; ++i) {
                gitter.beschreibbareZeile(j)[i] = 300 + 5 * i + 3 * j;
                direkt.beschreibbareZeile(j)[i] = 200 + 5 * i;
            }
        r.bodenLuxGitter = r.deckenLuxGitter = r.luxGitterDaten = gitter;
        r.bodenLuxGitterDirekt = r.deckenLuxGitterDirekt = direkt;
        r.bodenLuxOriginXM = r.deckenLuxOriginXM = r.luxGitterOriginXM = x0;
        r.bodenLuxOriginYM = r.deckenLuxOriginYM = r.luxGitterOriginYM = y0;
        r.bodenLuxSchrittXM = r.deckenLuxSchrittXM = r.luxGitterSchrittXM = 0.25;
        r.bodenLuxSchrittYM = r.deckenLuxSchrittYM = r.luxGitterSchrittYM = 0.25;
        QMap<int, projekt::Gitter> waende;
        QMap<int, double> null, schritt;
        for (int k = 0; k < 4; ++k) {
            waende.insert(k, gitter);
            null.insert(k, 0.125);
            schritt.insert(k, 0.25);
        }
        r.wandLuxGitter = r.wandLuxGitterDirekt = waende;
        r.wandLuxOriginLaengeM = r.wandLuxOriginHoeheM = null;
        r.wandLuxSchrittLaengeM = r.wandLuxSchrittHoeheM = schritt;
    }
    double ms = 0;
    qsizetype flaechen = 0;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        QFuture<dreid::EtagenSzene> f = hintergrund::lauf([a] { return dreid::etagenSzene(a); });
        f.waitForFinished();
        ms = std::max(ms, double(uhr.elapsed()));
        flaechen = f.result().szene.flaechen.size();
    }
    state.counters["bau_ms"] = ms;
    state.counters["flaechen"] = double(flaechen);
}
BENCHMARK(szenenBauBerechnet)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int haupt(int argc, char **argv)
{
    QCoreApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_dreid
