#pragma once

#include <QList>
#include <QPointF>

class QPainter;

namespace plan {

struct Ansicht;
struct PlanEingabe;

// Continuous lighting in the plan. A light band (luminaires of one band group) is drawn as one
// rounded bar under its luminaires, standing for the blind modules between them; an LED strip
// (support points of one group) as a cyan line with dots, anchors on its ends and bends while
// selected; the strip being drawn with a rubber band to the pointer.
void zeichneLichtbandKoerper(QPainter &maler, const PlanEingabe &e);
void zeichneStripes(QPainter &maler, const PlanEingabe &e);
void zeichneStripeAnker(QPainter &maler, const Ansicht &ansicht, const QList<QPointF> &punkteM);
void zeichneStripeVorschau(QPainter &maler, const PlanEingabe &e);

} // namespace plan
