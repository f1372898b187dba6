#include "plattform/Warten.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace warten {

namespace {

// How long a condition that no event announces may hold unseen.
constexpr int wartenTaktMs = 1;
// Passes over the pending events before the thread sleeps: most answers are already queued.
constexpr int wartenSofortRunden = 8;

} // namespace

bool bis(const std::function<bool()> &fertig, int hoechstensMs)
{
    const QDeadlineTimer frist(hoechstensMs);
    for (int runde = 0; runde < wartenSofortRunden; ++runde) {
        if (fertig())
            return true;
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // QCoreApplication::processEvents(flags, ms) drops WaitForMoreEvents and returns as soon
    // as nothing is pending, so a wait built on it keeps a core busy; this one sleeps until
    // the next event, the tick being one.
    QTimer takt;
    takt.setTimerType(Qt::PreciseTimer);
    const bool mitSchleife = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (mitSchleife)
        takt.start(wartenTaktMs);
    while (!fertig()) {
        if (frist.hasExpired())
            return false;
        if (mitSchleife)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        else
            QThread::yieldCurrentThread();
    }
    return true;
}

} // namespace warten
