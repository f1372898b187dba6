#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/bestellungen/BestellungSeiten.h"

class ListenAnsicht;
class BestellListenModell;
class QLabel;
class QPushButton;

// The purchase orders, newest first, found by number, supplier, commission or customer order;
// "Nur offene" keeps those still waiting for goods. A tap opens the order.
class BestellListeSeite final : public SeitenRahmen
{
public:
    BestellListeSeite(const BestellungSeitenDienste &dienste,
                      Router *router,
                      QWidget *parent = nullptr);

private:
    void aktualisiere();

    BestellungSeitenDienste m_dienste;
    Router *m_router = nullptr;
    BestellListenModell *m_modell = nullptr;
    ListenAnsicht *m_ansicht = nullptr;
    QLabel *m_untertitel = nullptr;
    QPushButton *m_nurOffene = nullptr;
};
