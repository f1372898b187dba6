#pragma once

#include "provider/projekte/ProjektBaum.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class Einstellungen;
class ProjektListeNotifier;
class FortschrittsPunkte;
class KurzText;
class QFrame;
class QLabel;
class QToolButton;
class Router;
class ZeichenZustandNotifier;

// The bar above the canvas while the electrical planning of a floor is guided: which of the
// three steps runs, with its dots, back and forward; while cables are drawn, the cable step with
// its target room and branches. It is dark like the canvas it sits on, in both themes.
// Forward in the last step checks for devices without a cable, marks the floor finished and
// opens the next floor still to be planned, or ends the planning with the question about the
// meter cabinet; a floor finished that way forgets the planning's kept progress. Every change of
// step is kept as that progress, so leaving the page resumes where it was left. A floor it
// cannot find in the project list is never counted as checked.
class InstallationsBanner final : public QWidget
{
public:
    InstallationsBanner(ZeichenZustandNotifier &notifier,
                        const ProjektListeNotifier &projekte,
                        projekte::KnotenPfad etage,
                        Router *router,
                        Einstellungen *einstellungen = nullptr,
                        QWidget *parent = nullptr);

    // The end of the mode as the last step's forward button runs it.
    void abschliessen();
    // The preference under which the project page keeps where the guided planning was left.
    [[nodiscard]] static QString fortschrittSchluessel(const QString &projektId);

private:
    void aktualisieren();
    void zurueck();
    void weiter();
    // "Zielraum wählen": the room the cables of this step lead to, among several outlines
    void zielraumWaehlen();
    void etageErledigt();
    // keeps the step for the project page's "Weitermachen": the step minus one, none at the board
    void schrittMerken(int schritt);

    QPointer<ZeichenZustandNotifier> m_n;
    const ProjektListeNotifier &m_projekte;
    projekte::KnotenPfad m_etage;
    QPointer<Router> m_router;
    Einstellungen *m_einstellungen;
    // the step the preference holds; a banner opened on a resumed step keeps what it found
    int m_gemerkterSchritt = -1;
    QFrame *m_rahmen;
    QWidget *m_installationsKopf;
    QWidget *m_kabelKopf;
    QLabel *m_kabelSchritt;
    KurzText *m_titel;
    KurzText *m_info;
    QLabel *m_kabelHinweis;
    QLabel *m_kabelInfo;
    FortschrittsPunkte *m_punkte;
    QToolButton *m_zurueck;
    QToolButton *m_weiter;
};
