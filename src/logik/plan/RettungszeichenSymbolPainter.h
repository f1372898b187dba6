#pragma once

#include <QPointF>

class QPainter;
struct LeuchtenInstanz;

namespace plan {

struct Ansicht;

// The plan symbol of an exit-sign luminaire: a thin sign bar standing off its wall, and when
// selected the dashed circle of its recognition distance with that distance as label.
class RettungszeichenSymbolPainter
{
public:
    static void zeichneInstanz(QPainter &maler,
                               const Ansicht &ansicht,
                               const LeuchtenInstanz &zeichen,
                               bool ausgewaehlt);
    // Where the bar's centre lies, drawing units: off the placement point along the sign's local
    // y axis, in front of the wall for surface signs and behind it for recessed ones.
    [[nodiscard]] static QPointF mitte(const LeuchtenInstanz &zeichen);
    // The bar's length in drawing units.
    [[nodiscard]] static double balkenLaenge(const LeuchtenInstanz &zeichen);
};

} // namespace plan
