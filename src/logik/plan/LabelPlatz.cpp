#include "logik/plan/LabelPlatz.h"

#include <cmath>

namespace plan {

std::optional<QPointF> freieLabelStelle(
    QPointF mitte, QSizeF groesse, const QList<QRectF> &belegt, const QRectF &rahmen, double zeile)
{
    if (!(zeile > 0))
        return std::nullopt;
    const auto rechteck = [&](QPointF c) {
        return QRectF(c.x() - groesse.width() / 2,
                      c.y() - groesse.height() / 2,
                      groesse.width(),
                      groesse.height());
    };
    const auto frei = [&](const QRectF &r) {
        for (const QRectF &b : belegt)
            if (r.intersects(b))
                return false;
        return true;
    };
    // as many lines as the frame holds, so a tall site still finds its free band
    const int schritte = int(std::ceil(rahmen.height() / zeile));
    for (int i = 0; i <= schritte; ++i)
        for (const int richtung : {1, -1}) {
            if (i == 0 && richtung < 0)
                continue;
            const QPointF c = mitte + QPointF(0, richtung * i * zeile);
            const QRectF r = rechteck(c);
            if (rahmen.contains(r) && frei(r))
                return c;
        }
    return std::nullopt;
}

} // namespace plan
