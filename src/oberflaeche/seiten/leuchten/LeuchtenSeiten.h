#pragma once

#include "oberflaeche/seiten/leuchten/LeuchtenSeitenDienste.h"

#include <functional>
#include <memory>

class LeuchtenBibliothek;
class QWidget;
class Router;

namespace leuchtenseiten {

// Registers the luminaire database page with the router; without a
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
// The luminaire database without its title bar, as the library page embeds it.
[[nodiscard]] std::function<QWidget *(Router *, QWidget *)>
eingebetteteDatenbank(LeuchtenBibliothek &leuchten,
                      const ProjektListeNotifier *projekte,
                      std::shared_ptr<DateiWahl> dateiWahl = {});

} // namespace leuchtenseiten
