#pragma once

class AppKontext;
class Router;

// The staff area's pages: the time clock, the working-time account and the month.
namespace personalseiten {

void registriereSeiten(Router &router, AppKontext &kontext);

} // namespace personalseiten
