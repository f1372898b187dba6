#pragma once

#include "BenchMessung.h"
#include "plattform/Datenbank.h"
#include "plattform/SystemUhr.h"
#include "plattform/cloud/heim/CloudHeim.h"
#include "provider/bereich/BereichsArt.h"
#include "provider/bereich/BereichsStore.h"

#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace benchmessung {

// An area's start as the app runs it: a fresh store over the stored file loads through
// `ladeNachGroesse` (at once or in ranges on workers). Wall, CPU and the UI thread's longest gap
// beside the `sqlite3` tool's read of the same table in the same run.
template <typename T>
void bereichLadenAmStart(benchmark::State &state,
                         const BereichsArt<T> &art,
                         const QString &pfad,
                         const QString &tabelle,
                         const char *fehlt)
{
    const qsizetype anzahl = state.range(0);
    QTemporaryDir tmp;
    SystemUhr uhr;
    CloudHeim heim {{tmp.filePath(u"heim"_s), 1000, 500}, uhr, nullptr};
    warte(heim.starte());
    const auto db = Datenbank::oeffne(pfad, art.schema);
    double stockung = 0;
    qint64 wand = 0;
    qint64 cpu = 0;
    double peerWand = 0;
    double peerCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<BereichsStore<T>>(
            art, typename BereichsStore<T>::Dienste {*db, heim.dokumente(), uhr, [] {
                                                         return BereichsNutzer {u"U1"_s, {}, {}};
                                                     }});
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        const qint64 cpuVorher = cpuNs();
        const UiStockung s;
        warte(store->ladeNachGroesse());
        wand += t.nsecsElapsed();
        cpu += cpuNs() - cpuVorher;
        stockung = std::max(stockung, s.laengsteMs());
        if (store->liste().size() != anzahl)
            state.SkipWithError(fehlt);
        state.PauseTiming();
        store.reset();
        if (const auto peer = sqlite3Lesen(pfad, tabelle)) {
            peerWand += peer->first;
            peerCpu += peer->second;
        }
        state.ResumeTiming();
    }
    const double n = double(std::max<qint64>(1, state.iterations()));
    state.counters["max_stockung_ms"] = stockung;
    state.counters["laden_ms"] = double(wand) / 1e6 / n;
    state.counters["cpu_ms"] = double(cpu) / 1e6 / n;
    state.counters["sqlite3_ms"] = peerWand / n;
    state.counters["cpu_sqlite3_ms"] = peerCpu / n;
    state.counters["verhaeltnis_sqlite3"] = peerWand > 0 ? double(wand) / 1e6 / peerWand : 0;
}

} // namespace benchmessung
