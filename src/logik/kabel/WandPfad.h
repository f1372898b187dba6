#pragma once

#include <QList>
#include <QPointF>

// Cables inside a room follow its walls: a room outline in metres is a closed ring whose edge i
// runs from point i to point (i + 1) mod n.
namespace kabel {

[[nodiscard]] double abstand(QPointF a, QPointF b);
[[nodiscard]] QPointF projektiereAufSegment(QPointF punkt, QPointF a, QPointF b);
// The nearest outline point; the lower edge wins a tie, so a corner belongs to the edge before.
[[nodiscard]] QPointF projektiereAufPolygon(QPointF punkt, const QList<QPointF> &polygon);
[[nodiscard]] int findeKante(QPointF punkt, const QList<QPointF> &polygon);
// vertex mean, not the area centroid
[[nodiscard]] QPointF schwerpunkt(const QList<QPointF> &punkte);
// Distance along the wall from start (on edge startKante) to punkt in the outline's vertex
// order; a point behind start on its own edge is almost a whole round away.
[[nodiscard]] double
wandparameter(QPointF start, int startKante, QPointF punkt, const QList<QPointF> &polygon);
// The corners a wall path from von to bis passes, the shorter way round; forward on a tie.
[[nodiscard]] QList<QPointF>
kuerzesterWandpfad(QPointF von, QPointF bis, const QList<QPointF> &polygon);
[[nodiscard]] double pfadLaenge(QPointF von, const QList<QPointF> &ecken, QPointF bis);
// outline in drawing units to metres
[[nodiscard]] QList<QPointF> inMeter(const QList<QPointF> &polygonPx);

} // namespace kabel
