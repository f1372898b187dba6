#pragma once

#include "plattform/Datenbank.h"
#include "provider/bereich/BereichsTabelle.h"

// The invoice file "torvalumen_rechnungen.db": invoices, credit notes and cancellation
// invoices with their lines, payment journal and dunning letters in one row each, and their
// tombstones.
namespace rechnungendb {

inline constexpr int version = 1;
inline const QString dateiName = QStringLiteral("torvalumen_rechnungen.db");

[[nodiscard]] const BereichsTabelle &rechnungsTabelle();
[[nodiscard]] const DatenbankSchema &schema();

} // namespace rechnungendb
