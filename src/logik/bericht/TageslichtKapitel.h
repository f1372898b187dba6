#pragma once

#include "logik/bericht/BerichtDokument.h"
#include "models/projekt/ProjektModel.h"

#include <optional>

namespace bericht {

// Every room with a window: glazed area, its share of the floor, the daylight quotient under
// an overcast sky and its class after DIN EN 17037; none when no room has a window.
[[nodiscard]] std::optional<Kapitel> tageslichtKapitel(const ProjektModel &projekt);

} // namespace bericht
