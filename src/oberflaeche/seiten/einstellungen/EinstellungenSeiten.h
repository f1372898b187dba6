#pragma once

class AppKontext;
class Router;
class UrlOeffner;

// The settings page.
namespace einstellungsseiten {

void registriereSeiten(Router &router, AppKontext &kontext, UrlOeffner &urlOeffner);

} // namespace einstellungsseiten
