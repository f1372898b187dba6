#pragma once

#include "models/leuchte/LeuchteModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;
class ZeichenZustandNotifier;

// The tools the plan offers so far: select, draw a room, place a luminaire of a type chosen from
// the library, delete, and the one undo of the canvas. The tool in force reads in the accent
// colour; undo is greyed while there is nothing to take back.
class WerkzeugLeiste final : public QWidget
{
public:
    WerkzeugLeiste(ZeichenZustandNotifier &notifier,
                   std::function<QList<LeuchteModel>()> leuchtenTypen,
                   QWidget *parent);

    [[nodiscard]] QPushButton *knopf(const QString &name) const;

private:
    void aktualisieren();
    void leuchteWaehlen();

    QPointer<ZeichenZustandNotifier> m_n;
    std::function<QList<LeuchteModel>()> m_typen;
    QPushButton *m_auswaehlen;
    QPushButton *m_raum;
    QPushButton *m_leuchte;
    QPushButton *m_loeschen;
    QPushButton *m_undo;
};
