#pragma once

#include <QString>

#include <functional>
#include <memory>

class Audiorekorder;
class KontoBereich;
class Router;
class Uhr;

namespace konto {

// What the account pages use beside the account area.
struct SeitenDienste
{
    Uhr &uhr;
    // the user's documents folder; the voice reference is recorded there
    QString dokumentenOrdner;
    // a recorder of its own for a page that records; it goes with the page
    std::function<std::unique_ptr<Audiorekorder>()> neuerAudiorekorder;
};

// Registers the pages of the account with the router: sign-in, set password and onboarding.
void registriereSeiten(Router &router, KontoBereich &kontoBereich, const SeitenDienste &dienste);

// Goes back when there is a page below, else to `ersatz`.
void zurueckOder(Router *router, const QString &ersatz);

} // namespace konto
