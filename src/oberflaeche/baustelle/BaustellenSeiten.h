#pragma once

class AppKontext;
class QWidget;
class Router;

namespace baustellenseiten {

// The construction-site page on the application's stores.
[[nodiscard]] QWidget *neueStartSeite(AppKontext &kontext, Router *router, QWidget *eltern);

// Registers the fitter's construction-site page with the router.
void registriereSeiten(Router &router, AppKontext &kontext);

} // namespace baustellenseiten
