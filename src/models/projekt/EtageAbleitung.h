#pragma once

#include "models/projekt/OeffnungsRef.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandGenerierung.h"
#include "models/projekt/WandModel.h"

#include <QList>

struct EtageModel;

// What a floor derives from its room outlines: walls, links of doors and windows to walls and
// the areas of drawn rooms. It runs on every read of a floor and after every change of its rooms,
// so stored walls serve only as the source of ids and settings.
namespace projekt {

// Floors of the first layout drew outlines on the wall axes; from the second on, outlines are
// the inner faces of the walls.
constexpr int ersteSchemaVersion = 1;
constexpr int aktuelleSchemaVersion = 2;

// Outlines of the rooms with at least 3 points, in metres, in room order.
[[nodiscard]] RaumPolygone raumPolygoneInMetern(const QList<RaumModel> &raeume,
                                                double pixelProMeter);

// Where every opening on an existing edge of at least 1 cm sits, in metres.
[[nodiscard]] QList<OeffnungsRef> oeffnungsReferenzen(const QList<RaumModel> &raeume,
                                                      double pixelProMeter);

// Links openings and walls both ways; with no opening at all both stay as they are.
void oeffnungenVerknuepfen(QList<RaumModel> &raeume,
                           QList<WandModel> &waende,
                           double pixelProMeter);

// Moves every outline of a first-layout floor inward by half the thickness of the wall on each
// edge (0.25 m without wall), for either winding; the point order is kept, so edge numbers,
// per-wall maps and openings still fit. A drawn room's area follows its new outline.
void migriereRaeumePolygonZuInnenkante(QList<RaumModel> &raeume,
                                       const QList<WandModel> &waende,
                                       double pixelProMeter);

// Regenerates the walls of a floor from its rooms (keeping ids and settings of the walls it
// holds), links the openings, moves outlines of a first-layout floor, repairs walls too thin
// to draw, merges collinear exterior walls and lets drawn rooms' areas follow their outlines.
void etageAbleiten(EtageModel &etage, int schemaVersion = aktuelleSchemaVersion);

} // namespace projekt
