#pragma once

#include "plattform/Fortsetzung.h"

#include <QFuture>
#include <QObject>

#include <exception>
#include <stdexcept>
#include <type_traits>

namespace projekte {

// A failure handler as Qt's onFailed(context, …), on `kontext`'s thread, that never runs once
// `kontext` is gone: Qt 6.4 asserts when the context died before the future ended, which the
// project list's own teardown does to the writes and reads still under way. What `handler`
// returns ends the returned future in place of the value; what it throws (a bare `throw;`
// included) fails it. A future ended without value and without failure stays without value.
template <typename T, typename H>
QFuture<T> nachFehler(QFuture<T> zukunft, QObject *kontext, H handler)
{
    return fortsetzung::wennFertig(zukunft, kontext, [handler](QFuture<T> f) mutable -> T {
        try {
            f.waitForFinished();
        } catch (const std::exception &e) {
            return handler(e);
        }
        if constexpr (std::is_void_v<T>) {
            return;
        } else {
            // cancelled: no value to hand on, as the helper's own continuations say
            if (f.resultCount() == 0)
                throw std::runtime_error("abgebrochen");
            return f.result();
        }
    });
}

} // namespace projekte
