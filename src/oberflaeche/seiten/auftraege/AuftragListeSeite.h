#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/auftraege/AuftragSeiten.h"

#include <QPointer>

class AuftragListenModell;
class ListenAnsicht;
class QDateEdit;
class QLabel;
class QPushButton;
class Router;

// All customer orders, newest first, narrowed by state, to the user's own, by creation days
// and by a search over number, customer and the customer's order number; a tile opens the
// order, "Neuer Auftrag" creates an empty one and opens it.
class AuftragListeSeite final : public SeitenRahmen
{
public:
    AuftragListeSeite(const AuftragSeitenDienste &dienste,
                      Router *router,
                      QWidget *parent = nullptr);

private:
    void aktualisiere();
    void filterAnwenden();
    void neuerAuftrag();

    AuftragSeitenDienste m_dienste;
    QPointer<Router> m_router;
    AuftragListenModell *m_modell;
    ListenAnsicht *m_ansicht;
    QLabel *m_anzahl;
    QPushButton *m_nurMeine;
    QPushButton *m_datum;
    QWidget *m_zeitraum;
    QDateEdit *m_von;
    QDateEdit *m_bis;
    QPushButton *m_neu;
    bool m_legtAn = false;
};
