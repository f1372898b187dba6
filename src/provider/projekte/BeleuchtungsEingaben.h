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

// What one room is calculated from, wherever the calculation is started: the room and the
// furniture and sanitary objects of the floor holding it.
struct RaumRechenEingabe
{
    beleuchtung::RaumEingabe raum;
    beleuchtung::EtageEingabe etage;

    // The same light on the same surfaces: room and bodies alike (the floor's material look-up
    // is the same for every floor).
    [[nodiscard]] bool gleicheRechnung(const RaumRechenEingabe &andere) const;
};
[[nodiscard]] RaumRechenEingabe raumRechenEingabe(const EtageModel &etage, const RaumModel &raum);
[[nodiscard]] beleuchtung::ZonenParameter zonenParameter(const ZonenParameter &parameter);
// An outline of the floor in the engine's drawing units.
[[nodiscard]] QList<QPointF> engineUmriss(const QList<QPointF> &umriss, double pixelProMeter);

} // namespace projekte
