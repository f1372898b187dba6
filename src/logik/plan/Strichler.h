#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>

class QPainter;
class QPen;

namespace plan {

// Dash and gap of every dashed line of the plan, in drawing units, so they scale with the plan.
inline constexpr double strichLaenge = 6;
inline constexpr double strichLuecke = 4;

// The dashes of one straight piece, starting with a dash at `von` and cut at `bis`; none for
// pieces under one drawing unit. Every side of a polygon restarts with a dash.
[[nodiscard]] QList<QLineF> striche(const QPointF &von, const QPointF &bis);
// The same with any dash and gap (both positive) for every piece longer than 10⁻⁶ units; the
// callers with lengths in screen pixels pass them already divided by the scale.
[[nodiscard]] QList<QLineF>
striche(const QPointF &von, const QPointF &bis, double strich, double luecke);
void zeichneGestrichelt(QPainter &maler, const QPointF &von, const QPointF &bis, const QPen &stift);
void zeichneGestricheltesPolygon(QPainter &maler, const QList<QPointF> &punkte, const QPen &stift);

} // namespace plan
