#pragma once

#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsTabelle.h"
#include "provider/kunden/PartnerSpalten.h"

// The customer file "torvalumen_crm.db": customers, their activities, the change log and the
// bodies of their meeting notes, at schema version 19, and every upgrade step from version 1.
namespace kundendb {

inline constexpr int version = 19;
inline const QString dateiName = QStringLiteral("torvalumen_crm.db");

[[nodiscard]] const BereichsTabelle &kundenTabelle();
// the activity history and the change log beside the partners' own table
[[nodiscard]] const partnerspalten::KindTabellen &kindTabellen();
[[nodiscard]] const DatenbankSchema &schema();

} // namespace kundendb
