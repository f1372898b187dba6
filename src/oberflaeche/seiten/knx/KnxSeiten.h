#pragma once

class LeuchtenStore;
class ProjektListeNotifier;
class ProjektOperationen;
class Router;

// The KNX and DALI planning pages.
namespace knxseiten {

void registriereSeiten(Router &router,
                       const ProjektListeNotifier &liste,
                       ProjektOperationen *operationen,
                       const LeuchtenStore *leuchten);

} // namespace knxseiten
