#pragma once

#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsTabelle.h"
#include "provider/kunden/PartnerSpalten.h"

// The supplier file "torvalumen_artikel.db": suppliers, their activities and their change log at
// schema version 10, and every upgrade step from version 1. The file is shared with the general
// article table of earlier builds, which an upgrade keeps.
namespace lieferantendb {

inline constexpr int version = 10;
inline const QString dateiName = QStringLiteral("torvalumen_artikel.db");

[[nodiscard]] const BereichsTabelle &lieferantenTabelle();
// the activity history and the change log beside the partners' own table
[[nodiscard]] const partnerspalten::KindTabellen &kindTabellen();
[[nodiscard]] const DatenbankSchema &schema();

} // namespace lieferantendb
