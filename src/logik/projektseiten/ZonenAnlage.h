#pragma once

#include "models/normen/NormBereich.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/ZonenModel.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// What the zone sheet makes of its inputs: a new zone inside a room, or an existing one edited.
namespace projektseiten {

// The task a stored zone names; a bracketed note after the task's name ("… (500 lx)") is
// ignored. None when no task of `aufgaben` carries that text.
[[nodiscard]] std::optional<NormEintrag> normWahlAus(const QString &normBereich,
                                                     const QList<NormEintrag> &aufgaben);

// The measuring height a zone sheet opens with.
[[nodiscard]] double zonenMesshoehe(const std::optional<ZonenModel> &bestehende,
                                    const std::optional<RaumModel> &raum);

struct ZonenEingaben
{
    QString name;
    std::optional<NormEintrag> norm;
    double messhoeheM = 0.75;
};

// The zone the sheet hands back. A new zone takes height, maintenance factor and reflectances
// from its room (or the defaults without one) and the outline drawn; an existing one keeps
// everything but name, task, targets and measuring height. The calculated values are left
// empty: they belong to the old outline or task.
[[nodiscard]] ZonenModel zoneAusEingaben(const ZonenEingaben &eingaben,
                                         const QString &projektId,
                                         const std::optional<ZonenModel> &bestehende,
                                         const std::optional<RaumModel> &raum,
                                         const QList<QPointF> &geometrie,
                                         const QString &neueId);

} // namespace projektseiten
