#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFuture>

#include <chrono>
#include <functional>

// The cloud answers on its own thread and through the event loop; tests spin the loop until
// the answer is there. No timers are involved, so nothing here depends on the clock.
namespace cloudtest {

// Spins the event loop until `fertig` holds.
inline void warteBis(const std::function<bool()> &fertig)
{
    while (!fertig())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// Spins the event loop until `fertig` holds or `grenze` of real time has passed; whether it
// held. A write the cloud refuses then fails the test instead of hanging it. The limit is a
// guard against waiting forever, not a measure: it is far above any answer's time.
[[nodiscard]] inline bool
warteBisHoechstens(const std::function<bool()> &fertig,
                   std::chrono::milliseconds grenze = std::chrono::seconds(20))
{
    const QDeadlineTimer frist(grenze);
    while (!fertig()) {
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// The future's value once it has one; its exception otherwise.
template <typename T> T warte(QFuture<T> zukunft)
{
    warteBis([&] { return zukunft.isFinished(); });
    // Let continuations queued on the event loop run as well.
    QCoreApplication::processEvents();
    if constexpr (std::is_void_v<T>)
        zukunft.waitForFinished();
    else
        return zukunft.result();
}

} // namespace cloudtest
