#pragma once

#include "models/belege/AusgangsLieferscheinModel.h"
#include "provider/belege/BelegDefinition.h"

// The outgoing delivery note as a document kind. Its rows live in the stock file beside the
// bookings they cause, one row per note with its lines in one column, so a note is always
// written in one statement and a reader never sees half its lines.
namespace lieferschein {

[[nodiscard]] const BelegDefinition<AusgangsLieferscheinModel, AusgangsLieferscheinPosition> &
definition();

} // namespace lieferschein
