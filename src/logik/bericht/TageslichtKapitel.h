#pragma once

#include "logik/bericht/BerichtDokument.h"
#include "models/projekt/ProjektModel.h"

#include <optional>

namespace bericht {

// Some room has a window that lets daylight in.
[[nodiscard]] bool hatTageslichtDaten(const ProjektModel &projekt);
// Every room: glazed area, its share of the floor, the daylight quotient under an overcast sky
// and its class after DIN EN 17037, a room without window as "Innenraum", above them the count
// of rooms per class; none when no room has a window.
[[nodiscard]] std::optional<Kapitel> tageslichtKapitel(const ProjektModel &projekt);

} // namespace bericht
