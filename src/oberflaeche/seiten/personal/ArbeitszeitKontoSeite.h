#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

class ArbeitszeitStore;
class Mitarbeiterkreis;
class Router;

// The signed-in employee's working-time account: the balance as overtime or minus hours and
// every booking that explains it, latest day first. Who may approve time records pays out
// overtime here.
class ArbeitszeitKontoSeite final : public SeitenRahmen
{
public:
    ArbeitszeitKontoSeite(ArbeitszeitStore &store,
                          Mitarbeiterkreis &kreis,
                          Router *router,
                          QWidget *parent = nullptr);

private:
    void neuZeichnen();
    void auszahlungFragen();

    ArbeitszeitStore &m_store;
    Mitarbeiterkreis &m_kreis;
    QWidget *m_koerper = nullptr;
};
