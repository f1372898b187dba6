#pragma once

#include "logik/szene/DachMesh.h"
#include "models/elemente/DachData.h"

#include <QList>
#include <QPointF>

// The minimum-area rectangle over the outline's edge directions: centre (plain mean of the
// points) and angle in radians, with the local x axis along the rectangle's longer side.
struct DachRotation
{
    double cx = 0;
    double cy = 0;
    double winkelRad = 0;
};

// Roofs of five forms over a building outline, in drawing units. Pure.
namespace dachgenerator {

// `basis` is the top of the highest floor the roof covers, drawing units
[[nodiscard]] DachMesh
berechneDach(const DachData &dach, const QList<QPointF> &umriss, double basis);

[[nodiscard]] DachRotation findeBesteRotation(const QList<QPointF> &umriss);

// whether the ridge runs along the local x axis (the rectangle's longer side)
[[nodiscard]] bool firstEntlangX(double firstWinkelGrad);

} // namespace dachgenerator
