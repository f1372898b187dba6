#pragma once

#include "logik/belege/BestellListenFilter.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/bestellungen/BestellungSeiten.h"

class ListenAnsicht;
class BestellListenModell;
class QLabel;
class QPushButton;

// "/bestellungen": every purchase order the user may see, by state, owner, order-date range and
// a search over number, supplier and customer order, newest first. None is made here: they
// come out of customer orders and inquiries, so an empty list points to the orders.
class BestellListeSeite final : public SeitenRahmen
{
public:
    BestellListeSeite(const BestellungSeitenDienste &dienste,
                      Router *router,
                      QWidget *parent = nullptr);

private:
    void aktualisiere();
    void waehleZeitraum();
    [[nodiscard]] QString nutzerId() const;

    BestellungSeitenDienste m_dienste;
    Router *m_router = nullptr;
    bestellung::ListenFilter m_filter;
    BestellListenModell *m_modell = nullptr;
    ListenAnsicht *m_ansicht = nullptr;
    QLabel *m_untertitel = nullptr;
    QPushButton *m_nurMeine = nullptr;
    QPushButton *m_datum = nullptr;
    QPushButton *m_datumWeg = nullptr;
};
