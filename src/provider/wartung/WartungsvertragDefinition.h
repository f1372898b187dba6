#pragma once

#include "models/belege/RechnungPosition.h"
#include "models/belege/WartungsvertragModel.h"
#include "provider/belege/BelegDefinition.h"

// The maintenance contract as a document kind: numbered "WV-", no draft state (a contract
// saved without a number keeps its state and gets one at a later save), no cancellation, and
// no place in the document flow's graph.
namespace wartungsvertrag {

inline constexpr int dateiVersion = 3;

[[nodiscard]] const BelegDefinition<WartungsvertragModel, RechnungPosition> &definition();

} // namespace wartungsvertrag
