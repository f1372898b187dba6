#include "kern/Speicher.h"

#include "kern/Nachrang.h"
#include "kern/json/Knoten.h"

#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <malloc.h>

namespace speicher {

namespace {

using Uhr = std::chrono::steady_clock;

constexpr auto ruhe = std::chrono::seconds(1);

std::atomic<bool> wartet {false};
std::atomic<Uhr::rep> letzteAnfrage {0};

QThreadPool &faden()
{
    // never destroyed: its thread may still wait while the program ends
    static auto *const pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

} // namespace

void einrichten()
{
    constexpr int obenBis = 4 * 1024 * 1024;
    constexpr int eigeneAbbildungAb = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, eigeneAbbildungAb);
    mallopt(M_TRIM_THRESHOLD, obenBis);
}

void freiesZurueckgeben()
{
    letzteAnfrage = Uhr::now().time_since_epoch().count();
    if (wartet.exchange(true))
        return;
    faden().start([] {
        // at the background's niceness, as the pool's threads
        nachrang::eintreten();
        for (;;) {
            const auto seit = Uhr::now() - Uhr::time_point(Uhr::duration(letzteAnfrage.load()));
            if (seit >= ruhe)
                break;
            QThread::msleep(static_cast<unsigned long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(ruhe - seit).count() + 1));
        }
        // cleared first: what is freed while it trims asks for a run of its own
        wartet = false;
        // an idle parser keeps the buffers of the last texts it read, a few hundred kilobytes
        // each or one large project's, for a next read that may not come for a long time
        json::leereDokumenteFreigeben();
        malloc_trim(0);
    });
}

} // namespace speicher
