#pragma once

class ProjektListeNotifier;
class ProjektOperationen;
class Router;

namespace verteilerseiten {

void registriereSeiten(Router &router,
                       const ProjektListeNotifier &liste,
                       ProjektOperationen *operationen);

} // namespace verteilerseiten
