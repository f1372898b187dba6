#pragma once

#include <QString>

#include <functional>

class AppArtikelService;
class LagerBereich;
class RechteStore;
class VerfuegbarkeitsQuelle;
class Router;

namespace lagerseiten {

// Registers the stock page and the own article catalogue with the router; `nutzerUid` gives
// the signed-in user's id, empty when nobody is signed in.
void registriereSeiten(Router &router,
                       LagerBereich &lager,
                       AppArtikelService &artikel,
                       const RechteStore &rechte,
                       std::function<QString()> nutzerUid,
                       VerfuegbarkeitsQuelle *verfuegbarkeit = nullptr);

} // namespace lagerseiten
