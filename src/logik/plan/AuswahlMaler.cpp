/*
 * Draws the handles that lie over a selected element: outline and route grips, the selection
 * rectangle, the rotate knob and the scale squares. The painting functions take coordinates in
 * drawing units and sizes in pixels, which `a.px` converts for the current view.
 * `leuchtenDrehgriff` paints nothing: it takes metres and returns a point in drawing units. No
 * function here saves or restores the painter, so pen and brush stay as the last step left them
 * and a caller must set its own before it goes on drawing.
 */
#include "logik/plan/AuswahlMaler.h"

#include "kern/Zahl.h"
#include "logik/plan/MalHilfen.h"
#include "logik/plan/PlanEingabe.h"
#include "logik/plan/PlanText.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace plan {

namespace {

constexpr QRgb auswahlWeiss = 0xFFFFFFFF;
constexpr QRgb auswahlAkzent = 0xFF00ACC1;
constexpr QRgb auswahlFluchtweg = 0xFF2ECC71;
constexpr double auswahlGriffPx = 6;
// The grip being dragged grows by this factor.
constexpr double auswahlZugFaktor = 1.6;

// The white disc goes down first without a pen, then the coloured ring on the same radius, so the
// ring's stroke lies over the disc's edge and is not covered by it.
void auswahlGriff(QPainter &m, const Ansicht &a, const QPointF &p, double rPx, QRgb farbe)
{
    const double r = a.px(rPx);
    m.setPen(Qt::NoPen);
    m.setBrush(QColor::fromRgba(auswahlWeiss));
    m.drawEllipse(p, r, r);
    m.setPen(pxStift(a, farbe, 1, 1.5));
    m.setBrush(Qt::NoBrush);
    m.drawEllipse(p, r, r);
}

QString auswahlMassText(double meter)
{
    return zahl::mitEinheit(meter, 3, u"m"_s);
}

} // namespace

void zeichneUmrissHandles(QPainter &m,
                          const Ansicht &a,
                          const QList<Umriss> &umrisse,
                          const QString &id,
                          std::optional<int> dragIndex,
                          QRgb farbe,
                          bool mitMitten)
{
    const Umriss *u = nullptr;
    for (const Umriss &k : umrisse)
        if (k.id == id) {
            u = &k;
            break;
        }
    if (!u || u->punkte.size() < 3)
        return;
    // The outline's points do not repeat the first one at the end; closing the subpath adds the
    // edge from the last vertex back to the first.
    QPainterPath halo;
    halo.addPolygon(QPolygonF(u->punkte));
    halo.closeSubpath();
    m.setPen(pxStift(a, auswahlWeiss, 0.6, 2));
    m.setBrush(Qt::NoBrush);
    m.drawPath(halo);
    const qsizetype n = u->punkte.size();
    // An empty `dragIndex` equals no index, so without a drag every grip keeps 6 px; a dragged one
    // gets 6 * 1.6 = 9.6 px.
    for (qsizetype i = 0; i < n; ++i)
        auswahlGriff(m,
                     a,
                     u->punkte[i],
                     dragIndex == i ? auswahlGriffPx * auswahlZugFaktor : auswahlGriffPx,
                     farbe);
    if (!mitMitten)
        return;
    const double r = a.px(4);
    m.setPen(pxStift(a, farbe, 0.7, 1));
    m.setBrush(farbeMit(farbe, 0.25));
    // The modulo closes the ring: in a triangle, i = 2 pairs point 2 with point 0.
    for (qsizetype i = 0; i < n; ++i)
        m.drawEllipse((u->punkte[i] + u->punkte[(i + 1) % n]) / 2, r, r);
}

