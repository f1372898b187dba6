#pragma once

#include "models/projekt/RaumModel.h"

#include <QFrame>

// One room of the building tree as a card: its name and area, its norm task, and its general
// lighting against the task's targets; a result the drawing has outdated since says so instead
// of showing old values as valid. A tap on the card opens the room.
class RaumErgebnisZeile final : public QFrame
{
    Q_OBJECT

public:
    RaumErgebnisZeile(const RaumModel &raum, bool veraltet, QWidget *parent = nullptr);

signals:
    void geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
};
