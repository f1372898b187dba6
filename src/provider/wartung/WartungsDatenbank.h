#pragma once

#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsTabelle.h"

// The maintenance file "torvalumen_wartung.db": the contracts with their tombstones, at schema
// version 3, and the upgrade steps from version 1.
namespace wartungsdb {

inline constexpr int version = 3;
inline const QString dateiName = QStringLiteral("torvalumen_wartung.db");

[[nodiscard]] const BereichsTabelle &vertragsTabelle();
[[nodiscard]] const DatenbankSchema &schema();

} // namespace wartungsdb
