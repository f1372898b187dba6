#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class AppArtikelService;
class LagerBereich;
class RechteStore;
class VerfuegbarkeitsQuelle;
class Router;

namespace lagerseiten {

// Registers the stock page and the own article catalogue with the router; `nutzerUid` gives
// the signed-in user's id, empty when nobody is signed in; `lieferanten` the active suppliers
// (id and name) an article may name as its standard supplier.
void registriereSeiten(Router &router,
                       LagerBereich &lager,
                       AppArtikelService &artikel,
                       const RechteStore &rechte,
                       std::function<QString()> nutzerUid,
                       VerfuegbarkeitsQuelle *verfuegbarkeit = nullptr,
                       std::function<QList<std::pair<QString, QString>>()> lieferanten = {});

} // namespace lagerseiten
