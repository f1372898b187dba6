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
    // A luminaire counts only inside the range of the position index: at most 1.9 times as
    // high above the eye as it is ahead, at most 3 times as far aside. Luminaires nearer to
    // overhead or to the side lie outside the field the glare formula was fitted to.
    [[nodiscard]] static bool imBlickfeld(double vorausM, double seitlichM, double hoeheM);
    // Luminous area in m² seen from the direction (C, γ) in degrees of the luminaire's table:
    // the bottom face foreshortened by cos γ and the luminous side faces by sin γ. 0 when the
    // type states no luminous size.
    [[nodiscard]] static double
    projizierteLeuchtflaeche(const LeuchteModel &leuchte, double cGrad, double gammaGrad);
};

} // namespace beleuchtung
