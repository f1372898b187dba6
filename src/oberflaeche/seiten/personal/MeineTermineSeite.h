#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

#include <QDate>

class EinsatzTermineStore;
class Mitarbeiterkreis;
class ProjektListeNotifier;
class Router;

// The signed-in member's appointments of the week, by day, each confirmed with one press; the
// owner, who has no member record, sees the whole week.
class MeineTermineSeite final : public SeitenRahmen
{
public:
    MeineTermineSeite(EinsatzTermineStore &store,
                      Mitarbeiterkreis &kreis,
                      ProjektListeNotifier *projekte,
                      Router *router,
                      QWidget *parent = nullptr);

private:
    void neuZeichnen();

    EinsatzTermineStore &m_store;
    Mitarbeiterkreis &m_kreis;
    ProjektListeNotifier *m_projekte;
    QDate m_montag;
    QWidget *m_koerper = nullptr;
};
