#pragma once

class AppArtikelService;
class LagerBereich;
class RechteStore;
class Router;

namespace lagerseiten {

// Registers the stock page with the router.
void registriereSeiten(Router &router,
                       LagerBereich &lager,
                       AppArtikelService &artikel,
                       const RechteStore &rechte);

} // namespace lagerseiten
