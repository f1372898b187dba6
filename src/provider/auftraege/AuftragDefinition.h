#pragma once

#include "models/belege/AuftragModel.h"
#include "provider/belege/BelegDefinition.h"

// The customer order as a document kind. Its file holds one row per order with its lines in
// one column, so an order is always written in one statement and a reader never sees half its
// lines; tombstones beside.
namespace auftrag {

inline constexpr int dateiVersion = 1;

[[nodiscard]] const BelegDefinition<AuftragModel, AuftragPosition> &definition();

} // namespace auftrag
