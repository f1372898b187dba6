#pragma once

#include "oberflaeche/seiten/start/HubGeruest.h"

class PersonalBereich;
class RechteStore;
class Router;

// The staff area's start: the employee's own time clock and account, and for who may approve
// time records the month's evaluation. Tiles follow the rights as they change.
class PersonalHubSeite final : public HubGeruest
{
public:
    PersonalHubSeite(PersonalBereich &personal,
                     RechteStore &rechte,
                     Router *router,
                     QWidget *parent = nullptr);

private:
    void zeige();

    PersonalBereich &m_personal;
    RechteStore &m_rechte;
};
