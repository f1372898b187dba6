#pragma once

#include <QPointer>
#include <QWidget>

class ProjektListeNotifier;
class QPushButton;
class Router;
class ZeichenLeinwand;
class ZeichenZustandRegister;

// A floor of a project on the drawing canvas, with the switch between plan and sections and a
// button that fits the floor into view. Opening it loads the floor into the drawing state and
// writes nothing to the project.
class LeinwandSeite : public QWidget
{
    Q_OBJECT

public:
    LeinwandSeite(const ProjektListeNotifier &projekte,
                  ZeichenZustandRegister &zeichnungen,
                  const QString &projektId,
                  const QString &etageId,
                  Router *router,
                  QWidget *parent = nullptr);

    // None when the floor was not found.
    [[nodiscard]] ZeichenLeinwand *leinwand() const { return m_leinwand; }

private:
    ZeichenLeinwand *m_leinwand = nullptr;
    QPointer<Router> m_router;
};
