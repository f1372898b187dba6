#pragma once

#include "logik/projektseiten/Notbeleuchtung.h"
#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/RettungswegModel.h"

#include <QFrame>
#include <QList>

#include <optional>

// One room of the building tree as a card: its name and area, its norm task, and its general
// lighting against the task's targets; a result the drawing has outdated since says so instead
// of showing old values as valid; a room with emergency lighting shows it by escape route against
// DIN EN 1838 with its exit signs (routes of its floor, names from `katalog`) and its anti-panic
// area against the last calculation, when the open drawing holds one. A tap on the card
// opens the room.
class RaumErgebnisZeile final : public QFrame
{
    Q_OBJECT

public:
    RaumErgebnisZeile(const RaumModel &raum,
                      bool veraltet,
                      QWidget *parent = nullptr,
                      const QList<RettungswegModel> &wege = {},
                      const QList<LeuchteModel> &katalog = {},
                      const projektseiten::AntipanikWerte &antipanik = {});

signals:
    void geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
};
