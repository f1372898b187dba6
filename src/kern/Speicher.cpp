#include "kern/Speicher.h"

#include "kern/Nachrang.h"
#include "kern/json/Knoten.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <malloc.h>
#include <sys/mman.h>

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

// The pages of the database files that SQLite reads through its read-only mapping count as
// the process's own memory as long as they stay mapped: after a pull the whole cloud file was
// resident beside the list read from it, as large as the list itself. They are handed back to
// the system's cache of the files. MADV_PAGEOUT and not MADV_DONTNEED: a mapping that SQLite
// gives up between the look at the map and the call may be replaced by heap at the same place,
// which MADV_DONTNEED would clear, while paging out never loses what a page holds.
void abgebildeteDateienZurueckgeben()
{
#ifdef MADV_PAGEOUT
    QFile karte(QStringLiteral("/proc/self/maps"));
    if (!karte.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &zeile : karte.readAll().split('\n')) {
        const QList<QByteArray> teile = zeile.simplified().split(' ');
        if (teile.size() < 6 || teile[1] != "r--s" || !teile.last().endsWith(".db"))
            continue;
        const QList<QByteArray> bereich = teile[0].split('-');
        bool ok1 = false;
        bool ok2 = false;
        const auto von = bereich.value(0).toULongLong(&ok1, 16);
        const auto bis = bereich.value(1).toULongLong(&ok2, 16);
        if (ok1 && ok2 && bis > von)
            // refused (an older kernel, a file of another owner): the pages simply stay
            (void)madvise(
                reinterpret_cast<void *>(von), static_cast<size_t>(bis - von), MADV_PAGEOUT);
    }
#endif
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
        abgebildeteDateienZurueckgeben();
    });
}

} // namespace speicher
