#pragma once

class ProjektListeNotifier;
class Router;

// The KNX and DALI planning pages.
namespace knxseiten {

void registriereSeiten(Router &router, const ProjektListeNotifier &liste);

} // namespace knxseiten
