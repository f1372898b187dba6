#pragma once

#include "kern/geo3d/Vec3.h"
#include "logik/szene/Szene3D.h"

#include <QList>

struct EtageModel;

namespace dreid {

// A floor as the 3D view shows it: the scene builder's floor with the light view's services
// (luminaires as light-exit panels picked by their id), the luminaires as point lights and the
// room corners the camera is fitted to.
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
