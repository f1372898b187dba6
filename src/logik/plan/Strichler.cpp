#include "logik/plan/Strichler.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace plan {

QList<QLineF> striche(const QPointF &von, const QPointF &bis)
{
    if (!(QLineF(von, bis).length() >= 1))
        return {};
    return striche(von, bis, strichLaenge, strichLuecke);
}

QList<QLineF> striche(const QPointF &von, const QPointF &bis, double strich, double luecke)
{
    QList<QLineF> ergebnis;
    const double d = QLineF(von, bis).length();
    if (!(d > 1e-6) || !(strich > 0) || !(luecke > 0) || !std::isfinite(d))
        return ergebnis;
    const QPointF richtung = (bis - von) / d;
    for (double s = 0; s < d; s += strich + luecke)
        ergebnis.append(QLineF(von + richtung * s, von + richtung * std::min(s + strich, d)));
    return ergebnis;
}

void zeichneGestrichelt(QPainter &maler, const QPointF &von, const QPointF &bis, const QPen &stift)
{
    const QList<QLineF> teile = striche(von, bis);
    if (teile.isEmpty())
        return;
    maler.setPen(stift);
    maler.drawLines(teile);
}

void zeichneGestricheltesPolygon(QPainter &maler, const QList<QPointF> &punkte, const QPen &stift)
{
    const qsizetype n = punkte.size();
    for (qsizetype i = 0; i < n; ++i)
        zeichneGestrichelt(maler, punkte[i], punkte[(i + 1) % n], stift);
}

} // namespace plan
