#pragma once

#include "models/belege/LieferantAngebotModel.h"
#include "provider/belege/BelegDefinition.h"

// The supplier quote as a document kind, in a file of its own: one row per quote with its
// lines in a column, its numbers from the company's "LA" counter, tombstones beside.
namespace lieferantangebot {

inline constexpr int dateiVersion = 1;

[[nodiscard]] const BelegDefinition<LieferantAngebotModel, LieferantAngebotPosition> &definition();

} // namespace lieferantangebot
