#pragma once

#include "models/belege/AnfrageModel.h"
#include "provider/belege/BelegDefinition.h"

// The supplier inquiry as a document kind. One row per inquiry with its lines in one column:
// an inquiry is written in one statement and a list of thousands is read in one query.
namespace anfrage {

inline constexpr int dateiVersion = 1;

[[nodiscard]] const BelegDefinition<AnfrageModel, AnfragePosition> &definition();

} // namespace anfrage
