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
// What one pass may spend on events that keep coming, before the condition is asked again.
constexpr int wartenDurchgangMs = 50;

} // namespace

bool bis(const std::function<bool()> &fertig, int hoechstensMs)
{
    const QDeadlineTimer frist(hoechstensMs);
    if (fertig())
        return true;
    // QCoreApplication::processEvents(flags, ms) drops WaitForMoreEvents and returns as soon
    // as nothing is pending, so a wait built on it alone keeps a core busy. Each pass here
    // sleeps until the next event (the tick being one) and then works off everything pending,
    // so what a finished step posts (a deferred delete, a notice) is done when the condition is
    // asked.
    QTimer takt;
    takt.setTimerType(Qt::PreciseTimer);
    const bool mitSchleife = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (mitSchleife)
        takt.start(wartenTaktMs);
    do {
        if (frist.hasExpired())
            return false;
        if (mitSchleife)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        else
            QThread::yieldCurrentThread();
        QCoreApplication::processEvents(QEventLoop::AllEvents, wartenDurchgangMs);
    } while (!fertig());
    return true;
}

} // namespace warten
