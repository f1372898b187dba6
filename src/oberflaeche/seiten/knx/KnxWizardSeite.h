#pragma once

#include "logik/knx/KnxWizardZustand.h"
#include "oberflaeche/seiten/planung/PlanungsSeite.h"

#include <QFuture>
#include <QList>
#include <QString>

struct Aenderung;
class LeuchtenStore;
class ProjektListeNotifier;
class ProjektOperationen;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class Router;

// The KNX/DALI wizard of one project: building, analysis, the room steps and the summary. It
// holds the working state, shows the screen it points at, and runs the writes "Weiter" asks
// for one after another; while they run the buttons rest, so nothing is written twice.
class KnxWizardSeite : public PlanungsSeite
{
public:
    KnxWizardSeite(const ProjektListeNotifier &liste,
                   ProjektOperationen *operationen,
                   const LeuchtenStore *leuchten,
                   QString projektId,
                   Router *router,
                   QWidget *parent = nullptr);

    [[nodiscard]] const knx::WizardZustand &zustand() const { return m_z; }
    [[nodiscard]] bool schreibt() const { return m_schreibt; }

private:
    void zeigen();
    void weiterDruecken();
    void zurueckDruecken();
    // Runs the writes in order; on a refusal the state before the step comes back.
    void schreibe(QList<knx::WizardWirkung> offen, knx::WizardZustand vorher);
    void schreibeRaeume(QList<knx::RaumAuftrag> offen, std::function<void(bool)> fertig);
    void fertig(bool ok, const knx::WizardZustand &vorher);
    // Tells the planner when a building choice was not stored, and shows the stored one again.
    void gebaeudeGeaendert(QFuture<Aenderung> zukunft);
    [[nodiscard]] knx::LeuchtenTypen typen() const;

    ProjektOperationen *m_operationen;
    const LeuchtenStore *m_leuchten;
    // the catalogue by id, built once per change of the catalogue, not per click
    knx::LeuchtenTypen m_typen;
    knx::WizardZustand m_z;
    int m_schaltstelle = 0;
    bool m_schreibt = false;
    QLabel *m_schritt = nullptr;
    QToolButton *m_details = nullptr;
};
