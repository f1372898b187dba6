#pragma once

#include "oberflaeche/router/Router.h"

#include <QPointer>

#include <functional>

// The back arrow's action of a page on `router`'s stack: takes the top page off while the
// router lives, and does nothing once it is gone or without one.
[[nodiscard]] inline std::function<void()> zurueckPer(Router *router)
{
    return [r = QPointer<Router>(router)] {
        if (r)
            r->pop();
    };
}
