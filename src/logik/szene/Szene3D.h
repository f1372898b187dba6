#pragma once

#include "logik/szene/Flaeche3D.h"
#include "logik/szene/MeshInstanz3D.h"
#include "logik/szene/RasterAabb.h"

#include <QList>

// A 3D scene as the builders hand it to the canvas and the renderer: planar faces in the order
// they were added, placed meshes and occluder boxes. Immutable once handed over; it refers to the
// building model only through ids.
struct Szene3D
{
    QList<Flaeche3D> flaechen;
    QList<MeshInstanz3D> meshes;
    QList<RasterAabb> hindernisse;
};
