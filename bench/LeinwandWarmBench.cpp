// What the user waits for on a canvas that has shown its floor once: the canvas widget of a floor
// opened through `AppKontext` and the real project store, 2,000 labelled luminaires of a catalogue
// size, 500 furniture pieces, 300 fire-safety signs and 300 wall outlets in the installation mode,
// at 1920 × 1080. Each step is one input as the window system hands it to the canvas and the
// repaint it causes, timed from the event to the end of the turn that painted it: the pointer
// hovering with the tape measure (the tape follows it), the right button panning the plan by
// 3 px, and a luminaire selected through the selection operations. A step comes every 16 ms, as
// a hand on a mouse gives them. Goal: every repaint ≤ 8 ms. Each repetition reports its longest
// step ("ui_laengste_ms"), its 99th percentile, its median and how many took longer than 8 ms
// ("ueber_8ms"); the CPU per step of the whole process and its peak resident memory; the "_max"
// row is the largest of the repetitions.
// CI build, cores 9 and 10 while other builds loaded the rest of the machine (load 2.4-6.7), old
// and new alternately, two runs of five repetitions each; median of the repetitions' medians /
// longest step of any repetition / steps over 8 ms in the worst repetition, old → new:
//   hover     1.51-1.52 / 2.9-9.0 / 0-1 → 0.80-1.10 / 7.7-8.2 / 0-1 ms;
//   pan       4.77-4.93 / 10.7-12.1 / 6-9 → 2.34-2.81 / 7.3-8.1 / 0-1 ms;
//   selection 4.39-4.62 / 11.3-11.9 / 1-3 → 1.91-2.34 / 7.4-8.7 / 0-1 ms.
// New at load 3-6: every step ≤ 4.9 ms in all repetitions (hover 1.9, pan 4.7, selection 4.9).
// Where the time went before (perf): the kept picture drawn anew on a pool thread 64 % of the
// samples (luminaires' stamps 27 %, rooms 13 %, the copy of the grid's picture 13 %), and on the
// UI thread the canvas's fill of its ground and the blend of the transparent kept picture over it
// 12 %, the list of all luminaires built anew 4 %. The kept picture now holds the ground (one
// opaque copy per repaint, no fill), a pan by whole pixels moves it and draws only the strips it
// uncovers, a luminaire selected instead of another redraws only around the two, and the list is
// built once per change.
// The steps far over their median were waits, not drawing: the UI thread's own CPU time in them
// stayed under 1.2 ms, page faults were 0-3 a step (36 in the first selection after the trim),
// no timer or other event came in between, the kept picture was drawn anew only where the step
// asks for it. Each step slept about 20 times ("ui_wartet_je_schritt"): Qt's raster engine on the
// UI thread split the copy of the kept picture (ARGB32 over an RGB32 surface) and the floating
// boxes' rounded frames into pieces for the pool and waited for each. A scheduler trace of the
// slow ones shows a woken thread queued for 2-6 ms behind a kernel thread (khugepaged) that this
// machine's kernel (preempt=none) does not interrupt, while the other core stood idle. The kept
// picture is now opaque RGB32 (copied in one piece on the UI thread), the pointer's steps are
// drawn over a kept frame on the same pool thread as the picture, the boxes blend a kept picture:
// one wait a step. Three rounds of five repetitions, old and new alternately (load 2.2-5.4),
// longest / p99 / median over each round's 1,500 steps, steps over 8 ms, old → new:
//   hover     2.5-7.2 / 1.9-2.1 / 1.20-1.31 / 0 → 2.3-5.6 / 1.6-2.1 / 1.09-1.23 / 0 ms;
//   pan       5.4-9.3 / 3.6-4.2 / 2.31-2.70 / 0-2 → 3.7-9.0 / 3.2-4.5 / 2.30-3.09 / 0-2 ms;
//   selection 5.2-8.2 / 2.7-3.7 / 1.87-2.35 / 0-1 → 4.0-6.1 / 3.1-3.7 / 2.01-2.47 / 0 ms;
// waits a step 18-21 → 1.0. The one wait left still meets that kernel thread now and then (pan:
// 2 of 4,500 steps over 8 ms, 9.0 ms longest, 0.3 ms of it the UI thread's own work).
// The pointer's steps are now drawn on the UI thread over the kept frame (the snap ring a few lines
// at a time, so the raster engine keeps it in one piece); a hover step waits for no thread. Three
// rounds of five repetitions, old and new alternately (load 0.9-3.7), longest / p99 / median,
// steps over 8 ms, waits a step, old → new:
//   hover     2.0-6.2 / 1.9-2.3 / 1.17-1.59 / 0 / 1.0 → 2.1-2.4 / 1.9-2.1 / 1.24-1.29 / 0 / 0 ms;
//   pan       4.6-9.2 / 4.0-4.5 / 2.48-3.17 / 0-1 / 1.0 → 4.6-7.0 / 4.2-4.3 / 2.69-2.83 / 0 / 1.0
//   ms; selection 4.0-7.2 / 3.7-4.6 / 2.55-3.41 / 0 / 1.0 → 3.6-8.2 / 3.3-4.2 / 2.41-2.54 / 0-1
//   / 1.0 ms.
// A pan's strips and a selection's surroundings still waited for one pool thread: drawn on the UI
// thread, the rooms' fills and edges clipped to a strip of 1,080 lines reached the engine's split
// (about 60 waits a step, 5 for a selection). The engine counts the spans of every line the
// clip's rows share with a shape before it drops those beside the clip, so even rooms beside the
// strip were split. Now the rooms are left out beside the part drawn and drawn 16 lines at a time
// where they cross it, and the strips and surroundings are drawn on the UI thread. The figures
// below are longest step and p99 of the worst repetition / median of the repetitions' medians /
// steps over 8 ms in the worst repetition / waits a step, three rounds of five repetitions, old
// and new alternately. The machine ran about twice as slow as for the paragraphs above (another
// load on the memory). At load 3.8-7.8, old → strips on the UI thread:
//   hover     3.5-9.8 / 3.3-6.5 / 2.50-2.65 / 0-1 / 0 → 3.6-4.2 / 3.3-3.6 / 2.39-2.53 / 0 / 0 ms;
//   pan       8.1-10.0 / 7.8-8.8 / 5.54-6.16 / 1-16 / 1.0 → 6.2-10.5 / 5.8-9.9 / 4.49-4.87 / 0-7
//   / 0 ms; selection 7.2-11.4 / 6.6-7.7 / 4.83-5.01 / 0-2 / 1.0 → 6.5-7.6 / 5.8-6.3 / 4.03-4.33
//   / 0 / 0 ms.
// The pan's slow round had its UI thread's own work at 6.7 ms: no more waits, but copies of the
// full screen (the picture moved, copied into the frame, the frame to the surface) that took
// half the samples. Without a pool thread the frame has no use: the pointer's steps are drawn on
// the surface over the kept picture (the same pixels), one copy of 8 MB less a step. At load
// 1.2-6.7, old → new:
//   hover     4.0-5.6 / 3.6-4.1 / 2.41-2.79 / 0 / 0 → 2.8-3.3 / 2.0-2.8 / 1.35-1.89 / 0 / 0 ms;
//   pan       10.2-14.9 / 7.8-10.8 / 5.35-6.27 / 1-18 / 1.0 → 5.4-5.8 / 5.1-5.4 / 3.36-3.55 / 0
//   / 0 ms; selection 7.9-10.4 / 6.7-8.1 / 4.87-5.16 / 0-3 / 1.0 → 4.9-5.1 / 4.7-4.8 / 3.24-3.38
//   / 0 / 0.01 ms.
// Every step ≤ 5.9 ms in all 15 repetitions; no step waits for a thread.
// With QV_LEINWAND_SPUR=<file> every step is written out (time, the UI thread's CPU time and
// waits, page faults, picture drawn anew).
// Run: build/<preset>/bench/bench_leinwandwarm

