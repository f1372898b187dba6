#pragma once

#include "models/belege/LieferantAngebotModel.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/belege/StatusAussehen.h"

#include <QString>

#include <functional>

class AnfrageListeNotifier;
class KollaborationsBereich;
class LieferantAngebotListeNotifier;
class LieferantenStore;
class ProjektListeNotifier;
class QWidget;
class RechteStore;
class Router;
class Uhr;

// What the supplier-quote pages use; no page gets the whole context.
struct LieferantAngebotSeitenDienste
{
    LieferantAngebotListeNotifier &angebote;
    Uhr &uhr;
    // without one (pages built alone) the store's own checks still refuse
    const RechteStore *rechte = nullptr;
    const LieferantenStore *lieferanten = nullptr;
    // the inquiries a quote answers
    const AnfrageListeNotifier *anfragen = nullptr;
    // the edit lock of a stored quote; without one nobody else is asked
    KollaborationsBereich *kollaboration = nullptr;
    // the file-open dialog for the quote's PDF or XML; an empty answer chose nothing
    std::function<QString(QWidget *eltern, const QString &titel)> dateiWaehlen = {};
    // the projects a quote can be linked to; without them the link is shown, not changed
    const ProjektListeNotifier *projekte = nullptr;
};

namespace lieferantangebotseiten {

// "/lieferant-angebote", "/lieferant-angebot/neu" and "/lieferant-angebot/:id".
void registriereSeiten(Router &router, const LieferantAngebotSeitenDienste &dienste);

} // namespace lieferantangebotseiten

// A state's tone and symbol on the page's head and the list's tiles.
template <> const StatusAussehen<LieferantAngebotStatus> &statusAussehen<LieferantAngebotStatus>();
