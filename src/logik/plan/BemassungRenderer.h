#pragma once

#include <QLineF>
#include <QPointF>
#include <QRgb>
#include <QString>

#include <functional>
#include <optional>

class QPainter;
struct BemassungInstanz;

namespace plan {

// A stored dimension: extension lines, one dimension line, a tick at every point, the length of
// every segment and the label. It draws through a point mapping, so the canvas (drawing units)
// and the plan sheets (sheet coordinates) share it; ticks and line width are canvas units.
class BemassungRenderer
{
public:
    using Abbildung = std::function<QPointF(const QPointF &punktM)>;

    // In drawing units: metres times 50.
    static void zeichne(const BemassungInstanz &b, QPainter &maler, QRgb hintergrund, QRgb linie);
    // `skalierung` is canvas units per metre.
    static void zeichneTransformiert(const BemassungInstanz &b,
                                     QPainter &maler,
                                     QRgb hintergrund,
                                     QRgb linie,
                                     const Abbildung &abbildung,
                                     double skalierung);
    // From 1 m two decimals with a comma ("1,00"), below whole centimetres ("85").
    [[nodiscard]] static QString formatMeter(double laengeM);
};

// The dimension line of a plan dimension where the plan draws it, in drawing units: a plain
// two-point dimension on the right of its points, a chain or labelled one on its chosen side;
// none when its ends lie less than a drawing unit apart. Picking and the selection's highlight
// both follow it.
[[nodiscard]] std::optional<QLineF> masslinieImPlan(const BemassungInstanz &b);

} // namespace plan
