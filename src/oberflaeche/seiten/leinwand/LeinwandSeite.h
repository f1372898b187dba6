#pragma once

#include <QPointer>
#include <QWidget>

class EtagenSperrPlakette;
class KollaborationsBereich;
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
    LeinwandSeite(const ProjektListeNotifier &projekte,
                  ZeichenZustandRegister &zeichnungen,
                  const QString &projektId,
                  const QString &etageId,
                  Router *router,
                  KollaborationsBereich *kollaboration = nullptr,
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
