#pragma once

#include "logik/bericht/BerichtDokument.h"

namespace bericht {

struct BerichtKontext;

// The lighting energy figure LENI (DIN EN 15193-1) of the project and of each room, with class,
// installed power and area, as the energy rating computes it for the report's project.
[[nodiscard]] Kapitel energieKapitel(const BerichtKontext &kontext);

} // namespace bericht
