#pragma once

#include "models/belege/EingangsRechnungModel.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/belege/StatusAussehen.h"

#include <QString>

#include <functional>

class BestellungListeNotifier;
class EingangsDatevExport;
class EingangsRechnungListeNotifier;
class KollaborationsBereich;
class ProjektListeNotifier;
class LieferantenStore;
class QWidget;
class RechteStore;
class Router;
class Teilen;
class Uhr;

// What the incoming-invoice pages use; no page gets the whole context.
struct EingangsRechnungSeitenDienste
{
    EingangsRechnungListeNotifier &rechnungen;
    Uhr &uhr;
    // without one (pages built alone) the store's own checks still refuse
    const RechteStore *rechte = nullptr;
    // the supplier picker's list and the e-invoice's supplier match
    const LieferantenStore *lieferanten = nullptr;
    // the purchase orders an invoice links
    const BestellungListeNotifier *bestellungen = nullptr;
    // the file-open dialog for the invoice's PDF or XML; an empty answer chose nothing
    std::function<QString(QWidget *eltern, const QString &titel)> dateiWaehlen = {};
    // the booking batch's writer and its hand-over; without one the export says so
    EingangsDatevExport *datev = nullptr;
    Teilen *teilen = nullptr;
    // the projects an invoice is linked to; without them the tile only shows the stored link
    const ProjektListeNotifier *projekte = nullptr;
    // the edit lock of a stored invoice; without one nobody else is asked
    KollaborationsBereich *kollaboration = nullptr;
};

namespace eingangsrechnungseiten {

// "/eingangsrechnungen", "/eingangsrechnung/neu" and "/eingangsrechnung/:id".
void registriereSeiten(Router &router, const EingangsRechnungSeitenDienste &dienste);

// The editor's one-line summary of the invoice's data: "RG-Datum 05.03.2026 · Leistung
// 28.02.2026 · Kreditor 70001", the service date and the creditor account only when set.
[[nodiscard]] QString kopfZeile(const EingangsRechnungModel &r);

} // namespace eingangsrechnungseiten

// The tone and icon of a state on the editor's head and the list's tiles.
template <> const StatusAussehen<EingangsRechnungStatus> &statusAussehen<EingangsRechnungStatus>();
