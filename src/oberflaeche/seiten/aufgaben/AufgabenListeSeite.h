#pragma once

#include "oberflaeche/design/SeitenRahmen.h"
#include "oberflaeche/seiten/aufgaben/AufgabenSeitenDienste.h"

#include <QPointer>

class AufgabenArchivTab;
class AufgabenListenModell;
class ListenAnsicht;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class Router;

// The user's tasks and those shared with him: search, filter chips (open, today, overdue, no
// date), priorities and order; the chosen task's actions ("Erledigt", "Bearbeiten",
// "Löschen") stand as buttons above the list, where a phone would swipe. The second tab holds
// the history, which the user can export as a semicolon file.
class AufgabenListeSeite final : public SeitenRahmen
{
public:
    AufgabenListeSeite(const AufgabenSeitenDienste &dienste, Router *router, QWidget *parent);

    [[nodiscard]] AufgabenListenModell &modell() const { return *m_modell; }

private:
    void filterNeu();
    void auswahlNeu();
    void aktualisiere();
    [[nodiscard]] QString gewaehlteId() const;
    void umschalten();
    void loeschen();
    void freieLoeschen(bool nurErledigte);
    void csvExportieren();

    AufgabenSeitenDienste m_dienste;
    QPointer<Router> m_router;
    AufgabenListenModell *m_modell;
    ListenAnsicht *m_ansicht = nullptr;
    QComboBox *m_sortierung = nullptr;
    QList<QPushButton *> m_prioritaeten;
    QLabel *m_zahlen = nullptr;
    QPushButton *m_erledigt = nullptr;
    QPushButton *m_bearbeiten = nullptr;
    QPushButton *m_loeschen = nullptr;
    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_reiter = nullptr;
    AufgabenArchivTab *m_archiv = nullptr;
    QPushButton *m_csv = nullptr;
};
