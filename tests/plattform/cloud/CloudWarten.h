#pragma once

#include "plattform/Warten.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFuture>

#include <chrono>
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

// Spins the event loop until `fertig` holds or `grenze` of real time has passed; whether it
// held. A write the cloud refuses then fails the test instead of hanging it. The limit is a
// guard against waiting forever, not a measure: it is far above any answer's time.
[[nodiscard]] inline bool
warteBisHoechstens(const std::function<bool()> &fertig,
                   std::chrono::milliseconds grenze = std::chrono::seconds(20))
{
    return warten::bis(fertig, static_cast<int>(grenze.count()));
}

// Spins the event loop until `fertig` holds.
inline void warteBis(const std::function<bool()> &fertig,
                     std::source_location ort = std::source_location::current())
{
    if (!warteBisHoechstens(fertig, std::chrono::milliseconds(warteGrenzeMs))) {
        ADD_FAILURE_AT(ort.file_name(), static_cast<int>(ort.line())) << "Gewartet ohne Ergebnis";
        throw WarteZeitAbgelaufen {};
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
