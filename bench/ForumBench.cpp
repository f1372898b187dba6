#include "BenchProgramm.h"
#include "provider/forum/ForumStand.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace bench_forum {
QV_BENCH_DATEI(bench_forum)

using namespace Qt::StringLiterals;

namespace {

// One keystroke in the forum's search: the 200 posts the forum reads, of 20 topics with
// their subtopics, filtered by a top topic and a needle that grows letter by letter. The goal
// is 5 ms per keystroke.
void BM_SucheJeTastendruck(benchmark::State &state)
{
    QList<ForumThema> themen;
    for (int i = 0; i < 20; ++i) {
        ForumThema t;
        t.id = u"T"_s + QString::number(i);
        t.istOberthema = i < 5;
        if (i >= 5)
            t.oberthemaId = u"T"_s + QString::number(i % 5);
        themen << t;
    }
    QList<ForumBeitrag> beitraege;
    for (int i = 0; i < 200; ++i) {
        ForumBeitrag b;
        b.id = QString::number(i);
        b.themaId = u"T"_s + QString::number(i % 20);
        b.autorName = u"Autor "_s + QString::number(i % 37);
        b.optInBestaetigt = i % 3 != 0;
        b.autorFachgebiet = i % 2 ? u"KNX"_s : u"Lichtplanung"_s;
        b.text =
            u"Wie dimme ich DALI-2 Treiber im Flur bis ein Prozent, ohne Flackern? "_s.repeated(4)
            + QString::number(i);
        beitraege << b;
    }
    const QString wort = u"flackern"_s;
    qsizetype n = 0;
    for (auto _ : state) {
        forum::ForumFilter f;
        f.themaId = u"T1"_s;
        f.suche = wort.left(1 + n++ % wort.size());
        benchmark::DoNotOptimize(forum::gefiltert(beitraege, themen, f).size());
    }
}
BENCHMARK(BM_SucheJeTastendruck)->Unit(benchmark::kMillisecond);

} // namespace

QV_BENCH_HAUPT(benchprogramm::standardHaupt)

} // namespace bench_forum
