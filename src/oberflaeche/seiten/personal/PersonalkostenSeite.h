#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

class PersonalkostenStore;
class ProjektListeNotifier;
class Router;

// HR's view of what each project cost in gross wages: a summary over all projects and one card
// per project with hours, wage and cost per employee, the dearest project first. Locked for who
// may not approve time records.
class PersonalkostenSeite final : public SeitenRahmen
{
public:
    PersonalkostenSeite(PersonalkostenStore &store,
                        ProjektListeNotifier &projekte,
                        Router *router,
                        QWidget *parent = nullptr);

private:
    void neuZeichnen();

    PersonalkostenStore &m_store;
    ProjektListeNotifier &m_projekte;
    QWidget *m_koerper = nullptr;
};
