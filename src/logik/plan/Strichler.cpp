#include "logik/plan/Strichler.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace plan {

QList<QLineF> striche(const QPointF &von, const QPointF &bis)
{
    QList<QLineF> ergebnis;
    const QLineF linie(von, bis);
    const double d = linie.length();
    if (!(d >= 1))
        return ergebnis;
    const QPointF richtung = (bis - von) / d;
    for (double s = 0; s < d; s += strichLaenge + strichLuecke)
        ergebnis.append(QLineF(von + richtung * s, von + richtung * std::min(s + strichLaenge, d)));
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
