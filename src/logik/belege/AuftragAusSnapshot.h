#pragma once

#include "kern/json/JsonFwd.h"
#include "models/belege/AuftragModel.h"

#include <QDateTime>
#include <QString>

namespace altauftrag {

// The order that older project files kept frozen inside the project: confirmed, at 19 % and
// 14 days, its lines 10, 20, 30 … at the euro prices it carried. Keys that are missing or of
// another type read as absent, entries of the line list that are no objects are skipped, so a
// damaged snapshot still becomes the order it can be read as. `jetzt` stands for a missing or
// unreadable order date; number, owner and company key are the store's.
[[nodiscard]] AuftragModel ausSnapshotJson(const json::Json &snapshot,
                                           const QString &kundenname,
                                           const QString &projektId,
                                           const QDateTime &jetzt);

} // namespace altauftrag
