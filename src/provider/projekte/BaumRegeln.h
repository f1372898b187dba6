#pragma once

#include "models/projekt/ProjektModel.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

#include <optional>

// The rules that keep the project tree consistent when one of its nodes changes: walls follow
// the room outlines, openings and per-wall data follow their edges, a new floor gets a hull.
// Pure functions on the records.
namespace projekte {

// How far a vertex may move, in drawing units, before the openings on its two edges have to be
// checked against their new edges (1 cm at 50 units per metre).
constexpr double umrissToleranzPx = 0.5;

// A new outline for the room. A vertex inserted or removed shifts the edge numbers of the
// openings and of the per-edge materials and reflectances, and an opening on a split or joined
// edge moves to the edge that holds its point. When vertices move, the openings on the edges
// that moved stay while they still fit their edge and are dropped otherwise.
void umrissSetzen(RaumModel &raum, const QList<QPointF> &neu, double pixelProMeter);

// Regenerates the walls of the floor from its rooms, keeping ids and settings of the walls at
// the same place, and links the openings to them.
void waendeNeuBerechnen(EtageModel &etage);
// Links the openings to the floor's walls as they are.
void oeffnungenNeuVerknuepfen(EtageModel &etage);

// Removes every room of the id and the cable branches that end at its luminaires, wall outlets,
// sensors or junction boxes; strands left without branches go too. Walls are regenerated.
void raumEntfernen(EtageModel &etage, const QString &raumId);

// Copies of the polygons with new ids.
[[nodiscard]] QList<CanvasPolygon> polygoneKopieren(const QList<CanvasPolygon> &polygone);
// The hull a new floor without one gets: a copy of the nearest lower floor's hull, else of the
// building's outlines.
[[nodiscard]] QList<CanvasPolygon> huelleFuerNeueEtage(const GebaeudeModel &gebaeude,
                                                       const EtageModel &etage);
// Removes the floors of the id; the roof goes when the top floor is among them.
void etageEntfernen(GebaeudeModel &gebaeude, const QString &etageId);

// The mean of the per-edge reflectances, or `ersatz` when there is none.
[[nodiscard]] double mittelReflexion(const QMap<int, double> &reflexionen, double ersatz);

// Whether a room with this control type and these wall outlets needs a DALI gateway: a DALI room
// with a KNX push-button field on any outlet.
[[nodiscard]] bool daliGatewayNoetig(const std::optional<SteuerungsTyp> &steuerung,
                                     const QList<WandauslassInstanz> &wandauslaesse);

} // namespace projekte
