#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class Audiorekorder;
class KontoBereich;
class Router;
class StempelNotifier;
class Uhr;
struct ProjektModel;

namespace konto {

// What the account pages use beside the account area.
struct SeitenDienste
{
    Uhr &uhr;
    // the user's documents folder; the voice reference is recorded there
    QString dokumentenOrdner;
    // a recorder of its own for a page that records; it goes with the page
    std::function<std::unique_ptr<Audiorekorder>()> neuerAudiorekorder;
    // the technician's project time stamps on the site start page; none leaves them out
    StempelNotifier *stempel = nullptr;
    std::function<QList<ProjektModel>()> projekte = {};
};

// Registers the pages of the account with the router: sign-in, set password, onboarding and
// the start pages.
void registriereSeiten(Router &router, KontoBereich &kontoBereich, const SeitenDienste &dienste);

// Goes back when there is a page below, else to `ersatz`.
void zurueckOder(Router *router, const QString &ersatz);

} // namespace konto
