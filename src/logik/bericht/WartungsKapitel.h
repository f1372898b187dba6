#pragma once

#include "logik/bericht/BerichtDokument.h"

namespace bericht {

struct BerichtKontext;

// The maintenance plan: an overview of every room with luminaires (maintenance factor,
// cleaning interval, the next cleaning counted from the report's day, hours of use), then a
// page per such room with the figures the room's own maintenance page shows: key figures, the
// illuminance at the end of the period against its target, the luminaires' replacement and the
// maintenance steps.
[[nodiscard]] Kapitel wartungKapitel(const BerichtKontext &kontext);

} // namespace bericht
