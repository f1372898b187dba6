#pragma once

#include "models/belege/WartungsvertragModel.h"
#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/wartung/WartungsSeitenDienste.h"

#include <QPointer>

class QLabel;
class QListView;
class QPushButton;
class QToolButton;
class ListenAnsicht;
class Router;
class VertragsListenModell;

// All maintenance contracts as tiles with state, customer, interval, next due date and amount
// per period; generates the due invoices on request, creates contracts, opens one on a click and
// offers pausing, activating and deleting from its menu.
class WartungsvertraegeSeite final : public SeitenRahmen
{
public:
    WartungsvertraegeSeite(const WartungsSeitenDienste &dienste,
                           Router *router,
                           QWidget *parent = nullptr);

private:
    ListenAnsicht *baueListe();
    void aktualisiere();
    void generiere();
    void neuerVertrag();
    void zeigeMenue(const QPoint &wo);
    void setzeStatus(WartungsvertragModel vertrag, VertragsStatus status);
    void loesche(const WartungsvertragModel &vertrag);

    WartungsSeitenDienste m_dienste;
    QPointer<Router> m_router;
    VertragsListenModell *m_modell;
    QLabel *m_untertitel = nullptr;
    ListenAnsicht *m_ansicht = nullptr;
    QListView *m_liste = nullptr;
    QToolButton *m_generieren = nullptr;
    QPushButton *m_neu = nullptr;
};
