#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

class QPushButton;
class Router;
class SchulungenStore;

// One employee's trainings and certificates, a card each with its expiry state (red expired,
// orange running out within 30 days, green valid), latest completion first; a dialog adds one
// with the validity its type proposes, the bin deletes one at once. HR's page: locked without
// the approval right.
class SchulungenSeite final : public SeitenRahmen
{
public:
    SchulungenSeite(SchulungenStore &store, int slotNr, Router *router, QWidget *parent = nullptr);

private:
    void neuZeichnen();
    void zeigeDialog();

    SchulungenStore &m_store;
    int m_slotNr;
    QWidget *m_koerper = nullptr;
    QPushButton *m_neu = nullptr;
};
