#pragma once

#include "logik/beleuchtung/Eingaben.h"
#include "logik/beleuchtung/RadiosityTypen.h"

namespace beleuchtung {

// A Monte-Carlo light tracer: each luminaire sends rays in proportion to its flux, in
// directions drawn from its whole intensity table (upward light included), reflected
// diffusely by floor, ceiling and walls. On the work plane the rays carry the reflected light
// only: the direct light is integrated over each cell from the intensity tables. Every call
// seeds its own generator with 42, so the same input always gives the same result.
class RaytracingEngine
{
public:
    static constexpr int strahlenGesamt = 50000;
    static constexpr int saatwert = 42;

    [[nodiscard]] static RadiosityErgebnis
    berechne(const QList<Leuchtenpaar> &paare,
             const QList<WandOeffnung> &oeffnungen,
             const RadiosityParameter &parameter,
             const QList<QPointF> &polygon,
             const std::optional<QList<QPointF>> &raumPolygonM = {},
             const std::optional<QMap<int, double>> &kantenRho = {});

    [[nodiscard]] static WandbeleuchtungErgebnis
    berechneWandflaechen(const QList<Leuchtenpaar> &paare,
                         const QList<WandOeffnung> &oeffnungen,
                         const RadiosityParameter &parameter,
                         const QList<QPointF> &polygon,
                         const std::optional<QMap<int, double>> &kantenRho = {});
};

} // namespace beleuchtung
