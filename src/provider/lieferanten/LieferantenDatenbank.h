#pragma once

#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsTabelle.h"
#include "provider/kunden/PartnerSpalten.h"

// The supplier file "torvalumen_artikel.db": suppliers, their activities and their change log,
// each journal row marked once the cloud holds it, at schema version 11, and every upgrade step
// from version 1. The file is shared with the general
// article table of earlier builds, which an upgrade keeps.
namespace lieferantendb {

inline constexpr int version = 11;
inline const QString dateiName = QStringLiteral("torvalumen_artikel.db");

[[nodiscard]] const BereichsTabelle &lieferantenTabelle();
// the activity history and the change log beside the partners' own table; besides these
// columns each has `hochgeladen`, 1 once the cloud holds the row
[[nodiscard]] const partnerspalten::KindTabellen &kindTabellen();
[[nodiscard]] const DatenbankSchema &schema();

} // namespace lieferantendb
