#pragma once

#include "kern/geo3d/Vec3.h"
#include "logik/szene/Szene3D.h"

#include <QList>

struct EtageModel;

namespace dreid {

// A floor as the 3D view shows it until the full scene builder takes over: each room's floor
// and walls, and every luminaire as a light-exit face under the ceiling, picked by its id.
struct EtagenSzene
{
    Szene3D szene;
    // luminaire positions, world metres
    QList<geo3d::Vec3> punktLichter;
    // every room corner at floor and ceiling height, for fitting the camera
    QList<geo3d::Vec3> ecken;
};

[[nodiscard]] EtagenSzene etagenSzene(const EtageModel &etage);

} // namespace dreid
