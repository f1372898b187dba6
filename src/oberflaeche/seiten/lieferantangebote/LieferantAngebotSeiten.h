#pragma once

class AnfrageListeNotifier;
class LieferantAngebotListeNotifier;
class LieferantenStore;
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
};

namespace lieferantangebotseiten {

// "/lieferant-angebote", "/lieferant-angebot/neu" and "/lieferant-angebot/:id".
void registriereSeiten(Router &router, const LieferantAngebotSeitenDienste &dienste);

} // namespace lieferantangebotseiten
