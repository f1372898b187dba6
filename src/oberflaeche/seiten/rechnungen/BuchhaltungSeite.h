#pragma once

#include "oberflaeche/seiten/start/HubGeruest.h"

class QLabel;
class RechnungListeNotifier;
class RechteStore;
class Router;
class Uhr;

// The bookkeeping hub: what customers still owe above the tiles of the bookkeeping pages. A
// tile whose page this build does not have is left out, so no tile leads to an empty page.
class BuchhaltungSeite final : public HubGeruest
{
public:
    BuchhaltungSeite(const RechnungListeNotifier &rechnungen,
                     const RechteStore *rechte,
                     Uhr &uhr,
                     Router *router,
                     QWidget *parent = nullptr);

private:
    void zeige();

    const RechnungListeNotifier &m_rechnungen;
    const RechteStore *m_rechte;
    Uhr &m_uhr;
    Router *m_router;
    QLabel *m_forderungen;
    QLabel *m_ueberfaellig;
};
