// The L-shaped room against its box as the user waits for it, through the application context
// and the real stores, from "Berechnen" to the last write it causes; painting the results is
// left out (the names say so). Arg 1 the page: 0 the drawing page, whose project run calculates
// each room with its cylindrical and ceiling values and writes them floor by floor (the time runs
// to the run's answer); 1 the room's own page, which calculates the room in a worker and then
// writes its values (the time runs to the write's answer). Each project holds one floor with one
// room: the L of 8 × 8 m less a 4 × 4 m corner (48 m²) or the box of 8 × 6 m, both 3 m high,
// both drawn as outlines, with the same measured luminaire file on the same 2 m grid, the same
// reflectances and maintenance factor. Arg 0 the scale of both in percent (141: twice the floor,
// 180: 3.2 times, 200: four times). Goal: the L at most three times its box ("verhaeltnis"), at
// every size.
//
// CI build, cores 9 and 10, load 4-7, ratio of the waits before → after the wall runs along an
// edge's line counted as in sight (see bench_licht), several runs each:
//   drawing page  100: 1.50 → 1.38-1.43   141: 2.32-2.35 → 2.20-2.26
//                 180: 2.51-2.61 → 2.08-2.33   200: 1.45-1.68 → 1.29-1.44
//   room page     100: 1.61 → 1.47-1.57   141: 2.43 → 2.31-2.37
//                 180: 3.11 → 2.56-2.65   200: 1.74 → 1.59-1.73
// The room page's L at 180 waits 33-41 ms against 13-16 ms; the UI thread's longest gap 5-11 ms,
// the resident peak under 92 MB.
// On cores 13 and 14 of another machine (load 1.8-3.8) the room page's L at 180 was again above
// the goal: the engine's floor-grid points tested the patches of every run not wholly in sight
// one by one. They now tell those lines four at a time and a wall's rows share them (see
// bench_licht). Main and this build alternately, ratio before → after:
//   drawing page  100: 1.64 → 1.55-1.56   141: 2.13-2.41 → 2.10-2.18
//                 180: 2.48-2.57 → 2.20-2.42   200: 1.48-1.49 → 1.44-1.52
//   room page     100: 1.71 → 1.60   141: 2.09-2.18 → 2.04-2.23
//                 180: 2.83-3.03 → 2.48-2.83   200: 1.63-1.83 → 1.46-1.48
// The room page's L at 180 waits 60-64 ms against 22-24 ms (before 62-70 ms).
// The exchange's sight tests then read both lines of a pair from one entry and remember a run's
// box by plan position (see bench_licht). Main, first pass and this build alternately, cores 13
// and 14, the L's wait at 180 (ratio):
//   room page     load 5.7-6.3: main 68.2-69.7 ms (2.75-3.10), first pass 63.1-63.5 ms
//                 (2.59-2.79) → 61.1-61.8 ms (2.51-2.73)
//   drawing page  load 1.9-2.5: main 75.5-79.6 ms (2.49-2.69), first pass 68.0-70.5 ms
//                 (2.25-2.42) → 66.6-69.1 ms (2.18-2.38)
// At load 5-8 the other sizes kept within 1.31-2.19 (room page 180: 57.5-58.7 ms, 2.44-2.57);
// the drawing page's L at 180 then varied 60-70 ms in every build. The ratio's box varies by a
// tenth between runs, so a run of the room page can still reach 2.7.
//
// Counters: "raum_ms" and "quader_ms" the mean waits, "verhaeltnis" their ratio, "cpu_raum_ms",
// "cpu_quader_ms" and "cpu_verhaeltnis" the process's CPU over them, all threads, "max_stockung_ms"
// the UI thread's longest gap over all runs, "spitze_mb" the resident peak.
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "kern/Log.h"
#include "logik/eulumdat/LdtParser.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "provider/AppKontext.h"
#include "provider/projekte/ErgebnisOperationen.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektBerechnung.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/projekte/RaumBerechnung.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace bench_lichtlauf {
QV_BENCH_DATEI(bench_lichtlauf)

using namespace Qt::StringLiterals;

