#pragma once

#include "logik/pdf/Absender.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/seiten/belege/StatusAussehen.h"

#include <QByteArray>
#include <QString>

#include <functional>

class AppArtikelService;
class DatanormQuelle;
class KollaborationsBereich;
class KundenListeNotifier;
class LieferantenStore;
class RechnungListeNotifier;
class RechteStore;
class ReklamationListeNotifier;
class RetoureListeNotifier;
class Router;
class Uhr;
enum class ReklamationStatus;
enum class RetoureStatus;

// What the complaint and return pages use; no page gets the whole context.
struct ReklamationSeitenDienste
{
    ReklamationListeNotifier &reklamationen;
    RetoureListeNotifier &retouren;
    Uhr &uhr;
    // without one (pages built alone) the stores' own checks still refuse
    const RechteStore *rechte = nullptr;
    // the edit lock of an open document; without one nobody else is asked
    KollaborationsBereich *kollaboration = nullptr;
    // the customers a new complaint is made for
    const KundenListeNotifier *kunden = nullptr;
    // the suppliers a return goes to
    const LieferantenStore *lieferanten = nullptr;
    // the own articles a line's search finds
    const AppArtikelService *artikel = nullptr;
    // the wholesalers' catalogues a line takes an article from; none: not available
    DatanormQuelle *datanorm = nullptr;
    // where a complaint's credit note is issued; none: completing only marks it done
    RechnungListeNotifier *rechnungen = nullptr;
    std::function<pdf::Absender()> absender = {};
    // hands a built paper to the viewer; none: the paper is only built
    std::function<void(const QByteArray &pdf, const QString &name)> pdfZeigen = {};
};

namespace reklamationseiten {

// "/reklamationen", "/reklamation/:id", "/retouren" and "/retoure/:id".
void registriereSeiten(Router &router, const ReklamationSeitenDienste &dienste);

} // namespace reklamationseiten

// The tone of a state, alike on the list's tile and the page's head, and its icon beside it.
template <> const StatusAussehen<ReklamationStatus> &statusAussehen<ReklamationStatus>();
template <> const StatusAussehen<RetoureStatus> &statusAussehen<RetoureStatus>();