void zeichneRettungswegHandles(QPainter &m,
                               const Ansicht &a,
                               const QList<Fluchtweg> &wege,
                               const QString &id,
                               std::optional<ElementTeil> dragPunkt)
{
    for (const Fluchtweg &w : wege) {
        if (w.id != id)
            continue;
        for (qsizetype i = 0; i < w.aeste.size(); ++i)
            for (qsizetype j = 0; j < w.aeste[i].size(); ++j) {
                // A point is named by branch and position within it, so both must match; the same
                // position in another branch stays small.
                const bool gezogen = dragPunkt && dragPunkt->ast == i && dragPunkt->punkt == j;
                auswahlGriff(m,
                             a,
                             w.aeste[i][j],
                             gezogen ? auswahlGriffPx * auswahlZugFaktor : auswahlGriffPx,
                             auswahlFluchtweg);
            }
        // The first route with the id ends the search.
        return;
    }
}

void zeichneAuswahlRahmen(QPainter &m, const Ansicht &a, const QRectF &rahmen)
{
    m.setPen(pxStift(a, auswahlAkzent, 0.8, 1.5));
    m.setBrush(farbeMit(auswahlAkzent, 0.15));
    // A rectangle pulled up or to the left has a negative width or height; `normalized` swaps its
    // sides so both are positive.
    m.drawRect(rahmen.normalized());
}

QPointF leuchtenDrehgriff(QPointF positionM, double winkelGrad, double groesseM)
{
    // With a size of 1.2 m and an angle of 0 the knob sits 1.2 / 2 + 0.3 = 0.9 m from the centre
    // along +x; at 90° the same distance lies along +y.
    const double t = winkelGrad * std::numbers::pi / 180;
    return (positionM + QPointF(std::cos(t), std::sin(t)) * (groesseM / 2 + 0.3))
        * einheitenProMeter;
}

void zeichneRotateHandle(
    QPainter &m, const Ansicht &a, const QPointF &mitte, double winkelGrad, double abstand)
{
    const double t = winkelGrad * std::numbers::pi / 180;
    const QPointF k = mitte + abstand * QPointF(std::cos(t), std::sin(t));
    m.setPen(pxStift(a, 0xFFE74C3C, 1, 2));
    m.drawLine(QLineF(mitte, k));
    m.setPen(Qt::NoPen);
    m.setBrush(QColor::fromRgba(auswahlWeiss));
    // The smaller disc drawn next leaves a white rim 2 px wide.
    m.drawEllipse(k, a.px(9), a.px(9));
    m.setBrush(QColor::fromRgba(0xFF00838F));
    m.drawEllipse(k, a.px(7), a.px(7));
}

void zeichneScaleHandles(QPainter &m,
                         const Ansicht &a,
                         const QPointF &mitte,
                         bool mitMassen,
                         double breite,
                         double tiefe,
                         double breiteM,
                         double tiefeM)
{
    // Half a square's side: each square is 12 px wide and centred on its corner.
    const double h = a.px(6);
    m.setPen(pxStift(a, 0xFFECF0F1, 1, 1.2));
    m.setBrush(QColor::fromRgba(auswahlWeiss));
    for (const QPointF ecke : {QPointF(-breite / 2, -tiefe / 2),
                               QPointF(breite / 2, -tiefe / 2),
                               QPointF(-breite / 2, tiefe / 2),
                               QPointF(breite / 2, tiefe / 2)})
        m.drawRect(QRectF(mitte + ecke - QPointF(h, h), QSizeF(2 * h, 2 * h)));
    if (!mitMassen)
        return;
    const TextStil &stil = massTextStil;
    // The width stands above the box's upper edge, the depth further down right of its right edge;
    // the offsets are in pixels, so the gap to the box looks the same at any zoom.
    zeichneText(m,
                a,
                QPointF(mitte.x(), mitte.y() - tiefe / 2 - a.px(14)),
                0,
                auswahlMassText(breiteM),
                stil);
    zeichneText(m,
                a,
                QPointF(mitte.x() + breite / 2 + a.px(16), mitte.y()),
                0,
                auswahlMassText(tiefeM),
                stil);
}

} // namespace plan
