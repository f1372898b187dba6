#pragma once

#include "oberflaeche/seiten/leuchten/LeuchtenSeitenDienste.h"

#include <memory>

class Router;

namespace leuchtenseiten {

// Registers the luminaire database page with the router, also for the library route; without a
// file chooser given, the system's dialogs are used.
void registriereSeiten(Router &router,
                       LeuchtenStore &store,
                       const ProjektListeNotifier *projekte,
                       std::shared_ptr<DateiWahl> dateiWahl = {});

} // namespace leuchtenseiten
