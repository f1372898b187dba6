#pragma once

#include <QPointF>
#include <QString>

// Where a door or window of a room sits on the plan, in metres: what links it to a wall.
struct OeffnungsRef
{
    QString oeffnungId;
    QString raumId;
    QPointF punktM;

    bool operator==(const OeffnungsRef &) const = default;
};
