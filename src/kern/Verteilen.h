#pragma once

#include "kern/Nachrang.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <limits>

// Runs `arbeite(k)` for every k below `anzahl`, on free threads of the global pool and on the
// calling thread, and returns when all have run. The caller always takes part, so this never
// waits for a thread a busy pool cannot give, also inside a pool task of its own; jobs are taken
// in order, so the largest should come first. `arbeite` must not throw: it may run on a pool
// thread, where an exception ends the program. `hoechstensHelfer` caps the pool threads woken:
// for jobs too small to pay for a thread's hand-off, the caller does them alone. Work spread from
// a thread of the background pool (`nachrang`) stays there, behind the UI thread.
template <typename F>
void verteile(qsizetype anzahl,
              F &&arbeite,
              qsizetype hoechstensHelfer = std::numeric_limits<qsizetype>::max())
{
    std::atomic<qsizetype> naechster {0};
    const auto schleife = [&] {
        for (qsizetype k = naechster.fetch_add(1, std::memory_order_relaxed); k < anzahl;
             k = naechster.fetch_add(1, std::memory_order_relaxed))
            arbeite(k);
    };
    QSemaphore fertig;
    int gestartet = 0;
    const bool nachrangig = nachrang::hier();
    QThreadPool *pool = nachrangig ? nachrang::pool() : QThreadPool::globalInstance();
    const qsizetype helfer =
        std::min({qsizetype(pool->maxThreadCount()) - 1, anzahl - 1, hoechstensHelfer});
    for (qsizetype h = 0; h < helfer; ++h) {
        if (!pool->tryStart([&] {
                if (nachrangig)
                    nachrang::eintreten();
                schleife();
                fertig.release();
            }))
            break;
        ++gestartet;
    }
    schleife();
    fertig.acquire(gestartet);
}
