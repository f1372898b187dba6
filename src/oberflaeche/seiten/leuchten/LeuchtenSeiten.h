#pragma once

#include "oberflaeche/seiten/leuchten/LeuchtenSeitenDienste.h"

#include <memory>

class LeuchtenBibliothek;
class Router;

namespace leuchtenseiten {

// Registers the luminaire database page with the router, also for the library route; without a
// file chooser given, the system's dialogs are used. Without the catalogue the page lists only
// the own types.
void registriereSeiten(Router &router,
                       LeuchtenStore &store,
                       const ProjektListeNotifier *projekte,
                       std::shared_ptr<DateiWahl> dateiWahl = {},
                       KatalogNotifier *katalog = nullptr,
                       decltype(LeuchtenSeitenDienste::fotoHochladen) fotoHochladen = {});
// The same with the luminaire area's store, cloud catalogue and photo upload.
void registriereSeiten(Router &router,
                       LeuchtenBibliothek &leuchten,
                       const ProjektListeNotifier *projekte,
                       std::shared_ptr<DateiWahl> dateiWahl = {});

} // namespace leuchtenseiten
