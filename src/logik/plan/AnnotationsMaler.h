#pragma once

#include <QPointF>
#include <QString>

class QPainter;
struct BemassungInstanz;

namespace plan {

struct Ansicht;
struct PlanEingabe;
struct TextStil;

// The annotations of a floor: free texts, arrow lines and dimensions with their previews.
void zeichneTextAnnotationen(QPainter &maler, const PlanEingabe &e);
void zeichnePfeilLinien(QPainter &maler, const PlanEingabe &e);
void zeichneBemassungen(QPainter &maler, const PlanEingabe &e);

// The label of a simple dimension line: two decimals with a point, "1.50 m".
[[nodiscard]] QString masslinienText(double laengeEinheiten);
// One dimension line from p1 to p2 at the signed distance `versatz` (drawing units) along the
// normal (−d.y, d.x) of its direction, with extension lines, end marks and its length.
void zeichneMasslinie(QPainter &maler,
                      const Ansicht &ansicht,
                      const QPointF &p1,
                      const QPointF &p2,
                      const TextStil &stil,
                      double versatz);
} // namespace plan