namespace {

void warteBis(const std::function<bool()> &bedingung)
{
    while (!bedingung())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// The LED module of the UGR fixtures (CIE 190 sample 11), as a planner imports it.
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

// A project of one floor with one room of the outline (metres, counter-clockwise), its
// luminaires on a 2 m grid wherever a grid point lies inside, 0.1 m below the ceiling.
ProjektModel projektMitRaum(const QString &id, const QList<QPointF> &umrissM)
{
    const double ppm = projekt::standardPixelProMeter;
    RaumModel r;
    r.id = id + u"-raum"_s;
    r.bezeichnung = u"Raum "_s + id;
    r.deckenhoehe = 3;
    double maxX = 0;
    double maxY = 0;
    for (const QPointF &p : umrissM) {
        r.polygon.append(p * ppm);
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    const QPolygonF flaeche(umrissM);
    for (double x = 1; x < maxX; x += 2)
        for (double y = 1; y < maxY; y += 2)
            if (flaeche.containsPoint({x, y}, Qt::OddEvenFill)) {
                LeuchtenInstanz l;
                l.id = u"%1-l%2"_s.arg(id).arg(r.leuchten.size());
                l.leuchtenId = u"ldt"_s;
                l.position = {x, y};
                l.montagehoeheM = r.deckenhoehe - 0.1;
                r.leuchten.append(l);
            }
    EtageModel etage;
    etage.id = id + u"-etage"_s;
    etage.raeume = {r};
    GebaeudeModel b;
    b.id = id + u"-gebaeude"_s;
    b.etagen = {etage};
    GrundstueckModel g;
    g.id = id + u"-grundstueck"_s;
    g.gebaeude = {b};
    ProjektModel p;
    p.id = id;
    p.name = u"Projekt "_s + id;
    p.grundstuecke = {g};
    return p;
}

// Starts the calculation as the page does and waits in the event loop for the last write.
qint64 laufNs(AppKontext &kontext, bool raumSeite, const QString &id, const beleuchtung::Katalog &k)
{
    QElapsedTimer uhr;
    uhr.start();
    if (!raumSeite) {
        const ProjektBerechnungsErgebnis e = benchmessung::warte(
            kontext.projekte().berechnung().projektBerechnen(id, k, ProjektBerechnungsOptionen {}));
        const qint64 ns = uhr.nsecsElapsed();
        if (e.ausgang != LaufAusgang::fertig || e.raeume.size() != 1)
            qFatal("Lauf für %s ohne gespeichertes Ergebnis", qPrintable(id));
        return ns;
    }
    // as the room page: the floor as stored, the room's worker, then the write of its values
    const ProjektModel *projekt = projekte::findeProjekt(kontext.projekte().liste().liste(), id);
    const GrundstueckModel &g = projekt->grundstuecke.first();
    const EtageModel &etage = g.gebaeude.first().etagen.first();
    const RaumModel &raum = etage.raeume.first();
    const projekte::KnotenPfad pfad {id, g.id, g.gebaeude.first().id, etage.id, raum.id};
    const RaumBerechnungsAusgang a =
        benchmessung::warte(projekte::raumBerechnen(etage, raum, k, {}));
    if (!a.werte)
        qFatal("Raum %s ohne Werte", qPrintable(id));
    ErgebnisOperationen ergebnisse(kontext.projekte().operationen());
    const Aenderung antwort = benchmessung::warte(ergebnisse.raumErgebnisseSpeichern(
        pfad, projekte::raumRechenEingabe(etage, raum), *a.werte));
    const qint64 ns = uhr.nsecsElapsed();
    if (antwort.ausgang != Ausgang::angewendet)
        qFatal("Werte für %s nicht gespeichert", qPrintable(id));
    return ns;
}

void BM_LRaumBisGespeichertOhneZeichnen(benchmark::State &state)
{
    const logbuch::Mitschnitt still;
    const double s = double(state.range(0)) / 100;
    const bool raumSeite = state.range(1) == 1;
    QList<QPointF> l = {{0, 0}, {8, 0}, {8, 4}, {4, 4}, {4, 8}, {0, 8}};
    QList<QPointF> quader = {{0, 0}, {8, 0}, {8, 6}, {0, 6}};
    for (QPointF &p : l)
        p *= s;
    for (QPointF &p : quader)
        p *= s;
    const beleuchtung::Katalog katalog {{u"ldt"_s, gemesseneLeuchte()}};

    QTemporaryDir tmp;
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(tmp.filePath(u"rechner"_s), std::make_unique<TestUhr>()));
    bool bereit = false;
    kontext->starteCloud([&] { bereit = true; });
    warteBis([&] { return bereit; });
    (void)benchmessung::warte(
        kontext->anmeldung().registrieren(u"plan@licht.de"_s, u"geheim123"_s));
    ProjektListeNotifier &liste = kontext->projekte().liste();
    warteBis([&] { return liste.listeGehalten(); });
    (void)liste.internalZustandAktualisieren(
        {projektMitRaum(u"l"_s, l), projektMitRaum(u"quader"_s, quader)}, std::nullopt, true);
    liste.schreibenAbwarten();
    // once each before timing: the first write of a room's values is larger than the later ones
    (void)laufNs(*kontext, raumSeite, u"l"_s, katalog);
    (void)laufNs(*kontext, raumSeite, u"quader"_s, katalog);
    liste.schreibenAbwarten();

    qint64 raumNs = 0;
    qint64 quaderNs = 0;
    double raumCpu = 0;
    double quaderCpu = 0;
    double stockung = 0;
    (void)benchmessung::spitzeZuruecksetzen();
    for (auto _ : state) {
        const benchmessung::UiStockung ui;
        qint64 cpu = benchmessung::cpuNs();
        raumNs += laufNs(*kontext, raumSeite, u"l"_s, katalog);
        raumCpu += double(benchmessung::cpuNs() - cpu);
        cpu = benchmessung::cpuNs();
        quaderNs += laufNs(*kontext, raumSeite, u"quader"_s, katalog);
        quaderCpu += double(benchmessung::cpuNs() - cpu);
        stockung = std::max(stockung, ui.laengsteMs());
    }
    liste.schreibenAbwarten();
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["raum_ms"] = double(raumNs) / 1e6 / n;
    state.counters["quader_ms"] = double(quaderNs) / 1e6 / n;
    state.counters["verhaeltnis"] = double(raumNs) / double(std::max<qint64>(1, quaderNs));
    state.counters["cpu_raum_ms"] = raumCpu / 1e6 / n;
    state.counters["cpu_quader_ms"] = quaderCpu / 1e6 / n;
    state.counters["cpu_verhaeltnis"] = raumCpu / std::max(1.0, quaderCpu);
    state.counters["max_stockung_ms"] = stockung;
    state.counters["spitze_mb"] = benchmessung::speicherMb("VmHWM");
}
BENCHMARK(BM_LRaumBisGespeichertOhneZeichnen)
    ->ArgsProduct({{100, 141, 180, 200}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

int haupt(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return benchprogramm::standardHaupt(argc, argv);
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_lichtlauf
