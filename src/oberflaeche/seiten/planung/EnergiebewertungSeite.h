#pragma once

#include "oberflaeche/design/SeitenRahmen.h"

#include <QPointer>

class LeuchtenStore;
class ProjektListeNotifier;
class Router;
struct ProjektEnergieergebnis;
struct ProjektModel;

// The LENI rating of one project: overall class, key figures, class scale, method, one card
// per rated room and the daylight box. Recomputed whenever the project or the catalogue changes.
class EnergiebewertungSeite : public SeitenRahmen
{
public:
    EnergiebewertungSeite(const ProjektListeNotifier &liste,
                          const LeuchtenStore *leuchten,
                          QString projektId,
                          Router *router,
                          QWidget *parent = nullptr);

private:
    void zeigen();
    void leeren();
    void gesamtKarte(const ProjektEnergieergebnis &e);
    void methodik();
    void raumKarten(const ProjektEnergieergebnis &e);
    void foBox(const ProjektEnergieergebnis &e);

    const ProjektListeNotifier &m_liste;
    const LeuchtenStore *m_leuchten;
    QString m_projektId;
    QPointer<Router> m_router;
    bool m_methodikOffen = false;
};
