// The KNX group-address plan and the KNX/DALI wizard at size. Goals: the plan of 2,000 rooms
// (about 30,000 addresses) ≤ 20 ms; the plan page opened and rebuilt after a change of its
// project ≤ 50 ms of UI time; the wizard's analysis of 500 rooms against a catalogue of 50,000
// luminaires ≤ 16 ms. Two sizes each, to see how the cost grows.
//   BM_AdressplanRechnen/n   the plan of n rooms, as every caller computes it
//   BM_AdressplanFrischerProzess/n  the same computed once in a fresh process
//   BM_AdressplanSeite/n     the page on the real project list: "oeffnen_ms" its build and
//                            first layout, "max_runde_ms" the longest turn of the event loop
//                            from a write of the project until the page is laid out again
//   BM_WizardAnalyse/n       the wizard page on the real store, n luminaire types: its rebuild
//                            on a change of the project (catalogue index and the analysis)
// ci build (-Og), 15 shared cores at a load average of 17–20 from other builds:
//   BM_AdressplanRechnen/500    7,500 addresses   4–10 ms
//   BM_AdressplanRechnen/2000  30,000 addresses  19–43 ms (sorting by bucket instead of by
//                              comparison took the sort out of the profile; what remains is
//                              building the texts of 30,000 records)
//   BM_AdressplanSeite/500     open 57 ms, longest turn after a change 12 ms
//   BM_AdressplanSeite/2000    open 120 ms, longest turn after a change 18 ms
//   BM_WizardAnalyse 5,000     open 14 ms, longest turn 6.3 ms
//   BM_WizardAnalyse 50,000    open 81 ms, longest turn 10.9 ms
// The plan's addresses now go straight into one bucket per main group (no sort pass moving every
// record twice, the list's growth by doubling once instead of twice) and a need's data types are
// worked out once per object. CI build, cores 9 and 10, load 2.5-8, the plan of 2,000 rooms in a
// fresh process (BM_AdressplanFrischerProzess, seven processes): 20.1-25.9 ms → median
// 16.6-18.3 ms, slowest 17.5-25.4 ms; in the warm process 19.2-21.7 ms → 16.3-16.6 ms. The
// child's peak 54.5 MB, the project included.
// The address record is declared relocatable (a growing bucket is reallocated in place rather
// than moved record by record into fresh pages) and the light bucket becomes the plan's list
// instead of being copied into a second block of 4.8 MB; the sub-group counters are an array.
// CI build, cores 13 and 14, load 17.4-18.2, main and this alternately, three runs of seven
// processes: median 22.1-22.6 ms → 18.3-19.6 ms, slowest 22.3-29.4 ms → 18.7-19.0 ms (one run
// 43.0 ms, a single process stalled at that load); in the warm process 16.6-16.8 ms →
// 14.6-15.0 ms. The child's peak 49.8 MB → 47.6 MB.
// Run: build/<preset>/bench/bench_knx
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "logik/knx/KnxAdressplan.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/knx/KnxAdressplanSeite.h"
#include "oberflaeche/seiten/knx/KnxWizardSeite.h"
#include "plattform/TestUhr.h"
#include "provider/AppKontext.h"
#include "provider/leuchten/LeuchtenBibliothek.h"
#include "provider/leuchten/LeuchtenStore.h"
#include "provider/projekte/ProjektBaum.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projekte/ProjekteBereich.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFuture>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace bench_knx {
QV_BENCH_DATEI(bench_knx)

using namespace Qt::StringLiterals;

