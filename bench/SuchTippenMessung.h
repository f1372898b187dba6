#pragma once

#include "BenchMessung.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <vector>

namespace benchmessung {

// Types `text` into a list's search field one key per iteration through the window, as the user
// does, each key timed to the end of the turn that filtered and painted the list; the field is
// cleared between rounds outside the timing. Reports the median, 95th percentile and slowest key,
// the UI thread's longest gap and the process's CPU time per key.
inline void
sucheTippen(benchmark::State &state, QWidget *seite, QLineEdit *suche, const QString &text)
{
    suche->setFocus();
    QCoreApplication::processEvents();
    std::vector<double> zeiten;
    double stockung = 0;
    qint64 cpu = 0;
    qsizetype i = 0;
    for (auto _ : state) {
        if (i == text.size()) {
            state.PauseTiming();
            suche->clear();
            QCoreApplication::processEvents();
            i = 0;
            state.ResumeTiming();
        }
        const UiStockung s;
        const qint64 cpuVorher = cpuNs();
        QElapsedTimer t;
        t.start();
        QTest::keyClick(seite->windowHandle(), text.at(i++).toLatin1());
        QCoreApplication::processEvents();
        zeiten.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu += cpuNs() - cpuVorher;
        stockung = std::max(stockung, s.laengsteMs());
        state.SetIterationTime(zeiten.back() / 1e3);
    }
    if (suche->text().isEmpty())
        state.SkipWithError("die Tasten kamen im Suchfeld nicht an");
    std::sort(zeiten.begin(), zeiten.end());
    const auto anteil = [&](double q) {
        return zeiten.empty()
            ? 0.0
            : zeiten[std::min(zeiten.size() - 1, std::size_t(double(zeiten.size()) * q))];
    };
    state.counters["median_ms"] = anteil(0.5);
    state.counters["p95_ms"] = anteil(0.95);
    state.counters["max_ms"] = zeiten.empty() ? 0.0 : zeiten.back();
    state.counters["max_stockung_ms"] = stockung;
    state.counters["cpu_ms"] = double(cpu) / 1e6 / double(std::max<std::size_t>(1, zeiten.size()));
}

} // namespace benchmessung
