// The project report as the project page makes it: in a worker on a copy of the project,
// while the UI thread keeps turning its event loop. Reports wall time, the UI thread's longest
// gap, the process's CPU time and its peak memory.

#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "logik/bericht/BerichtKontext.h"
#include "logik/bericht/ProjektBericht.h"
#include "logik/knx/KnxDaliWelt.h"
#include "logik/planblatt/PlanRenderer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <sys/resource.h>

namespace bench_bericht {
QV_BENCH_DATEI(bench_bericht)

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

// The highest anonymous (heap, stacks, image buffers) and file-backed (code and mapped fonts of
// the libraries first touched, font caches) resident memory above the start, sampled on the UI
// thread every 2 ms: where a peak comes from that VmHWM gives only as a sum.
class SpeicherArten
{
public:
    SpeicherArten()
        : m_anonStart(benchmessung::speicherMb("RssAnon"))
        , m_dateiStart(benchmessung::speicherMb("RssFile"))
    {
        m_takt.setInterval(2);
        QObject::connect(&m_takt, &QTimer::timeout, [this] { miss(); });
        m_takt.start();
    }
    void miss()
    {
        m_anon = std::max(m_anon, benchmessung::speicherMb("RssAnon") - m_anonStart);
        m_datei = std::max(m_datei, benchmessung::speicherMb("RssFile") - m_dateiStart);
    }
    void melde(benchmark::State &state)
    {
        miss();
        state.counters["anon_mb"] = m_anon;
        state.counters["datei_mb"] = m_datei;
    }

private:
    QTimer m_takt;
    double m_anonStart;
    double m_dateiStart;
    double m_anon = 0;
    double m_datei = 0;
};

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

// One report written in the worker while the UI thread waits, as the user waits for it: CPU,
// the UI thread's longest gap, the file's size and the run's own memory peak (resident memory
// at its start, then the highest mark above it); with `arten`, that peak split into heap and
// file-backed pages. False when the report failed, which the run then reports.
bool berichtGemessen(benchmark::State &state, const bericht::BerichtKontext &k, bool arten)
{
    const bool spitzeEigen = benchmessung::spitzeZuruecksetzen();
    const double rssVorher = benchmessung::speicherMb("VmRSS");
    const qint64 cpu0 = benchmessung::cpuNs();
    const benchmessung::UiStockung stockung;
    std::optional<SpeicherArten> speicherArten;
    if (arten)
        speicherArten.emplace();
    const Ergebnis<QByteArray> pdf =
        benchmessung::warte(QtConcurrent::run([k] { return bericht::erstelleBericht(k); }));
    if (!pdf.ok()) {
        state.SkipWithError(pdf.fehler.toStdString().c_str());
        return false;
    }
    state.counters["cpu_s"] = double(benchmessung::cpuNs() - cpu0) / 1e9;
    state.counters["ui_stau_ms"] = stockung.laengsteMs();
    state.counters["pdf_mb"] = double(pdf.wert->size()) / 1e6;
    state.counters["spitze_mb"] =
        spitzeEigen ? benchmessung::speicherMb("VmHWM") - rssVorher : maxRssMb() - rssVorher;
    if (speicherArten)
        speicherArten->melde(state);
    return true;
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
                                               u"plotNotleuchten"_s,
                                               u"plotVerzeichnis"_s,
                                               u"besprechungsNotizen"_s});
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

// n group addresses: n / 2 rooms of two each, 100 rooms a floor. The peak is the run's own:
// resident memory at its start, then the highest mark above it while the worker sets and
// writes the plan.
void BM_KnxPlanZeilen(benchmark::State &state)
{
    const int zeilen = int(state.range(0));
    const bericht::BerichtKontext k = kontext(buerohaus(zeilen / 200, 100), {u"knxAdressplan"_s});
    for (auto _ : state)
        if (!berichtGemessen(state, k, false))
            return;
}

