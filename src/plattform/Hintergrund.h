#pragma once

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/Stapel.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>
#include <utility>

// Background work. A worker gets a copy of its input and returns a value; it touches no QObject.
namespace hintergrund {

// Prints the "AsyncError" block of an error that escaped background work.
inline void meldeAsyncFehler(const QString &fehler, const QString &stapel)
{
    logbuch::block(QStringLiteral("AsyncError"), fehler, stapel);
}

// Runs `arbeit` on `pool` (a pool of one's own: one thread that keeps a connection). An
// exception that escapes it is printed as the "AsyncError" block and then kept in the future,
// where a continuation may still look at it; the process goes on either way.
template <typename F>
auto lauf(QThreadPool *pool, F &&arbeit) -> QFuture<std::invoke_result_t<std::decay_t<F>>>
{
    return QtConcurrent::run(pool, [arbeit = std::forward<F>(arbeit)]() mutable {
        try {
            return arbeit();
        } catch (const Fehler &f) {
            meldeAsyncFehler(f.meldung(), f.stapel());
            throw;
        } catch (const std::exception &e) {
            meldeAsyncFehler(fehlerText(e), aktuellerStapel());
            throw;
        } catch (...) {
            meldeAsyncFehler(QStringLiteral("Unbekannter Fehler"), aktuellerStapel());
            throw;
        }
    });
}

// The same on the global thread pool.
template <typename F> auto lauf(F &&arbeit) -> QFuture<std::invoke_result_t<std::decay_t<F>>>
{
    return lauf(QThreadPool::globalInstance(), std::forward<F>(arbeit));
}

} // namespace hintergrund
