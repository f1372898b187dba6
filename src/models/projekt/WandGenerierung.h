#pragma once

#include "models/projekt/OeffnungsRef.h"
#include "models/projekt/WandModel.h"
#include "models/projekt/WandOeffnungsVerknuepfung.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <utility>

// Walls are never drawn: they are computed from the room outlines of a floor. These functions
// do it, keep the ids and settings of stored walls at the same place, join exterior walls that
// continue each other and decide which wall holds each door and window. Pure; none fails on
// degenerate input.
namespace projekt {

// Room outlines in metres by room id, in the order of the floor's rooms: the order decides
// which edges pair and which ids survive.
using RaumPolygone = QList<std::pair<QString, QList<QPointF>>>;

// Floors of the first layout: outlines run along the wall axes; 0.24 m walls.
[[nodiscard]] QList<WandModel> generiereWaendeAusPolygonen(const QString &etageId,
                                                           const RaumPolygone &polygone,
                                                           const QList<WandModel> &alteWaende);

// Current floors: outlines are the inner faces of the walls. Facing edges of two rooms make an
// interior wall on their middle line; every other edge an exterior wall 0.5 m thick outside it.
[[nodiscard]] QList<WandModel> generiereWaendeAusInnenkantenPolygonen(
    const QString &etageId, const RaumPolygone &polygone, const QList<WandModel> &alteWaende);

// The generated wall with the id and the user's settings of the first stored wall with the
// same end points (either direction), or unchanged.
[[nodiscard]] WandModel uebernehmePropertiesFallsMatch(const WandModel &neu,
                                                       const QList<WandModel> &alteWaende);

[[nodiscard]] QList<WandModel> verschmelzeKollineareAussenwaende(const QList<WandModel> &waende);

[[nodiscard]] WandOeffnungsVerknuepfung
verknuepfeWaendeMitOeffnungen(const QList<OeffnungsRef> &referenzen,
                              const QList<WandModel> &waende);

} // namespace projekt
