#pragma once

class LeuchtenStore;
class ProjektListeNotifier;
class Router;

// The pages of the lighting planning tools.
namespace planungsseiten {

void registriereSeiten(Router &router,
                       const ProjektListeNotifier &liste,
                       const LeuchtenStore *leuchten);

} // namespace planungsseiten
