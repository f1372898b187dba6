#pragma once

#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsTabelle.h"

// The quote file: one row per quote with its positions in one column, so a quote is always
// written in one statement and a reader never sees half its lines; tombstones beside.
namespace angebotdb {

inline constexpr int version = 1;
inline const QString dateiName = QStringLiteral("torvalumen_angebote.db");

[[nodiscard]] const BereichsTabelle &angebotsTabelle();
[[nodiscard]] const DatenbankSchema &schema();

} // namespace angebotdb
