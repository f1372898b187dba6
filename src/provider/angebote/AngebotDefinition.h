#pragma once

#include "models/belege/AngebotModel.h"
#include "provider/belege/BelegDefinition.h"

// The quote as a document kind. Its file holds one row per quote with its positions in one
// column, so a quote is always written in one statement and a reader never sees half its
// lines; tombstones beside.
namespace angebot {

inline constexpr int dateiVersion = 1;

[[nodiscard]] const BelegDefinition<AngebotModel, AngebotPosition> &definition();

} // namespace angebot
