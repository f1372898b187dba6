#pragma once

#include "logik/beleuchtung/Eingaben.h"
#include "logik/beleuchtung/Geometrie.h"

#include <optional>

namespace beleuchtung {

// The UGR formula with the Guth position index for one observer and viewing direction.
class UgrDynamicEngine
{
public:
    // Viewing direction in degrees in the floor plane, from +x towards +y.
    [[nodiscard]] static std::optional<double> berechneUgrAnPunkt(const Vec3 &beobachter,
                                                                  const QList<Leuchtenpaar> &paare,
                                                                  double blickrichtungGrad,
                                                                  double hintergrundLux,
                                                                  double hintergrundRho);
    // Position index P (at least 1) from θ and τ in degrees.
    [[nodiscard]] static double guthPositionsfaktor(double theta, double tau);
};

} // namespace beleuchtung
