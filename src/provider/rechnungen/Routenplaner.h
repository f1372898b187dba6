#pragma once

#include "logik/belege/Anfahrt.h"

#include <QFuture>

#include <optional>

class QObject;

// A routing service that drives the way from the company to a site. The desktop has none by
// default; the travel line then takes the straight-line estimate.
class Routenplaner
{
public:
    virtual ~Routenplaner() = default;
    // The routed way, or nothing when the service has no answer; may fail.
    [[nodiscard]] virtual QFuture<std::optional<anfahrt::RouteErgebnis>>
    route(const anfahrt::Ort &start, const anfahrt::Ort &ziel) = 0;
};

namespace anfahrt {

// The routed way when a service answers, else the straight-line estimate; never fails. The
// answer arrives on `kontext`'s thread.
[[nodiscard]] QFuture<RouteErgebnis>
routeBerechnen(Routenplaner *planer, const Ort &start, const Ort &ziel, QObject *kontext);

} // namespace anfahrt
