#pragma once

#include "models/leuchte/LeuchteModel.h"
#include "models/projekt/ProjektModel.h"

// What an importer offers is what the next start reads: the store writes a record as its JSON
// text and reads that text back on every start, and a value its reader refuses there (a missing
// date, a coordinate beyond any building) would leave the record unreadable after the import
// said it succeeded.
namespace austausch {

// The record as the store's reader reads its stored text back. Throws FormatFehler with the
// reader's German reason and the JSON path of the first value it refuses.
[[nodiscard]] ProjektModel wieGespeichert(const ProjektModel &projekt);
[[nodiscard]] LeuchteModel wieGespeichert(const LeuchteModel &leuchte);

} // namespace austausch
