#pragma once

#include "logik/beleuchtung/BeleuchtungsEngine.h"
#include "models/projekt/EtageModel.h"

#include <QList>

// The records of the project tree as the lighting engine reads them. The engine counts 50
// drawing units per metre; outlines of a floor drawn at another scale are converted.
namespace projekte {

// The drawing units per metre the engine counts in.
constexpr double engineEinheitenJeMeter = 50;

// The floor's scale, or the engine's when the stored one is no usable number.
[[nodiscard]] double massstab(const EtageModel &etage);

[[nodiscard]] beleuchtung::LeuchtenInstanz leuchteEingabe(const LeuchtenInstanz &leuchte);
[[nodiscard]] QList<beleuchtung::LeuchtenInstanz>
leuchtenEingabe(const QList<LeuchtenInstanz> &leuchten);
[[nodiscard]] beleuchtung::WandOeffnung oeffnungEingabe(const WandOeffnung &oeffnung);
// `pixelProMeter`: the scale of the floor holding the room.
[[nodiscard]] beleuchtung::RaumEingabe raumEingabe(const RaumModel &raum, double pixelProMeter);
[[nodiscard]] beleuchtung::EtageEingabe etageEingabe(const EtageModel &etage);
[[nodiscard]] beleuchtung::ZonenParameter zonenParameter(const ZonenParameter &parameter);
// An outline of the floor in the engine's drawing units.
[[nodiscard]] QList<QPointF> engineUmriss(const QList<QPointF> &umriss, double pixelProMeter);

} // namespace projekte
