#pragma once

class AppArtikelService;
class AuftragListeNotifier;
class KundenListeNotifier;
class RechnungListeNotifier;
class RechteStore;
class Router;
class Uhr;

// What the order pages use; no page gets the whole context.
struct AuftragSeitenDienste
{
    AuftragListeNotifier &auftraege;
    RechnungListeNotifier &rechnungen;
    Uhr &uhr;
    // without one (pages built alone) the stores' own checks still refuse
    const RechteStore *rechte = nullptr;
    // the order's customer decides whether construction work is taxed by reverse charge
    const KundenListeNotifier *kunden = nullptr;
    // the own articles a line finds while its designation is typed; none: no suggestions
    const AppArtikelService *artikel = nullptr;
};

namespace auftragseiten {

// The order page at "/auftrag/:id".
void registriereSeiten(Router &router, const AuftragSeitenDienste &dienste);

} // namespace auftragseiten
