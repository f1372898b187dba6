#pragma once

#include "models/zeichnen/ElementArt.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QString>

#include <optional>

class QPainter;

namespace plan {

struct Ansicht;
struct Fluchtweg;
struct Umriss;

// Grips on a selected outline: a circle on every vertex (the dragged one larger), a halo along
// the outline and, where the kind allows inserting points, a smaller circle on every edge
// midpoint. Nothing for an id that matches no outline or an outline of fewer than three points.
void zeichneUmrissHandles(QPainter &maler,
                          const Ansicht &ansicht,
                          const QList<Umriss> &umrisse,
                          const QString &id,
                          std::optional<int> dragIndex,
                          QRgb farbe,
                          bool mitMitten);
// Grips on every point of every branch of the selected escape route.
void zeichneRettungswegHandles(QPainter &maler,
                               const Ansicht &ansicht,
                               const QList<Fluchtweg> &wege,
                               const QString &id,
                               std::optional<ElementTeil> dragPunkt);
void zeichneAuswahlRahmen(QPainter &maler, const Ansicht &ansicht, const QRectF &rahmen);
// Where a luminaire's turning knob sits, in drawing units: 0.3 m beyond half its size
// (`groesseM`, its longest side) from its centre, in the direction it is turned to.
[[nodiscard]] QPointF leuchtenDrehgriff(QPointF positionM, double winkelGrad, double groesseM);
// The knob that turns an object, `abstand` drawing units from its centre at `winkelGrad`.
void zeichneRotateHandle(QPainter &maler,
                         const Ansicht &ansicht,
                         const QPointF &mitte,
                         double winkelGrad,
                         double abstand);
// Four corner squares of a box of `breite` × `tiefe` drawing units along the drawing axes; with
// `mitMassen` the sizes in metres beside it, as "1.200 m".
void zeichneScaleHandles(QPainter &maler,
                         const Ansicht &ansicht,
                         const QPointF &mitte,
                         bool mitMassen,
                         double breite,
                         double tiefe,
                         double breiteM,
                         double tiefeM);

} // namespace plan
