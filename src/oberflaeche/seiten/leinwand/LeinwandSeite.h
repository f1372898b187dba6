#pragma once

#include <QPointer>
#include <QWidget>

class Einstellungen;
class EtagenSperrPlakette;
class KollaborationsBereich;
class LeuchtenStore;
class ProjektListeNotifier;
class QPushButton;
class Router;
class ZeichenLeinwand;
class ZeichenZustandRegister;

// A floor of a project on the drawing canvas, with the switch between plan and sections, the
// floor's lock badge and a button that fits the floor into view. Opening it loads the floor into
// the drawing state and writes nothing to the project.
class LeinwandSeite : public QWidget
{
    Q_OBJECT

public:
    // What the page works with beyond the project; each may be missing.
    struct Dienste
    {
        // none without collaboration (a machine that never signed in): no lock badge
        KollaborationsBereich *kollaboration = nullptr;
        // the luminaire library; none: luminaires are drawn without their type
        const LeuchtenStore *leuchten = nullptr;
        // where the guided planning keeps its progress; none: nothing is kept
        Einstellungen *einstellungen = nullptr;
    };

    LeinwandSeite(const ProjektListeNotifier &projekte,
                  ZeichenZustandRegister &zeichnungen,
                  const QString &projektId,
                  const QString &etageId,
                  Router *router,
                  const Dienste &dienste,
                  QWidget *parent = nullptr);

    // None when the floor was not found.
    [[nodiscard]] ZeichenLeinwand *leinwand() const { return m_leinwand; }
    // None without collaboration (a machine that never signed in) or when the floor is missing.
    [[nodiscard]] EtagenSperrPlakette *sperrPlakette() const { return m_sperrPlakette; }

private:
    ZeichenLeinwand *m_leinwand = nullptr;
    EtagenSperrPlakette *m_sperrPlakette = nullptr;
    QPointer<Router> m_router;
};
