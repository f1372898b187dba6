#pragma once

#include "logik/knx/KnxAdressplan.h"
#include "oberflaeche/seiten/planung/PlanungsSeite.h"

#include <QString>

#include <memory>
#include <optional>

class KnxAdressModell;
class QLabel;
class QTabBar;
class QToolButton;
class QTreeView;
class ProjektListeNotifier;
class Router;

// The KNX group-address plan of one building: a tab per main group, the rooms left out, and the
// plan copied as ETS import text. Computed from the project on every change; nothing is stored.
class KnxAdressplanSeite : public PlanungsSeite
{
public:
    KnxAdressplanSeite(const ProjektListeNotifier &liste,
                       QString projektId,
                       std::optional<QString> gebaeudeId,
                       Router *router,
                       QWidget *parent = nullptr);

    // The plan the page shows now.
    [[nodiscard]] const knx::KnxAdressplan &plan() const { return m_plan; }
    void csvKopieren();

private:
    struct Wahl
    {
        QString grundstueckId;
        QString gebaeudeId;
        QString name;
    };

    void zeigen(bool erzwingen = false);
    void waehleGebaeude(const Wahl &wahl);
    void baueMenue(const ProjektModel &projekt);
    void baueTabellen();
    void zeigeTab(int tab);

    std::optional<QString> m_gebaeudeParameter;
    std::optional<Wahl> m_wahl;
    bool m_initialisiert = false;
    knx::KnxAdressplan m_plan;
    std::shared_ptr<const ProjektModel> m_gezeigt;
    // the main group of the tab shown; none for "Alle"
    std::optional<int> m_tabGruppe;
    QList<std::optional<int>> m_tabGruppen;
    QLabel *m_untertitel = nullptr;
    QToolButton *m_gebaeudeKnopf = nullptr;
    QToolButton *m_kopieren = nullptr;
    QLabel *m_anzahl = nullptr;
    QTabBar *m_tabs = nullptr;
    QTreeView *m_tabelle = nullptr;
    KnxAdressModell *m_modell = nullptr;
    QWidget *m_ausserhalb = nullptr;
    QLabel *m_leerInTab = nullptr;
};
