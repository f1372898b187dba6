#pragma once

#include <QString>

class AufgabenDienst;
class BelegQuelle;
class Einstellungen;
class Geokodierung;
class KollaborationsBereich;
class KachelSpeicher;
class KundenDienst;
class NutzerprofilNotifier;
class ProjektListeNotifier;
class ProjektOperationen;
class RechteStore;
class Standortquelle;
class Uhr;

// What the project pages work with. Customers and tasks are null while those areas are not
// built; the pages then leave their parts out.
struct ProjektSeitenDienste
{
    ProjektListeNotifier &liste;
    ProjektOperationen &operationen;
    RechteStore &rechte;
    Uhr &uhr;
    Einstellungen &einstellungen;
    NutzerprofilNotifier &profil;
    Geokodierung &geo;
    Standortquelle &standort;
    KachelSpeicher &kacheln;
    BelegQuelle &belege;
    KundenDienst *kunden = nullptr;
    AufgabenDienst *aufgaben = nullptr;
    // Locks, presence and the live stream of the open project; none: the pages work alone.
    KollaborationsBereich *kollaboration = nullptr;
};
