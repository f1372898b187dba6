#pragma once

#include "logik/plan/PlanEingabe.h"
#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QString>

namespace plan {

// The faint outlines under the open floor for orientation: the building's outlines, then every
// room with an outline of the floor directly below (the greatest floor number under the open
// one; of equal numbers the one stored first), in stored order. Only the first building that
// holds the floor id counts. Nothing on a building's lowest floor, not even its outline.
[[nodiscard]] QList<Umriss> geisterUnter(const ProjektModel &projekt, const QString &etageId);

} // namespace plan
