// The material library. Goals: the built-in catalogue (2,304 L*a*b* conversions of the RAL
// Design grid) built once under 20 ms, a lookup by id under 1 µs, seeding 1,849 rows under
// 300 ms in one transaction, and the picker's filter over 1,849 materials under 5 ms per
// keystroke.

#include "logik/material/MaterialFilter.h"
#include "logik/material/MaterialStandardKatalog.h"
#include "logik/material/RalKataloge.h"
#include "logik/normen/DinNormenDaten.h"
#include "plattform/Datenbank.h"
#include "provider/material/MaterialStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The first call builds everything the process keeps: curated, RAL Classic, RAL Design,
// acoustic and building-part materials and the index by id.
void BM_KatalogErsterAufbau(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(materialstandard::alle().size());
}
BENCHMARK(BM_KatalogErsterAufbau)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RalDesignAufbau(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ralkatalog::baueDesign().size());
}
BENCHMARK(BM_RalDesignAufbau)->Unit(benchmark::kMillisecond);

// The whole catalogue from its tables, once the process's code is loaded and bound.
void BM_KatalogAufbau(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(materialstandard::baueAlle().size());
}
BENCHMARK(BM_KatalogAufbau)->Unit(benchmark::kMillisecond);

void BM_NachId(benchmark::State &state)
{
    const QList<Material> &alle = materialstandard::alle();
    QStringList ids;
    for (qsizetype i = 0; i < alle.size(); i += 37)
        ids.append(alle[i].id);
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(materialstandard::nachId(ids[i]));
        i = (i + 1) % ids.size();
    }
}
BENCHMARK(BM_NachId)->Unit(benchmark::kNanosecond);

void BM_Seeding(benchmark::State &state)
{
    (void)materialstandard::alle();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir tmp;
        auto db =
            Datenbank::oeffne(tmp.filePath(MaterialStore::dateiName), MaterialStore::schema());
        state.ResumeTiming();
        MaterialStore::seedeStandardMaterialien(*db, 1'700'000'000'000);
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Seeding)->Unit(benchmark::kMillisecond)->Iterations(10);

// One keystroke: the whole list through the filter with the text typed so far.
void BM_PickerFilter(benchmark::State &state)
{
    const QList<Material> &alle = materialstandard::alle();
    const QStringList eingaben {u"r"_s, u"ra"_s, u"ral"_s, u"ral "_s, u"ral 7"_s, u"ral 70"_s};
    qsizetype i = 0;
    for (auto _ : state) {
        MaterialFilter f;
        f.pflichtAspekt = MaterialAspekt::licht;
        f.einsatzort = Einsatzort::wand;
        f.suche = eingaben[i];
        benchmark::DoNotOptimize(materialfilter::filtere(alle, f).size());
        i = (i + 1) % eingaben.size();
    }
}
BENCHMARK(BM_PickerFilter)->Unit(benchmark::kMillisecond);

void BM_NormSuche(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DinNormenDaten::suchen(u"büro"_s).size());
}
BENCHMARK(BM_NormSuche)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    (void)datenbankInitialisieren(QDir::tempPath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
