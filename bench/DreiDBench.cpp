// The floor scene of the 3D view as the canvas builds it: the layout handed to a worker, the
// scene built there (rooms, walls with openings, luminaires with the light view's services,
// furniture), handed back, and its first frame drawn by the render worker. Goals for 30 rooms,
// 200 luminaires and 150 furniture pieces: the build at most 1.5 s in the worker, the UI thread
// blocked at most 100 ms ("max_stockung_ms": the longest gap between two ticks of a 5-ms timer
// while the build and the first frame run; "ui_ms": the longest single call on the UI thread).
//
// CI build (-Og), 8 shared cores under load from other builds (2,066 faces):
//   szenenBau   bau_ms 39 (build and hand-back), max_stockung_ms 32, ui_ms 7.3
#include "kern/Log.h"
#include "logik/plan/EtagenSzene.h"
#include "logik/plan/SzenenBau.h"
#include "logik/raster/Kamera3D.h"
#include "logik/raster/RenderWorker.h"
#include "models/projekt/EtageModel.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Hintergrund.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int spalten = 6;
constexpr int zeilen = 5;
constexpr double raumBreiteM = 4;
constexpr double raumTiefeM = 3;
constexpr double ppm = 50;

// The UI thread's longest stall: the longest gap between two ticks of a 5-ms timer.
class Stockung
{
public:
    Stockung()
    {
        m_takt.setInterval(5);
        QObject::connect(&m_takt, &QTimer::timeout, [this] {
            const qint64 jetzt = m_uhr.elapsed();
            m_laengste = std::max(m_laengste, jetzt - m_letzter);
            m_letzter = jetzt;
        });
        m_uhr.start();
        m_takt.start();
    }
    [[nodiscard]] double laengsteMs() const { return double(m_laengste); }

private:
    QElapsedTimer m_uhr;
    QTimer m_takt;
    qint64 m_letzter = 0;
    qint64 m_laengste = 0;
};

// 30 rooms of 4 × 3 m in a 6 × 5 grid with a door and a window each, walls on every grid line,
// 200 luminaires (six or seven a room) and 150 furniture pieces (five a room).
EtageModel etage()
{
    EtageModel e;
    e.id = u"eg"_s;
    e.deckenhoehe = 2.8;
    e.pixelProMeter = ppm;
    int leuchten = 0;
    for (int j = 0; j < zeilen; ++j)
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
    for (int j = 0; j <= zeilen; ++j)
        for (int i = 0; i < spalten; ++i)
            wand({i * raumBreiteM, j * raumTiefeM}, {(i + 1) * raumBreiteM, j * raumTiefeM});
    for (int i = 0; i <= spalten; ++i)
        for (int j = 0; j < zeilen; ++j)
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
        const Stockung s;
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
