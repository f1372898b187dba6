#pragma once

#include "oberflaeche/seiten/personal/PersonalSatzSeite.h"

class Router;
class SchulungenStore;

// One employee's trainings and certificates, a card each with its expiry state (red expired,
// orange running out within 30 days, green valid), latest completion first; a dialog adds one
// with the validity its type proposes, the bin deletes one at once. HR's page: locked without
// the approval right.
class SchulungenSeite final : public PersonalSatzSeite
{
public:
    SchulungenSeite(SchulungenStore &store, int slotNr, Router *router, QWidget *parent = nullptr);

private:
    bool zeichneSaetze(QVBoxLayout *spalte, QWidget *koerper) override;
    void neu() override;

    SchulungenStore &m_store;
    int m_slotNr;
};
