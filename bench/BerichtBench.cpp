// The project report as the project page makes it: in a worker on a copy of the project,
// while the UI thread keeps turning its event loop. Reports wall time, the UI thread's longest
// gap, the process's CPU time and its peak memory.

#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/ProjektBericht.h"
#include "logik/knx/KnxDaliWelt.h"
#include "logik/planblatt/PlanRenderer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QtConcurrent>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

double maxRssMb()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024.0;
}

double cpuSekunden()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec)
        + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// `etagen` floors of `jeEtage` calculated offices, each with two luminaires and a DALI control.
ProjektModel buerohaus(int etagen, int jeEtage)
{
    QList<EtageModel> liste;
    for (int e = 0; e < etagen; ++e) {
        QList<RaumModel> raeume;
        for (int i = 0; i < jeEtage; ++i) {
            RaumModel r =
                knxwelt::raum(u"R%1.%2"_s.arg(e).arg(i, 2, 10, QChar(u'0')),
                              {knxwelt::gruppe(SteuerungsArt::knxSchaltkanal, u"Decke"_s)});
            const double x = i % 10 * 250.0;
            const double y = i / 10 * 200.0;
            r.polygon = {
                QPointF(x, y), QPointF(x + 250, y), QPointF(x + 250, y + 200), QPointF(x, y + 200)};
            r.flaeche = 20;
            r.deckenhoehe = 2.8;
            r.emMittelwert = 510;
            r.uniformitaet = 0.6;
            r.ugrBerechnet = 18.2;
            LeuchtenInstanz a = knxwelt::leuchte(u"typ"_s);
            a.position = QPointF(x / 50 + 1.5, y / 50 + 2);
            LeuchtenInstanz b = knxwelt::leuchte(u"typ"_s);
            b.position = QPointF(x / 50 + 3.5, y / 50 + 2);
            r.leuchten = {a, b};
            r.steuerungsTyp = SteuerungsTyp::dali;
            raeume.append(r);
        }
        liste.append(knxwelt::etage(u"Etage %1"_s.arg(e), raeume));
    }
    ProjektModel p = knxwelt::projektMit({{knxwelt::gebaeude(u"Haus A"_s, liste)}});
    p.name = u"Bürohaus"_s;
    p.daliTopologie = DaliTopologie::zentral;
    return p;
}

bericht::BerichtKontext kontext(const ProjektModel &p, const QStringList &schluessel)
{
    bericht::BerichtKontext k;
    k.projekt = p;
    LeuchteModel l;
    l.id = u"typ"_s;
    l.hersteller = u"Lichtwerk"_s;
    l.modellName = u"Panel"_s;
    l.leistungW = 28;
    k.katalog = {l};
    k.erstelltAm = QDateTime::currentDateTimeUtc();
    QHash<QString, bool> wahl;
    for (const QString &s : schluessel)
        wahl.insert(s, true);
    k.optionen = bericht::optionenAus(wahl, false);
    return k;
}

template <typename T> QFuture<T> imHintergrund(benchmark::State &state, QFuture<T> f)
{
    QElapsedTimer uhr;
    uhr.start();
    qint64 letzte = 0;
    qint64 stau = 0;
    while (!f.isFinished()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
        const qint64 jetzt = uhr.elapsed();
        stau = std::max(stau, jetzt - letzte);
        letzte = jetzt;
    }
    state.counters["ui_stau_ms"] = double(stau);
    return f;
}

void BM_Bericht20Etagen300Raeume(benchmark::State &state)
{
    const bericht::BerichtKontext k = kontext(buerohaus(20, 15),
                                              {u"raeume"_s,
                                               u"wartungsplan"_s,
                                               u"daliKnx"_s,
                                               u"knxAdressplan"_s,
                                               u"hak"_s,
                                               u"kabellaufplan"_s,
                                               u"stuecklisteLeuchten"_s,
                                               u"plotBeleuchtung"_s,
                                               u"plotElektro"_s,
                                               u"plotSensor"_s,
                                               u"plotFluchtRettung"_s,
                                               u"plotBrandschutz"_s,
                                               u"plotNotleuchten"_s});
    for (auto _ : state) {
        const double cpu0 = cpuSekunden();
        const Ergebnis<QByteArray> pdf =
            imHintergrund(state, QtConcurrent::run([k] { return bericht::erstelleBericht(k); }))
                .result();
        if (!pdf.ok()) {
            state.SkipWithError(pdf.fehler.toStdString().c_str());
            return;
        }
        state.counters["cpu_s"] = cpuSekunden() - cpu0;
        state.counters["pdf_mb"] = double(pdf.wert->size()) / 1e6;
    }
    state.counters["max_rss_mb"] = maxRssMb();
}

// 10,000 group addresses: 5,000 rooms of two each.
void BM_KnxPlan10000Zeilen(benchmark::State &state)
{
    const bericht::BerichtKontext k = kontext(buerohaus(50, 100), {u"knxAdressplan"_s});
    for (auto _ : state) {
        const double cpu0 = cpuSekunden();
        const Ergebnis<QByteArray> pdf =
            imHintergrund(state, QtConcurrent::run([k] { return bericht::erstelleBericht(k); }))
                .result();
        benchmark::DoNotOptimize(pdf.wert);
        state.counters["cpu_s"] = cpuSekunden() - cpu0;
    }
    state.counters["max_rss_mb"] = maxRssMb();
}

// Three plan kinds of twenty floors painted side by side, each within the raster bound.
void BM_Plaene3x20Parallel(benchmark::State &state)
{
    const ProjektModel p = buerohaus(20, 15);
    QList<std::pair<planblatt::PlanArt, const EtageModel *>> auftraege;
    for (const EtageModel &e : p.grundstuecke[0].gebaeude[0].etagen)
        for (auto art : {planblatt::PlanArt::beleuchtung,
                         planblatt::PlanArt::elektro,
                         planblatt::PlanArt::sensor})
            auftraege.append({art, &e});
    for (auto _ : state) {
        const QList<QSize> groessen =
            imHintergrund(
                state,
                QtConcurrent::mapped(
                    auftraege,
                    [](const auto &a) {
                        return planblatt::rendererFuer(a.first)->alsBild(*a.second).size();
                    }))
                .results();
        int groesste = 0;
        for (const QSize &g : groessen)
            groesste = std::max(groesste, g.width() * g.height());
        state.counters["max_px"] = groesste;
    }
    state.counters["max_rss_mb"] = maxRssMb();
}

} // namespace

BENCHMARK(BM_Bericht20Etagen300Raeume)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KnxPlan10000Zeilen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Plaene3x20Parallel)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
