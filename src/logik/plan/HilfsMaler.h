#pragma once

#include <QPointF>
#include <QRgb>

class QPainter;

namespace plan {

struct Ansicht;
struct PlanEingabe;

// What the plan shows while something is drawn or placed: the outline being drawn with its
// rubber band, the line of a linear placement, the snap mark, the tape measure and the wall
// snap mark, with the length labels they share.

// The colour an outline being drawn on `ebene` takes (the layer's own colour).
[[nodiscard]] QRgb aktiveEbenenFarbe(int ebene);
// The length of a segment in a dark pill beside it, upright, on the side of the normal
// (−u.y, u.x) of its own direction; nothing under 2 drawing units.
void zeichneVorschauLaenge(
    QPainter &maler, const Ansicht &ansicht, const QPointF &von, const QPointF &bis, QRgb farbe);
void zeichneFangMarke(QPainter &maler, const Ansicht &ansicht, const QPointF &punkt);

void zeichneAktivesPolygon(QPainter &maler, const PlanEingabe &e);
void zeichneLinearVorschau(QPainter &maler, const PlanEingabe &e);
void zeichneSnapIndikator(QPainter &maler, const PlanEingabe &e);
void zeichneMassband(QPainter &maler, const PlanEingabe &e);
void zeichneWandSnapIndikator(QPainter &maler, const PlanEingabe &e);

} // namespace plan
