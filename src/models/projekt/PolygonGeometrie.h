#pragma once

#include "models/projekt/PolygonVersatzSegment.h"

#include <QList>
#include <QPointF>

// Plane geometry of room outlines: offsets, parallels, projections and areas. Pure functions
// that never fail on degenerate input.
namespace projekt {

// Which side of an edge with unit direction (ux, uy) an offset goes to.
enum class Versatzseite {
    // (−uy, ux): outside for a polygon whose shoelace sum is negative
    links,
    // (uy, −ux)
    rechts,
};

// Σ (xᵢ·yᵢ₊₁ − xᵢ₊₁·yᵢ): twice the signed area; negative for outlines that run clockwise on
// the screen (y downwards).
[[nodiscard]] double schnuersumme(const QList<QPointF> &polygon);
[[nodiscard]] double polygonFlaeche(const QList<QPointF> &polygon);
// The side that points out of the polygon, for either winding.
[[nodiscard]] Versatzseite aussenseite(const QList<QPointF> &polygon);

// Outward offset of a closed polygon at `abstand`, corners farther than 2.5 × `abstand` from
// their vertex bevelled: first one segment per edge, then one per bevelled corner.
[[nodiscard]] QList<PolygonVersatzSegment> polygonAussenversatzMitBevel(
    const QList<QPointF> &polygon, double abstand, Versatzseite seite = Versatzseite::links);

// Moves every edge by its own distance to the side (uy, −ux) (or the other side); neighbouring
// moved edges meet at their intersection, pulled back to 2.5 × the larger distance.
[[nodiscard]] QList<QPointF> polygonInnenversatzPerKante(const QList<QPointF> &polygon,
                                                         const QList<double> &abstaende,
                                                         Versatzseite seite = Versatzseite::rechts);

// Parallel or antiparallel within 3°; false for a segment shorter than 1e-9.
[[nodiscard]] bool sindStreckenParallel(QPointF a, QPointF b, QPointF c, QPointF d);
[[nodiscard]] double lotAbstandPunktZuLinie(QPointF p, QPointF a, QPointF b);
// The same two tests for segments given as direction b − a and its length: a loop over all
// pairs of a floor's edges measures each edge once, with the same results.
[[nodiscard]] bool
sindRichtungenParallel(QPointF richtung1, double laenge1, QPointF richtung2, double laenge2);
[[nodiscard]] double
lotAbstandPunktZuLinie(QPointF p, QPointF a, QPointF richtung, double laengeRichtung);
// 0 at a, 1 at b.
[[nodiscard]] double projektionsparameter(QPointF p, QPointF a, QPointF b);
[[nodiscard]] double distanzPunktStrecke(QPointF p, QPointF a, QPointF b);

} // namespace projekt
