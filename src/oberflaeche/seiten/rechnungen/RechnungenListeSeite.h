#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/rechnungen/RechnungsSeiten.h"

class QLabel;
class ListenAnsicht;
class RechnungsListenModell;

// All outgoing invoices, credit notes and cancellation invoices, newest first, each with its
// shown state and gross amount; a tap opens the invoice.
class RechnungenListeSeite final : public SeitenRahmen
{
public:
    RechnungenListeSeite(const RechnungsSeitenDienste &dienste,
                         Router *router,
                         QWidget *parent = nullptr);

private:
    void aktualisiere();
    // the booking journal of a chosen period, written to the documents and handed on
    void datevExport();

    RechnungsSeitenDienste m_dienste;
    Router *m_router = nullptr;
    RechnungsListenModell *m_modell = nullptr;
    ListenAnsicht *m_ansicht = nullptr;
    QLabel *m_untertitel = nullptr;
};
