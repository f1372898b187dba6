#pragma once

#include "logik/plan/Ansicht.h"
#include "logik/plan/Schnitt.h"

#include <QPointF>

#include <optional>

struct ProjektModel;
struct ZeichenZustand;

// Where the selected element sits, so the transform chip can float above it. Elements are
// looked up in the project as stored, not in the drawing state: the chip shows where an element
// is kept, and an element not written back yet has none.
namespace zeichnen {

struct ObjektZentrum
{
    // In the plan the depth along the plan's y axis in metres (or a fixed value per kind); in a
    // section the height on the screen in pixels.
    double groesse = 0;
    // In the plan metres (y downwards); in a section screen pixels.
    QPointF mitte;

    bool operator==(const ObjektZentrum &) const = default;
};

// The choices the chip offers besides moving.
struct TransformWahl
{
    bool drehen = false;
    bool skalieren = false;

    bool operator==(const TransformWahl &) const = default;
};

// The first selection that is set and found decides: luminaire, furniture, sanitary object,
// stair, lift, railing, column, chimney, shaft. None without a project or such an element.
[[nodiscard]] std::optional<ObjektZentrum> objektZentrumPlan(const ZeichenZustand &z,
                                                             const ProjektModel *projekt);
// The same in a section seen from `richtung` through `ansicht`: luminaire, furniture, sanitary
// object, column, chimney, lift, shaft, opening. A luminaire sits where the section draws it.
[[nodiscard]] std::optional<ObjektZentrum> objektZentrumSchnitt(const ZeichenZustand &z,
                                                                const ProjektModel *projekt,
                                                                schnitt::Richtung richtung,
                                                                const plan::Ansicht &ansicht);

// In the plan everything turns; a single luminaire is not scaled.
[[nodiscard]] TransformWahl transformWahlPlan(const ZeichenZustand &z);
// In a section only what has a body there turns or stretches.
[[nodiscard]] TransformWahl transformWahlSchnitt(const ZeichenZustand &z);

} // namespace zeichnen