#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "models/elemente/BrandschutzSymbolInstanz.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/EtageModel.h"
#include "models/projekt/GebaeudeModel.h"
#include "models/projekt/GrundstueckModel.h"
#include "models/projekt/ProjektModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandauslassInstanz.h"
#include "oberflaeche/seiten/leinwand/ZeichenLeinwand.h"
#include "plattform/TestUhr.h"
#include "provider/AppKontext.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"
#include "provider/zeichnen/ObjektAuswahlOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"
#include "provider/zeichnen/ZeichenZustandRegister.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>
#include <sys/time.h>
#include <vector>

namespace bench_leinwandwarm {
QV_BENCH_DATEI(bench_leinwandwarm)

using namespace Qt::StringLiterals;

namespace {

constexpr int raumSpalten = 5;
constexpr int raumZeilen = 4;
constexpr int jeRaumSeite = 10;
constexpr double rasterM = 0.75;
constexpr double raumM = jeRaumSeite * rasterM;
constexpr double einheitenProM = 50;

LeuchteModel panel()
{
    LeuchteModel typ;
    typ.id = u"panel"_s;
    typ.laengeM = 0.6;
    typ.breiteM = 0.6;
    typ.isym = 4;
    typ.artikelNummer = u"PL-625-840"_s;
    typ.hersteller = u"Lichtwerk"_s;
    return typ;
}

// 20 rooms of 7.5 × 7.5 m with 100 luminaires and 15 wall outlets each; the furniture and the
// signs spread over the floor.
ProjektModel projekt()
{
    EtageModel etage;
    etage.id = u"e"_s;
    for (int zeile = 0; zeile < raumZeilen; ++zeile)
        for (int spalte = 0; spalte < raumSpalten; ++spalte) {
            RaumModel raum;
            raum.id = u"r%1_%2"_s.arg(zeile).arg(spalte);
            raum.bezeichnung = u"Raum %1"_s.arg(zeile * raumSpalten + spalte + 1);
            const QPointF o(spalte * raumM, zeile * raumM);
            const double s = raumM * einheitenProM;
            const QPointF u = o * einheitenProM;
            raum.polygon = {u, u + QPointF(s, 0), u + QPointF(s, s), u + QPointF(0, s)};
            for (int j = 0; j < jeRaumSeite; ++j)
                for (int k = 0; k < jeRaumSeite; ++k) {
                    LeuchtenInstanz l;
                    l.id = raum.id + u"-l%1_%2"_s.arg(j).arg(k);
                    l.leuchtenId = u"panel"_s;
                    l.position = o + QPointF(0.4 + k * rasterM, 0.4 + j * rasterM);
                    l.rotationZ = (j * 7 + k * 3) % 4 == 0 ? 90 : 0;
                    if ((j + k) % 25 == 0)
                        l.kontext = LeuchtenKontext::notbeleuchtung;
                    raum.leuchten.append(l);
                }
            for (int i = 0; i < 15; ++i) {
                WandauslassInstanz w;
                w.id = raum.id + u"-w%1"_s.arg(i);
                w.raumId = raum.id;
                w.position = o + QPointF(0.25 + i * 0.5, 0.05);
                raum.wandauslaesse.append(w);
            }
            etage.raeume.append(raum);
        }
    for (int i = 0; i < 500; ++i) {
        MoebelInstanz m;
        m.id = u"m%1"_s.arg(i);
        m.typ = static_cast<MoebelTyp>(i % 20);
        m.positionM = {0.7 + (i % 25) * 1.5, 0.7 + (i / 25) * 1.5};
        m.breiteM = 1.2;
        m.tiefeM = 0.7;
        etage.moebel.append(m);
    }
    for (int i = 0; i < 300; ++i) {
        auto s = BrandschutzSymbolInstanz::neu({0.2 + (i % 30) * 1.25, 0.2 + (i / 30) * 3.0},
                                               static_cast<BrandschutzSymbol>(i % 27));
        s.id = u"s%1"_s.arg(i);
        s.anzahl = i % 4 == 0 ? 3 : 1;
        etage.brandschutzSymbole.append(s);
    }
    GebaeudeModel b;
    b.id = u"b"_s;
    b.etagen = {etage};
    GrundstueckModel g;
    g.id = u"g"_s;
    g.gebaeude = {b};
    ProjektModel p;
    p.id = u"p"_s;
    p.name = u"Bench"_s;
    p.grundstuecke = {g};
    return p;
}

// Counts the canvas's paints, so a step waits for the one its input caused.
class MalZaehler : public QObject
{
public:
    int anzahl = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
};

enum class Schritt { schweben, schwenken, auswaehlen };

// The UI thread's CPU time and how often it gave up the processor of its own accord (it waited
// for another thread or the system), and the process's page faults.
struct Nutzung
{
    qint64 uiCpuNs = 0;
    long uiWartet = 0;
    long seitenfehler = 0;
};

Nutzung nutzung()
{
    rusage faden {}, prozess {};
    getrusage(RUSAGE_THREAD, &faden);
    getrusage(RUSAGE_SELF, &prozess);
    const auto ns = [](const timeval &t) {
        return qint64(t.tv_sec) * 1'000'000'000 + qint64(t.tv_usec) * 1000;
    };
    return {ns(faden.ru_utime) + ns(faden.ru_stime),
            faden.ru_nvcsw,
            prozess.ru_minflt + prozess.ru_majflt};
}

struct SchrittSpur
{
    qint64 dauerNs;
    qint64 uiCpuNs;
    long uiWartet;
    long seitenfehler;
    bool bildNeu;
};

// With QV_LEINWAND_SPUR set to a file, every step as one line appended to it: kind, number,
// time, the UI thread's CPU time, its waits, page faults, whether the kept picture was drawn
// anew.
void spurenSchreiben(Schritt art, const std::vector<SchrittSpur> &spuren)
{
    const QString pfad = qEnvironmentVariable("QV_LEINWAND_SPUR");
    if (pfad.isEmpty())
        return;
    QFile datei(pfad);
    if (!datei.open(QIODevice::Append | QIODevice::Text))
        return;
    static constexpr const char *namen[] = {"schweben", "schwenken", "auswaehlen"};
    QTextStream aus(&datei);
    for (std::size_t i = 0; i < spuren.size(); ++i) {
        const SchrittSpur &s = spuren[i];
        aus << namen[int(art)] << ' ' << i << ' ' << double(s.dauerNs) / 1e6 << ' '
            << double(s.uiCpuNs) / 1e6 << ' ' << s.uiWartet << ' ' << s.seitenfehler << ' '
            << (s.bildNeu ? 1 : 0) << '\n';
    }
}

void warmeSchritte(benchmark::State &state, Schritt art)
{
    QTemporaryDir tmp;
    auto kontext = std::make_unique<AppKontext>(
        AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()));
    ProjektListeNotifier &liste = kontext->projekte().liste();
    while (!liste.listeGehalten())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    benchmessung::warte(liste.projektHinzufuegen(projekt()));
    ZeichenZustandNotifier &n =
        kontext->projekte().zeichnungen().etageOeffnen({u"p"_s, u"g"_s, u"b"_s, u"e"_s});
    n.aendere([](ZeichenZustand &z) {
        z.leuchtenLabels = true;
        z.installationsModus = true;
    });
    if (art == Schritt::schweben)
        WerkzeugOperationen {n}.werkzeugWaehlen(ZeichenWerkzeug::massband);
    ZeichenLeinwand leinwand(n);
    leinwand.setzeLeuchtenTypen({panel()});
    leinwand.setzePiktogramme(&kontext->piktogramme());
    leinwand.resize(1920, 1080);
    leinwand.show();
    // 0.5 px per unit: the whole floor on screen, bodies of 0.6 m still wear their labels
    leinwand.setzeAnsicht({{40, 40}, 0.5});
    MalZaehler zaehler;
    leinwand.installEventFilter(&zaehler);
    // the first paint asks for the signs' pictures; the canvas has shown them before the steps
    QElapsedTimer laden;
    laden.start();
    while (laden.elapsed() < 3000 && kontext->piktogramme().anzahl() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    leinwand.repaint();
    if (zaehler.anzahl == 0 || n.zustand().leuchtenProRaum.isEmpty()) {
        state.SkipWithError("Die Leinwand hat die Etage nicht gezeichnet.");
        return;
    }
    const QString a = n.zustand().leuchtenProRaum.cbegin()->at(0).id;
    const QString b = n.zustand().leuchtenProRaum.cbegin()->at(1).id;
    const auto maus = [&leinwand](QEvent::Type typ,
                                  QPointF pos,
                                  Qt::MouseButton knopf,
                                  Qt::MouseButtons knoepfe) {
        QMouseEvent e(typ, pos, leinwand.mapToGlobal(pos), knopf, knoepfe, Qt::NoModifier);
        QCoreApplication::sendEvent(&leinwand, &e);
    };
    QPointF zeiger(700, 500);
    if (art == Schritt::schwenken)
        maus(QEvent::MouseButtonPress, zeiger, Qt::RightButton, Qt::RightButton);
    std::vector<qint64> dauern;
    // what each step did beside its time, to tell a slow drawing from a wait
    std::vector<SchrittSpur> spuren;
    dauern.reserve(std::size_t(state.max_iterations));
    spuren.reserve(std::size_t(state.max_iterations));
    int ohneBild = 0;
    int runde = 0;
    benchmessung::spitzeZuruecksetzen();
    const int zeichnungen0 = leinwand.planMaler().pufferZeichnungen();
    const int schuebe0 = leinwand.planMaler().pufferSchuebe();
    const int ausschnitte0 = leinwand.planMaler().pufferAusschnitte();
    const qint64 cpu0 = benchmessung::cpuNs();
    QElapsedTimer takt;
    takt.start();
    for (auto _ : state) {
        const int vorher = zaehler.anzahl;
        const int bilder0 = leinwand.planMaler().pufferZeichnungen();
        const Nutzung nutzung0 = nutzung();
        QElapsedTimer uhr;
        uhr.start();
        switch (art) {
        case Schritt::schweben:
            zeiger = QPointF(700 + (runde % 40) * 3.3, 500 + (runde % 7));
            maus(QEvent::MouseMove, zeiger, Qt::NoButton, Qt::NoButton);
            break;
        case Schritt::schwenken:
            // back and forth, so the plan stays on screen
            zeiger += QPointF((runde / 20) % 2 == 0 ? 3 : -3, 0);
            maus(QEvent::MouseMove, zeiger, Qt::NoButton, Qt::RightButton);
            break;
        case Schritt::auswaehlen:
            ObjektAuswahlOperationen {n}.elementAuswaehlen(
                {ElementArt::leuchte, runde % 2 == 0 ? a : b});
            break;
        }
        QCoreApplication::processEvents();
        dauern.push_back(uhr.nsecsElapsed());
        const Nutzung nutzung1 = nutzung();
        spuren.push_back({dauern.back(),
                          nutzung1.uiCpuNs - nutzung0.uiCpuNs,
                          nutzung1.uiWartet - nutzung0.uiWartet,
                          nutzung1.seitenfehler - nutzung0.seitenfehler,
                          leinwand.planMaler().pufferZeichnungen() != bilder0});
        if (zaehler.anzahl == vorher)
            ++ohneBild;
        ++runde;
        // the rest of the frame passes as it would under the hand
        if (const qint64 rest = 16 * runde - takt.elapsed(); rest > 0) {
            QEventLoop schleife;
            QTimer::singleShot(rest, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
            schleife.exec();
        }
    }
    const double cpuMs = double(benchmessung::cpuNs() - cpu0) / 1e6;
    if (art == Schritt::schwenken)
        maus(QEvent::MouseButtonRelease, zeiger, Qt::RightButton, Qt::NoButton);
    spurenSchreiben(art, spuren);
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
    state.counters["ui_median_ms"] = ms(0.5);
    state.counters["ueber_8ms"] =
        double(dauern.end() - std::upper_bound(dauern.begin(), dauern.end(), qint64(8'000'000)));
    state.counters["cpu_ms"] = cpuMs / double(std::max<std::size_t>(1, dauern.size()));
    state.counters["spitze_mb"] = benchmessung::speicherMb("VmHWM");
    state.counters["ohne_bild"] = ohneBild;
    const auto laengste = std::max_element(
        spuren.begin(), spuren.end(), [](const SchrittSpur &a, const SchrittSpur &b) {
            return a.dauerNs < b.dauerNs;
        });
    if (laengste != spuren.end()) {
        // the longest step's own work on the UI thread: far below its time, it waited
        state.counters["laengste_ui_cpu_ms"] = double(laengste->uiCpuNs) / 1e6;
        state.counters["laengste_wartet"] = double(laengste->uiWartet);
    }
    long warten = 0, fehler = 0;
    for (const SchrittSpur &spur : spuren) {
        warten += spur.uiWartet;
        fehler = std::max(fehler, spur.seitenfehler);
    }
    // how often the UI thread slept in a step, waiting for another thread
    state.counters["ui_wartet_je_schritt"] =
        double(warten) / double(std::max<std::size_t>(1, spuren.size()));
    state.counters["seitenfehler_max"] = double(fehler);
    // how the kept picture followed: drawn anew, moved with the pan, drawn around the selection
    state.counters["bild_neu"] = leinwand.planMaler().pufferZeichnungen() - zeichnungen0;
    state.counters["bild_geschoben"] = leinwand.planMaler().pufferSchuebe() - schuebe0;
    state.counters["bild_ausschnitte"] = leinwand.planMaler().pufferAusschnitte() - ausschnitte0;
}

double groesster(const std::vector<double> &werte)
{
    return werte.empty() ? 0 : *std::max_element(werte.begin(), werte.end());
}

void leinwandSchweben(benchmark::State &state)
{
    warmeSchritte(state, Schritt::schweben);
}
void leinwandSchwenken(benchmark::State &state)
{
    warmeSchritte(state, Schritt::schwenken);
}
void leinwandAuswaehlen(benchmark::State &state)
{
    warmeSchritte(state, Schritt::auswaehlen);
}
BENCHMARK(leinwandSchweben)
    ->Iterations(300)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("max", groesster)
    ->ReportAggregatesOnly(true);
BENCHMARK(leinwandSchwenken)
    ->Iterations(300)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("max", groesster)
    ->ReportAggregatesOnly(true);
BENCHMARK(leinwandAuswaehlen)
    ->Iterations(300)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("max", groesster)
    ->ReportAggregatesOnly(true);

} // namespace

int haupt(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_leinwandwarm
