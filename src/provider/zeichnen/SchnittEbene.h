#pragma once

#include "logik/plan/Ansicht.h"
#include "logik/plan/SchnittMaler.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"

#include <QList>
#include <QSizeF>

#include <optional>

// The section of a whole site or building, chosen in the level bar above the drawing: a site's
// buildings each on its terrain, a building's floors stacked by number. The open floor stays the
// target of every other edit.
namespace schnittebene {

// A site alone, not one of its buildings.
[[nodiscard]] bool istGrundstueck(const projekte::KnotenPfad &ebene);

// Puts the level's buildings or floors into `s` in place of the open floor; false, with `s`
// unchanged, when the project holds no such site or building.
bool fuellen(plan::SchnittEingabe &s,
             const QList<ProjektModel> &liste,
             const projekte::KnotenPfad &ebene);

// The view that shows the level's whole section; none when nothing of it has an outline.
[[nodiscard]] std::optional<plan::Ansicht> einpassen(const plan::SchnittEingabe &s,
                                                     const QSizeF &groesse);

} // namespace schnittebene
