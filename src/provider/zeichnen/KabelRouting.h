#pragma once

#include "models/elemente/KabelstrangModel.h"

#include <QList>

struct EtageModel;

// What the drawing state needs of the automatic cable routing: the strands of a floor, with
// points in drawing units; none when the floor has no sub-distribution board.
class KabelRouting
{
public:
    virtual ~KabelRouting() = default;
    [[nodiscard]] virtual QList<KabelstrangModel> autoRouteEtage(const EtageModel &etage) = 0;
};