// 100 rooms and n documentation photos of 4000 × 3000 px, as a phone delivers them: the
// report reads each at print size. The peak is the run's own as above; "anon_mb" and "datei_mb"
// split it into heap and file-backed pages. Run alone (--benchmark_filter=Fotos/40/) it is a
// fresh process's: ci build, 20 | 40 photos, 0.44 | 0.81–0.86 s, 22.5 | 29.0–29.3 MB, of which
// 7.1–7.4 MB file-backed (library code and fonts touched the first time, the same for 0 photos)
// and 15.1 | 21.9 MB heap; 43.3 MB at 40 before qpdf wrote straight into the result and the
// fonts were read in place (35.3 MB heap). After other runs of the process: 16.8 | 18.7–24.6 MB.
void BM_Bericht100RaeumeFotos(benchmark::State &state)
{
    const int fotos = int(state.range(0));
    QTemporaryDir ordner;
    QImage kamera(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < kamera.height(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(kamera.scanLine(y));
        for (int x = 0; x < kamera.width(); ++x)
            zeile[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    QStringList pfade;
    for (int i = 0; i < fotos; ++i) {
        pfade.append(ordner.filePath(u"foto%1.jpg"_s.arg(i)));
        kamera.save(pfade.last(), "JPG", 85);
    }
    kamera = QImage();
    class Fotodoku final : public bericht::FelddokuQuelle
    {
    public:
        QList<bericht::DokuEintrag> liste;
        QList<bericht::DokuEintrag> eintraege(const ProjektModel &) const override { return liste; }
    };
    auto doku = std::make_shared<Fotodoku>();
    for (int i = 0; i < fotos; i += 4) {
        bericht::DokuEintrag e;
        e.bezeichnung = u"Begehung %1"_s.arg(i / 4 + 1);
        e.beschreibung = u"Bestand aufgenommen."_s;
        e.fotoPfade = pfade.mid(i, 4);
        doku->liste.append(e);
    }
    bericht::BerichtKontext k = kontext(buerohaus(5, 20), {u"raeume"_s, u"planerDoku"_s});
    k.quellen.felddoku = doku;
    for (auto _ : state)
        if (!berichtGemessen(state, k, true))
            return;
}

// 300 rooms on 20 floors, each with its lux grid, so every room page carries its false-colour
// picture and every floor its lighting and installation plan, and 40 phone photos of 4000 ×
// 3000 px, each its own noise so none compresses like another (about 4 MB as JPEG).
void BM_Bericht300RaeumeFalschfarbenFotos(benchmark::State &state)
{
    ProjektModel p = buerohaus(20, 15);
    for (EtageModel &e : p.grundstuecke[0].gebaeude[0].etagen)
        for (RaumModel &r : e.raeume) {
            const QPointF ecke = r.polygon.first() / 50;
            r.luxGitterOriginXM = ecke.x() + 0.25;
            r.luxGitterOriginYM = ecke.y() + 0.25;
            r.luxGitterSchrittXM = 0.5;
            r.luxGitterSchrittYM = 0.5;
            QList<QList<double>> werte;
            for (int y = 0; y < 8; ++y) {
                QList<double> zeile;
                for (int x = 0; x < 10; ++x)
                    zeile << 700 - 30 * ((x - 4.5) * (x - 4.5) + (y - 3.5) * (y - 3.5));
                werte << zeile;
            }
            r.luxGitterDaten = projekt::Gitter(werte);
        }
    QTemporaryDir ordner;
    QStringList pfade;
    qint64 fotoBytes = 0;
    for (int i = 0; i < 40; ++i) {
        QImage kamera(4000, 3000, QImage::Format_RGB32);
        quint32 zufall = 2166136261u ^ quint32(i);
        for (int y = 0; y < kamera.height(); ++y) {
            auto *zeile = reinterpret_cast<QRgb *>(kamera.scanLine(y));
            for (int x = 0; x < kamera.width(); ++x) {
                zufall = zufall * 1664525u + 1013904223u;
                const int rauschen = int(zufall >> 27);
                zeile[x] = qRgb((x / 8 + i * 11 + rauschen) % 256,
                                (y / 8 + rauschen) % 256,
                                (x + y + i * 37) / 16 % 256);
            }
        }
        pfade.append(ordner.filePath(u"foto%1.jpg"_s.arg(i)));
        kamera.save(pfade.last(), "JPG", 85);
        fotoBytes += QFileInfo(pfade.last()).size();
    }
    class Fotodoku final : public bericht::FelddokuQuelle
    {
    public:
        QList<bericht::DokuEintrag> liste;
        QList<bericht::DokuEintrag> eintraege(const ProjektModel &) const override { return liste; }
    };
    auto doku = std::make_shared<Fotodoku>();
    for (int i = 0; i < 40; i += 4) {
        bericht::DokuEintrag e;
        e.bezeichnung = u"Begehung %1"_s.arg(i / 4 + 1);
        e.fotoPfade = pfade.mid(i, 4);
        doku->liste.append(e);
    }
    bericht::BerichtKontext k = kontext(p, {u"raeume"_s, u"wartungsplan"_s, u"planerDoku"_s});
    k.quellen.felddoku = doku;
    for (auto _ : state)
        if (!berichtGemessen(state, k, false))
            return;
    state.counters["foto_mb_je"] = double(fotoBytes) / 40 / 1e6;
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
BENCHMARK(BM_KnxPlanZeilen)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Bericht100RaeumeFotos)
    ->Arg(0)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_Bericht300RaeumeFalschfarbenFotos)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Plaene3x20Parallel)->Unit(benchmark::kMillisecond)->Iterations(1);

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

} // namespace bench_bericht
