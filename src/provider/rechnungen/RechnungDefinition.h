#pragma once

#include "models/belege/RechnungModel.h"
#include "provider/belege/BelegDefinition.h"

// The outgoing invoice (with its credit notes, cancellations, down-payment and final invoices)
// as a document kind. Its file holds one row per invoice with its lines, payments and dunning
// letters in columns of their own row; tombstones beside.
namespace rechnung {

inline constexpr int dateiVersion = 1;

[[nodiscard]] const BelegDefinition<RechnungModel, RechnungPosition> &definition();

} // namespace rechnung
