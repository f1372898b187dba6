#pragma once

class AppKontext;
class QString;
class Router;
class UrlOeffner;

namespace konto {

// Registers the pages of the application shell with the router: sign-in, set password,
// onboarding, start pages, legal pages and the debug page.
void registriereSeiten(Router &router, AppKontext &kontext, UrlOeffner &urlOeffner);

// Goes back when there is a page below, else to `ersatz`.
void zurueckOder(Router *router, const QString &ersatz);

} // namespace konto
