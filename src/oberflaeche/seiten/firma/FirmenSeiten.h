#pragma once

class AppKontext;
class Router;
class UrlOeffner;

// The company administration's pages: the member administration.
namespace firmenseiten {

void registriereSeiten(Router &router, AppKontext &kontext, UrlOeffner &urlOeffner);

} // namespace firmenseiten