namespace {

// Rooms of a dimmed and a switched KNX group, a KNX blind, a heating circuit and a switched
// socket: 15 addresses each, on floors of 100 rooms.
ProjektModel knxProjekt(int raeume)
{
    ProjektModel p;
    p.id = u"knx"_s;
    p.name = u"Quartier"_s;
    GrundstueckModel gs;
    gs.id = u"gs"_s;
    GebaeudeModel b;
    b.id = u"b"_s;
    b.bezeichnung = u"Haus"_s;
    EtageModel e;
    for (int i = 0; i < raeume; ++i) {
        if (i % 100 == 0) {
            if (i > 0)
                b.etagen.append(e);
            e = {};
            e.id = u"e%1"_s.arg(i / 100);
            e.bezeichnung = u"OG %1"_s.arg(i / 100);
            e.heizkreisverteiler.append(HeizkreisverteilerInstanz {});
        }
        RaumModel r;
        r.id = u"r%1"_s.arg(i);
        r.bezeichnung = u"Raum %1"_s.arg(i);
        r.polygon = {{0, 0}, {250, 0}, {250, 200}, {0, 200}};
        SchaltgruppeModel g;
        g.gruppenNummer = 1;
        g.steuerungsArt = SteuerungsArt::knxDimmkanal;
        SchaltgruppeModel s = g;
        s.gruppenNummer = 2;
        s.steuerungsArt = SteuerungsArt::knxSchaltkanal;
        r.schaltgruppen = {g, s};
        WandOeffnung f;
        f.typ = WandOeffnungsTyp::fenster;
        f.hatElektrischeJalousie = true;
        f.jalousieMitKnx = true;
        r.oeffnungen = {f};
        r.anzahlHeizkreise = 1;
        r.knxZusatz = {{u"z"_s, KnxZusatzFunktion::steckdoseSchaltbar, 1, {}}};
        for (int l = 0; l < 4; ++l) {
            LeuchtenInstanz li;
            li.id = r.id + u"-"_s + QString::number(l);
            li.leuchtenId = u"typ%1"_s.arg(l);
            li.position = QPointF(1 + l, 2);
            r.leuchten.append(li);
        }
        e.raeume.append(r);
    }
    b.etagen.append(e);
    gs.gebaeude = {b};
    p.grundstuecke = {gs};
    return p;
}

double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void BM_AdressplanRechnen(benchmark::State &state)
{
    const ProjektModel p = knxProjekt(int(state.range(0)));
    qsizetype adressen = 0;
    for (auto _ : state) {
        const auto plan = knx::adressplan(p);
        adressen = plan.adressen.size();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["adressen"] = double(adressen);
}
BENCHMARK(BM_AdressplanRechnen)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// The plan's first computation in a process of its own, as a page opened after the start
// computes it: the project built first, then the plan once. The program itself runs as that
// process ("QV_KNX_ERSTER_PLAN" names the rooms), so its allocator has served nothing larger yet.
// "erster_ms" the median over the processes, "erster_max_ms" the slowest, beside
// BM_AdressplanRechnen in the same run (the plan in a warm process).
constexpr const char *ersterPlanVariable = "QV_KNX_ERSTER_PLAN";

int ersterPlan(int raeume)
{
    const ProjektModel p = knxProjekt(raeume);
    QElapsedTimer uhr;
    uhr.start();
    const double cpu = cpuMs();
    const auto plan = knx::adressplan(p);
    const double ms = double(uhr.nsecsElapsed()) / 1e6;
    std::printf("%.3f %.3f %lld %.1f\n",
                ms,
                cpuMs() - cpu,
                static_cast<long long>(plan.adressen.size()),
                benchmessung::speicherMb("VmHWM"));
    return 0;
}

void BM_AdressplanFrischerProzess(benchmark::State &state)
{
    std::vector<double> wand;
    std::vector<double> cpu;
    double adressen = 0;
    double spitze = 0;
    for (auto _ : state) {
        QProcess kind;
        QProcessEnvironment umwelt = QProcessEnvironment::systemEnvironment();
        umwelt.insert(QString::fromLatin1(ersterPlanVariable), QString::number(state.range(0)));
        kind.setProcessEnvironment(umwelt);
        kind.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(benchProgramm)});
        if (!kind.waitForFinished(60'000) || kind.exitCode() != 0) {
            state.SkipWithError("Kindprozess gescheitert");
            return;
        }
        const QList<QByteArray> werte = kind.readAllStandardOutput().trimmed().split(' ');
        if (werte.size() != 4) {
            state.SkipWithError("Kindprozess ohne Messwert");
            return;
        }
        wand.push_back(werte[0].toDouble());
        cpu.push_back(werte[1].toDouble());
        adressen = werte[2].toDouble();
        spitze = std::max(spitze, werte[3].toDouble());
    }
    std::sort(wand.begin(), wand.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["erster_ms"] = wand[wand.size() / 2];
    state.counters["erster_max_ms"] = wand.back();
    state.counters["erster_cpu_ms"] = cpu[cpu.size() / 2];
    state.counters["adressen"] = adressen;
    // the child's peak resident memory, project included; the plan runs in one piece on the
    // thread that asks for it, so its time is that thread's gap
    state.counters["kind_spitze_mb"] = spitze;
}
BENCHMARK(BM_AdressplanFrischerProzess)
    ->Arg(2000)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

struct Umgebung
{
    QTemporaryDir tmp;
    std::unique_ptr<AppKontext> kontext;

    Umgebung()
    {
        kontext = std::make_unique<AppKontext>(
            AppKontextOptionen::unter(tmp.path(), std::make_unique<TestUhr>()));
        ProjektListeNotifier &liste = kontext->projekte().liste();
        while (!liste.listeGehalten())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        LeuchtenStore &store = kontext->leuchten().store();
        while (store.laedt())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    static void warte(QFuture<void> f)
    {
        while (!f.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

Umgebung *g_umgebung = nullptr;

// Writes the project anew (a room renamed) and turns the event loop until the page has
// answered and is laid out: the longest turn is the UI thread's longest stall.
double laengsteRunde(ProjektListeNotifier &liste, int runde)
{
    ProjektModel p = *projekte::findeProjekt(liste.liste(), u"knx"_s);
    p.grundstuecke[0].gebaeude[0].etagen[0].raeume[0].bezeichnung = u"Raum neu %1"_s.arg(runde);
    QFuture<void> f = liste.projektAktualisieren(p);
    double laengste = 0;
    for (int nach = 0; !f.isFinished() || nach < 3; nach += f.isFinished() ? 1 : 0) {
        QElapsedTimer uhr;
        uhr.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        laengste = std::max(laengste, double(uhr.nsecsElapsed()) / 1e6);
    }
    return laengste;
}

template <typename Seite, typename Bau> void seitenLauf(benchmark::State &state, Bau bau)
{
    Umgebung &u = *g_umgebung;
    ProjektListeNotifier &liste = u.kontext->projekte().liste();
    Umgebung::warte(liste.projektHinzufuegen(knxProjekt(int(state.range(0)))));
    QElapsedTimer oeffnen;
    oeffnen.start();
    const double cpuVorher = cpuMs();
    std::unique_ptr<Seite> seite(bau(u));
    seite->resize(1200, 800);
    seite->show();
    QCoreApplication::processEvents();
    state.counters["oeffnen_ms"] = double(oeffnen.nsecsElapsed()) / 1e6;
    state.counters["oeffnen_cpu_ms"] = cpuMs() - cpuVorher;
    double laengste = 0;
    int runde = 0;
    for (auto _ : state)
        laengste = std::max(laengste, laengsteRunde(liste, ++runde));
    state.counters["max_runde_ms"] = laengste;
    seite.reset();
    Umgebung::warte(liste.projektArchivieren(u"knx"_s));
}

void BM_AdressplanSeite(benchmark::State &state)
{
    seitenLauf<KnxAdressplanSeite>(state, [](Umgebung &u) {
        return new KnxAdressplanSeite(
            u.kontext->projekte().liste(), u"knx"_s, std::nullopt, nullptr);
    });
}
BENCHMARK(BM_AdressplanSeite)->Arg(500)->Arg(2000)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_WizardAnalyse(benchmark::State &state)
{
    Umgebung &u = *g_umgebung;
    LeuchtenStore &store = u.kontext->leuchten().store();
    static int angelegt = 0;
    for (; angelegt < state.range(1); ++angelegt) {
        LeuchteModel l;
        l.id = u"typ%1"_s.arg(angelegt);
        l.dimmTyp = angelegt % 2 ? DimmTyp::dali : DimmTyp::nein;
        store.leuchteInState(l);
    }
    seitenLauf<KnxWizardSeite>(state, [](Umgebung &u) {
        return new KnxWizardSeite(u.kontext->projekte().liste(),
                                  &u.kontext->projekte().operationen(),
                                  &u.kontext->leuchten().store(),
                                  u"knx"_s,
                                  nullptr);
    });
    state.counters["leuchten"] = double(store.liste().size());
}
BENCHMARK(BM_WizardAnalyse)
    ->Args({500, 5000})
    ->Args({500, 50000})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int haupt(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(ersterPlanVariable))
        return ersterPlan(qEnvironmentVariableIntValue(ersterPlanVariable));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Umgebung umgebung;
    g_umgebung = &umgebung;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_umgebung = nullptr;
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_knx
