// Business trips: opening a trip of 20 items in a staff file that holds 50,000 items of 2,500
// trips (goal < 50 ms; reading writes nothing to the cloud), and the statement of a
// trip with 200 items (goal < 1.5 s).
#include "BenchMessung.h"
#include "BenchProgramm.h"
#include "logik/reisen/ReisePdf.h"
#include "plattform/Datenbank.h"
#include "plattform/TestUhr.h"
#include "provider/AppKontext.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalDatenbank.h"
#include "provider/reisen/ReiseStore.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace bench_reisen {
QV_BENCH_DATEI(bench_reisen)

using namespace Qt::StringLiterals;

namespace {

class BenchKreis final : public Mitarbeiterkreis
{
public:
    QString uid() const override { return u"u1"_s; }
    QString email() const override { return {}; }
    QString lizenzSchluessel() const override { return u"K"_s; }
    std::optional<MitgliedsEintrag> eigenerEintrag() const override { return std::nullopt; }
    std::optional<double> profilStunden() const override { return 8; }
    bool hrFreigabe() const override { return false; }
};

ReisePosition benchPosition(const QString &reiseId, int i, const QDateTime &zeit)
{
    ReisePosition p;
    p.id = reiseId + u'-' + QString::number(i);
    p.reiseId = reiseId;
    p.typ = ReisePositionTyp::beleg;
    p.kategorie = i % 2 ? ReiseKategorie::fahrt : ReiseKategorie::uebernachtung;
    p.mwstProzent = i % 2 ? 19 : 7;
    p.betragInCent = 1000 + i;
    p.bezeichnung = u"Beleg "_s + QString::number(i);
    p.datum = zeit.addDays(i % 3);
    p.erstelltAm = zeit;
    p.geaendertAm = zeit;
    return p;
}

void BM_ReiseOeffnenUnter50000Positionen(benchmark::State &state)
{
    QTemporaryDir tmp;
    auto kontext = std::make_unique<AppKontext>(AppKontextOptionen::unter(
        tmp.filePath(u"a"_s), std::make_unique<TestUhr>(), tmp.filePath(u"heim"_s)));
    auto db = Datenbank::oeffne(tmp.filePath(u"personal.db"_s), personaldb::schema());
    const QDateTime zeit(QDate(2026, 3, 2), QTime(9, 0));
    QList<QVariantList> reisen;
    QList<QVariantList> positionen;
    for (int r = 0; r < 2500; ++r) {
        const QString id = u"r"_s + QString::number(r);
        Geschaeftsreise g =
            reise::entwurf(zeit,
                           zeit,
                           u"Montage"_s,
                           u"GR-2026-"_s + QString::number(r).rightJustified(7, u'0'),
                           u"u1"_s,
                           u"K"_s,
                           zeit);
        g.id = id;
        reisen.append(reise::zeile(g).values());
        for (int i = 0; i < 20; ++i)
            positionen.append(reiseposition::zeile(benchPosition(id, i, zeit)).values());
    }
    const auto einfuegen =
        [&](const QString &tabelle, const QVariantMap &muster, const QList<QVariantList> &zeilen) {
            QStringList platz(muster.size(), u"?"_s);
            db->stapel(u"INSERT INTO "_s + tabelle + u" ("_s + muster.keys().join(u", "_s)
                           + u") VALUES ("_s + platz.join(u", "_s) + u")"_s,
                       zeilen);
        };
    einfuegen(u"geschaeftsreisen"_s,
              reise::zeile(reise::entwurf(zeit, zeit, {}, {}, {}, {}, zeit)),
              reisen);
    einfuegen(
        u"reise_positionen"_s, reiseposition::zeile(benchPosition(u"x"_s, 0, zeit)), positionen);
    BenchKreis kreis;
    TestUhr uhr(zeit);
    // the store is loaded once, as in the running program; opening a trip reads its items
    ReiseStore store(*db, kontext->dokumente(), kontext->anmeldung(), kreis, uhr);
    int runde = 0;
    for (auto _ : state) {
        // each round a trip not read before
        const auto &liste = store.positionen(u"r"_s + QString::number(runde++ % 2500));
        benchmark::DoNotOptimize(liste.size());
    }
}
BENCHMARK(BM_ReiseOeffnenUnter50000Positionen)->Unit(benchmark::kMillisecond);

void BM_ReisekostenPdf200Positionen(benchmark::State &state)
{
    const QDateTime zeit(QDate(2026, 3, 2), QTime(9, 0));
    Geschaeftsreise r = reise::entwurf(
        zeit, zeit.addDays(2), u"Messe"_s, u"GR-2026-0000001"_s, u"u1"_s, u"K"_s, zeit);
    QList<ReisePosition> positionen;
    for (int i = 0; i < 200; ++i)
        positionen.append(benchPosition(r.id, i, zeit));
    // the trip page lays the statement out on the UI thread: its time is the stall the user sees
    const qint64 cpu = benchmessung::cpuNs();
    for (auto _ : state) {
        const auto pdf = reisepdf::erstelle(r, positionen);
        benchmark::DoNotOptimize(pdf.wert);
    }
    state.counters["cpu_ms"] = benchmark::Counter(double(benchmessung::cpuNs() - cpu) / 1e6,
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReisekostenPdf200Positionen)->Unit(benchmark::kMillisecond);

} // namespace

// The statement is laid out with the fonts of the window system.
int haupt(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QV_BENCH_HAUPT(haupt)

} // namespace bench_reisen
