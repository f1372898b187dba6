#pragma once

class AppKontext;
class DateiWahl;
class Router;
class UrlOeffner;

// The staff area's pages: the time clock, the working-time account, the month and the
// employees' master data.
namespace personalseiten {

// `dateiWahl` asks where the payroll file goes; without one the month offers no export.
// `urlOeffner` starts the phone from an emergency contact; without one there is no call button.
void registriereSeiten(Router &router,
                       AppKontext &kontext,
                       DateiWahl *dateiWahl = nullptr,
                       UrlOeffner *urlOeffner = nullptr);

} // namespace personalseiten
