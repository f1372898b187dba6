#pragma once

#include "logik/plan/Ansicht.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/plan/SchnittMaler.h"
#include "models/projekt/ProjektModel.h"
#include "provider/projekte/ProjektBaum.h"

#include <QList>
#include <QSizeF>

#include <optional>

// A whole site or building, chosen in the level bar above the drawing. Its section shows a site's
// buildings each on its terrain, a building's floors stacked by number; its plan the outlines of
// those buildings with the rooms of all their floors. The open floor stays the target of every
// other edit.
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

// The plan outlines of the level: each building's own outlines, or, when it has none, the outer
// hull of its lowest floor (the first stored of equal numbers); and every room of every floor of
// those buildings, one list. Outlines of fewer than 3 points are left out. Both are empty when the
// project holds no such site or building.
struct PlanUebersicht
{
    QList<plan::Umriss> gebaeude;
    QList<plan::Umriss> raeume;
};
[[nodiscard]] PlanUebersicht planUebersicht(const QList<ProjektModel> &liste,
                                            const projekte::KnotenPfad &ebene);

// Puts the level's plan into `e` in place of the open floor: its site's outlines, the overview
// outlines, the columns of the site and of the level's buildings and, for the site alone, its
// outdoor luminaires. The marked elements and outlines and the luminaire types of `e` stay.
// False, with `e` unchanged, when the overview has no outline: the plan then stays the open
// floor's.
bool planFuellen(plan::PlanEingabe &e,
                 const QList<ProjektModel> &liste,
                 const projekte::KnotenPfad &ebene);

// The outlines the level's plan is fitted to.
[[nodiscard]] QList<QList<QPointF>> planUmrisse(const plan::PlanEingabe &e);

} // namespace schnittebene
