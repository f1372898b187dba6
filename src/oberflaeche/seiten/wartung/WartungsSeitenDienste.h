#pragma once

class KundenListeNotifier;
class ProjektListeNotifier;
class RechteStore;
class Uhr;
class WartungsvertragNotifier;

// What the maintenance pages use; no page gets the whole context.
struct WartungsSeitenDienste
{
    WartungsvertragNotifier &vertraege;
    RechteStore &rechte;
    Uhr &uhr;
    // the customers of the picker on the contract page; may be missing in tests
    const KundenListeNotifier *kunden = nullptr;
    // the projects of the picker on the contract page; may be missing in tests
    const ProjektListeNotifier *projekte = nullptr;
};
