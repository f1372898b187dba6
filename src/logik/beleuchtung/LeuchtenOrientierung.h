#pragma once

#include "logik/beleuchtung/Geometrie.h"

namespace beleuchtung {

struct LeuchtenInstanz;

// Directions between the room's world frame and the angular frame of a placed luminaire's
// intensity table (gamma from the downward axis, C from local +x towards +y).
class LeuchtenOrientierung
{
public:
    struct Lvk
    {
        double c = 0;
        double gamma = 0;
    };

    // (dx, dy, dz) is any vector from the luminaire towards the target.
    [[nodiscard]] static Lvk
    weltRichtungZuLvk(const LeuchtenInstanz &instanz, double dx, double dy, double dz);
    // The gamma of weltRichtungZuLvk alone (to rounding), without the arc tangent of C.
    [[nodiscard]] static double
    weltRichtungZuGamma(const LeuchtenInstanz &instanz, double dx, double dy, double dz);
    // The exact inverse: a world unit vector.
    [[nodiscard]] static Vec3
    lvkRichtungZuWelt(const LeuchtenInstanz &instanz, double gamma, double c);
};

} // namespace beleuchtung
