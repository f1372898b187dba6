#pragma once

#include "BenchMessung.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>

#include <algorithm>
#include <benchmark/benchmark.h>

namespace benchmessung {

// Presses a document page's PDF button once per iteration, as the user does, and waits until
// the page has handed over the finished paper: the page's hand-over sets `bytes` and ends
// `*warten`. Reports the wall time, the CPU time and the UI thread's longest gap meanwhile.
inline void
pdfKnopfMessen(benchmark::State &state, QPushButton *knopf, qint64 &bytes, QEventLoop *&warten)
{
    double uiMax = 0;
    qint64 cpu = 0;
    for (auto _ : state) {
        QEventLoop schleife;
        warten = &schleife;
        bytes = 0;
        const qint64 cpuVorher = cpuNs();
        QElapsedTimer uhr;
        uhr.start();
        {
            UiStockung stockung;
            QCoreApplication::processEvents();
            knopf->click();
            if (bytes == 0)
                schleife.exec();
            uiMax = std::max(uiMax, stockung.laengsteMs());
        }
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
        cpu += cpuNs() - cpuVorher;
        warten = nullptr;
        if (bytes == 0)
            state.SkipWithError("kein PDF");
    }
    state.counters["ui_max_ms"] = uiMax;
    state.counters["cpu_ms"] = double(cpu) / 1e6 / double(state.iterations());
    state.counters["kb"] = double(bytes) / 1024;
}

} // namespace benchmessung
