#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFuture>

#include <functional>
#include <gtest/gtest.h>
#include <source_location>

// The cloud answers on its own thread and through the event loop; tests spin the loop until
// the answer is there. Results never depend on the clock; only a wait that never ends is cut
// off, so a refused write or a lost answer fails the test at the waiting line instead of hanging
// the whole run.
namespace cloudtest {

// Thrown when a wait is cut off; no std::exception, so a test expecting a cloud error does not
// take it for one.
struct WarteZeitAbgelaufen
{};

inline constexpr int warteGrenzeMs = 120'000;

// Spins the event loop until `fertig` holds.
inline void warteBis(const std::function<bool()> &fertig,
                     std::source_location ort = std::source_location::current())
{
    const QDeadlineTimer grenze(warteGrenzeMs);
    while (!fertig()) {
        if (grenze.hasExpired()) {
            ADD_FAILURE_AT(ort.file_name(), static_cast<int>(ort.line()))
                << "Gewartet ohne Ergebnis";
            throw WarteZeitAbgelaufen {};
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
}

// The future's value once it has one; its exception otherwise.
template <typename T>
T warte(QFuture<T> zukunft, std::source_location ort = std::source_location::current())
{
    warteBis([&] { return zukunft.isFinished(); }, ort);
    // Let continuations queued on the event loop run as well.
    QCoreApplication::processEvents();
    if constexpr (std::is_void_v<T>)
        zukunft.waitForFinished();
    else
        return zukunft.result();
}

} // namespace cloudtest
