#pragma once

#include <QPointF>
#include <QString>

// A row of luminaires drawn on the plan: its two ends in canvas units and the group id that
// every placement along it carries.
struct LeuchtenReihe
{
    QString id;
    QPointF start;
    QPointF ende;
    QString gruppenId;

    bool operator==(const LeuchtenReihe &) const = default;
};

[[nodiscard]] double laengePx(const LeuchtenReihe &reihe);
