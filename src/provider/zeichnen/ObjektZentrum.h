#pragma once

#include "logik/plan/Ansicht.h"
#include "logik/plan/ElementArten.h"
#include "logik/plan/Schnitt.h"

#include <optional>

struct ProjektModel;
struct ZeichenZustand;

// Where the selected element sits, so the transform chip can float above it. Elements are
// looked up in the project as stored, not in the drawing state: the chip shows where an element
// is kept, and an element not written back yet has none. Each kind's rule is its row in the
// element-kind table.
namespace zeichnen {

using ObjektZentrum = plan::ObjektZentrum;
using TransformWahl = plan::TransformWahl;

// The first selection, in the order of the kinds, that is set and found decides. None without
// a project or such an element.
[[nodiscard]] std::optional<ObjektZentrum> objektZentrumPlan(const ZeichenZustand &z,
                                                             const ProjektModel *projekt);
// The same in a section seen from `richtung` through `ansicht`. A luminaire sits where the
// section draws it.
[[nodiscard]] std::optional<ObjektZentrum> objektZentrumSchnitt(const ZeichenZustand &z,
                                                                const ProjektModel *projekt,
                                                                schnitt::Richtung richtung,
                                                                const plan::Ansicht &ansicht);

// In the plan everything turns; a single luminaire is not scaled.
[[nodiscard]] TransformWahl transformWahlPlan(const ZeichenZustand &z);
// In a section only what has a body there turns or stretches.
[[nodiscard]] TransformWahl transformWahlSchnitt(const ZeichenZustand &z);

} // namespace zeichnen
