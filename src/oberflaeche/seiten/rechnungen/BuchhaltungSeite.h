#pragma once

#include "oberflaeche/seiten/start/HubGeruest.h"

class EingangsRechnungQuelle;
class LieferscheinListeNotifier;
class QLabel;
class RechnungListeNotifier;
class RechteStore;
class ReiseStore;
class Router;
class Uhr;

// The bookkeeping hub: what customers still owe and what we owe suppliers above the tiles of
// the bookkeeping pages. A tile whose page this build does not have is left out, so no tile
// leads to an empty page.
class BuchhaltungSeite final : public HubGeruest
{
public:
    struct Quellen
    {
        const RechnungListeNotifier &rechnungen;
        // without them the payables and the delivery notes count as none
        const EingangsRechnungQuelle *eingang = nullptr;
        const LieferscheinListeNotifier *lieferscheine = nullptr;
        const RechteStore *rechte = nullptr;
        Uhr &uhr;
        // the trips released for accounting, counted on the travel-expense tile
        const ReiseStore *reisen = nullptr;
    };

    BuchhaltungSeite(const Quellen &quellen, Router *router, QWidget *parent = nullptr);

private:
    struct Betragszeile
    {
        QLabel *betrag = nullptr;
        QLabel *ueberfaellig = nullptr;
    };

    void zeige();

    Quellen m_q;
    Router *m_router;
    Betragszeile m_forderungen;
    Betragszeile m_verbindlichkeiten;
};
