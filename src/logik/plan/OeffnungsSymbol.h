#pragma once

#include "models/projekt/WandOeffnung.h"

#include <QLineF>
#include <QList>
#include <QPointF>

#include <optional>

// The plan geometry of doors, windows and breakthroughs on a room edge.
namespace oeffnungssymbol {

// True for fewer than three points, else when the shoelace sum (y downwards) is positive.
[[nodiscard]] bool polygonIstCw(const QList<QPointF> &punkte);

// A room edge from A to B: direction and the normal pointing into the room.
struct Kante
{
    QPointF a;
    QPointF b;
    double laenge = 0;
    QPointF u;
    QPointF n;
    bool cw = true;
};
// None for edges under one drawing unit, which draw nothing.
[[nodiscard]] std::optional<Kante> kante(const QPointF &a, const QPointF &b, bool cw);

// One door leaf: the line from its hinge to the open end and the swing arc around the hinge.
struct Fluegel
{
    QPointF scharnier;
    QLineF blatt;
    double radius = 0;
    // Qt's arc angles are counter-clockwise on screen; these are the plan's radians (y down)
    double startRad = 0;
    double sweepRad = 0;
};

// The wall faces an opening spans: Q on the far face, R on the room side.
struct Laibung
{
    QPointF q1, q2, r1, r2;
};
// `aussenwandVersatz` is the signed distance to the building outline along the normal, or none
// for a 0.14 m wall centred on the edge.
[[nodiscard]] Laibung
laibung(const Kante &k, const WandOeffnung &o, std::optional<double> aussenwandVersatz);
// Two leaves from 1.20 m (or a width that is no number), else one on the hinge side; they
// always open into the room that draws them.
[[nodiscard]] QList<Fluegel> tuerFluegel(const Kante &k, const WandOeffnung &o, const Laibung &l);

// The gaps the openings leave in an edge, as (start, end) along it, sorted by start.
[[nodiscard]] QList<QLineF> kanteMitLuecken(const Kante &k, const QList<WandOeffnung> &oeffnungen);

} // namespace oeffnungssymbol
