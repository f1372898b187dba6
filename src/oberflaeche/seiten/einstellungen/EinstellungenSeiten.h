#pragma once

#include <QString>

#include <functional>

class AppKontext;
class Router;
class UrlOeffner;

// The settings page.
namespace einstellungsseiten {

// `kiSchluesselGesetzt` hands a key of the text service stored (or removed) on the page to the
// running service.
void registriereSeiten(Router &router,
                       AppKontext &kontext,
                       UrlOeffner &urlOeffner,
                       std::function<void(const QString &)> kiSchluesselGesetzt = {});

} // namespace einstellungsseiten
