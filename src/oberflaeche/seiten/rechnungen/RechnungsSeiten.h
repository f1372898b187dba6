#pragma once

#include <QString>

class FolgebelegRegister;
class AuftragListeNotifier;
class EingangsRechnungQuelle;
class Firmenstandort;
class KollaborationsBereich;
class KundenListeNotifier;
class LieferscheinQuelle;
class LieferscheinListeNotifier;
class ProjektListeNotifier;
class NutzerprofilNotifier;
class RechnungListeNotifier;
class RechteStore;
class ReiseStore;
class Routenplaner;
class Teilen;
class Router;
class UrlOeffner;
class Uhr;

namespace rechnungausauftrag {
class RegieQuelle;
}

// What the invoice pages use; no page gets the whole context.
struct RechnungsSeitenDienste
{
    RechnungListeNotifier &rechnungen;
    Uhr &uhr;
    UrlOeffner &oeffner;
    // where printed papers are kept
    QString dokumentenOrdner;
    // the letterhead's sender; may be missing in tests
    const NutzerprofilNotifier *profil = nullptr;
    // the view right of the dunning overview; without it the overview shows no invoices
    const RechteStore *rechte = nullptr;
    // the supplier invoices of the dunning overview; none until incoming invoices are kept
    const EingangsRechnungQuelle *eingang = nullptr;
    // what the invoice editor bills: the orders, the projects they belong to, the customers'
    // terms and the company's time-and-material entries
    AuftragListeNotifier *auftraege = nullptr;
    const ProjektListeNotifier *projekte = nullptr;
    const KundenListeNotifier *kunden = nullptr;
    rechnungausauftrag::RegieQuelle *regie = nullptr;
    // the mail program's hand-over; without one invoices are not offered for sending
    Teilen *teilen = nullptr;
    // the travel card's start point and way; without a routing service the straight line counts
    Firmenstandort *firmenstandort = nullptr;
    Routenplaner *routen = nullptr;
    // the outgoing delivery notes an invoice links; none until delivery notes are kept
    LieferscheinQuelle *lieferscheine = nullptr;
    // the operations that make the next document; without them each step says it is not
    // available
    const FolgebelegRegister *folgebelege = nullptr;
    // the bookkeeping hub's count of open delivery notes; without it the tile counts none
    const LieferscheinListeNotifier *ausgangsLieferscheine = nullptr;
    // the business trips the bookkeeping hub counts
    const ReiseStore *reisen = nullptr;
    // the invoices' edit locks; without it the pages edit as if nobody else could
    KollaborationsBereich *kollaboration = nullptr;
};

namespace rechnungsseiten {

void registriereSeiten(Router &router, const RechnungsSeitenDienste &dienste);

} // namespace rechnungsseiten
