#pragma once

#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsTabelle.h"

// The customer file "torvalumen_crm.db": customers, their activities and the change log, at
// schema version 17, and every upgrade step from version 1.
namespace kundendb {

inline constexpr int version = 17;
inline const QString dateiName = QStringLiteral("torvalumen_crm.db");

[[nodiscard]] const BereichsTabelle &kundenTabelle();
[[nodiscard]] const BereichsTabelle &aktivitaetenTabelle();
[[nodiscard]] const BereichsTabelle &aenderungenTabelle();
[[nodiscard]] const DatenbankSchema &schema();

} // namespace kundendb
