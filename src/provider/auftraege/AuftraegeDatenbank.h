#pragma once

#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsTabelle.h"

// The order file: one row per order with its lines in one column, so an order is always
// written in one statement and a reader never sees half its lines; tombstones beside.
namespace auftraegedb {

inline constexpr int version = 1;
inline const QString dateiName = QStringLiteral("torvalumen_auftraege.db");

[[nodiscard]] const BereichsTabelle &auftragsTabelle();
[[nodiscard]] const DatenbankSchema &schema();

} // namespace auftraegedb
