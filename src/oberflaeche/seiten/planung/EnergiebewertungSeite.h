#pragma once

#include "oberflaeche/seiten/planung/PlanungsSeite.h"

class LeuchtenStore;
class ProjektListeNotifier;
class ProjektOperationen;
class Router;
struct ProjektEnergieergebnis;
struct ProjektModel;

// The LENI rating of one project: overall class, key figures, class scale, method, one card
// per rated room and the daylight box. Recomputed whenever the project or the catalogue changes.
class EnergiebewertungSeite : public PlanungsSeite
{
public:
    EnergiebewertungSeite(const ProjektListeNotifier &liste,
                          const LeuchtenStore *leuchten,
                          QString projektId,
                          Router *router,
                          QWidget *parent = nullptr,
                          ProjektOperationen *operationen = nullptr);

    // Opens the topology dialog; its answer is stored with the project.
    void topologieBearbeiten();

private:
    void zeigen();
    void gesamtKarte(const ProjektEnergieergebnis &e);
    void methodik();
    void raumKarten(const ProjektEnergieergebnis &e);
    void foBox(const ProjektEnergieergebnis &e);

    const LeuchtenStore *m_leuchten;
    ProjektOperationen *m_operationen = nullptr;
    bool m_methodikOffen = false;
};
