#include "logik/plan/LeuchtenFootprints.h"

#include "logik/plan/Ansicht.h"
#include "models/elemente/LeuchtenInstanz.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plan {

namespace {

constexpr double footprintRadiusPx = 24;
// 0.7 m in the plan
constexpr double footprintRadiusEinheiten = 35;
constexpr QRgb footprintFarbe = 0xFFFFD54F;
constexpr QRgb ringFarbe = 0x1AFFFFFF;
// a full 90° tilt gives an arrow of 0.3 m
constexpr double kippPfeilMeter = 0.3;
constexpr double kippMindestGrad = 0.5;
constexpr double kippPfeilMindestEinheiten = 2;
constexpr double kippSpitzeEinheiten = 6;
constexpr double kippSpitzeWinkelRad = 0.5;
constexpr QRgb kippFarbe = 0xFFF39C12;

double bogen(double grad)
{
    return grad * std::numbers::pi / 180;
}

} // namespace

const std::optional<eulumdat::LvkFootprintErgebnis> &
FootprintSpeicher::footprint(const LeuchteModel &typ)
{
    auto it = m_eintraege.find(typ.id);
    // unchanged types share their tables with the kept copy, so the comparison is cheap
    if (it == m_eintraege.end() || it->cAngles != typ.cAngles || it->gAngles != typ.gAngles
        || it->candelaMatrix != typ.candelaMatrix || it->isym != typ.isym) {
        ++m_berechnungen;
        std::optional<eulumdat::LvkFootprintErgebnis> ergebnis;
        if (!typ.candelaMatrix.isEmpty() && !typ.gAngles.isEmpty() && !typ.cAngles.isEmpty())
            ergebnis = eulumdat::berechneLvkFootprint(typ);
        it = m_eintraege.insert(
            typ.id, {typ.cAngles, typ.gAngles, typ.candelaMatrix, typ.isym, std::move(ergebnis)});
    }
    return it->ergebnis;
}

void zeichneFootprint(QPainter &m,
                      const Ansicht &a,
                      const LeuchtenInstanz &l,
                      const eulumdat::LvkFootprintErgebnis &f)
{
    const double r = std::max(a.px(footprintRadiusPx), footprintRadiusEinheiten);
    const QPointF p = l.position * einheitenProMeter;
    m.setPen(QPen(QColor::fromRgba(ringFarbe), a.px(0.5)));
    m.setBrush(Qt::NoBrush);
    for (const double anteil : {0.25, 0.5, 0.75, 1.0})
        m.drawEllipse(p, r * anteil, r * anteil);
    const double tau = bogen(l.neigungTilt), rho = bogen(l.rotationZ);
    QPointF mitte = p;
    if (std::abs(tau) > 0.01) {
        const double s = std::clamp(std::sin(tau), -1.0, 1.0);
        mitte += QPointF(r * s * std::cos(rho), r * s * std::sin(rho));
    }
    QPen umriss(QColor::fromRgba(mitAlpha(footprintFarbe, 0.9)), a.px(1.4));
    umriss.setCapStyle(Qt::RoundCap);
    umriss.setJoinStyle(Qt::RoundJoin);
    m.setPen(umriss);
    m.setBrush(QColor::fromRgba(mitAlpha(footprintFarbe, 0.12)));
    if (f.rotationssymmetrisch) {
        m.drawEllipse(mitte, r, r);
        return;
    }
    // the points are mapped here rather than under a scaled painter, so the pen keeps its width
    QTransform t;
    t.translate(mitte.x(), mitte.y());
    t.rotate(l.rotationZ + l.eigendrehungGrad);
    t.scale(r, r);
    QPolygonF umrissPunkte;
    umrissPunkte.reserve(f.punkte.size());
    for (const auto &q : f.punkte)
        umrissPunkte.append(t.map(QPointF(q.x, q.y)));
    m.drawPolygon(umrissPunkte);
}

void zeichneKippungsPfeil(QPainter &m, const LeuchtenInstanz &l)
{
    if (!(l.neigungTilt > kippMindestGrad))
        return;
    const double laenge = std::sin(bogen(l.neigungTilt)) * kippPfeilMeter * einheitenProMeter;
    if (!(laenge >= kippPfeilMindestEinheiten))
        return;
    const double rho = bogen(l.rotationZ);
    const QPointF p = l.position * einheitenProMeter;
    const QPointF e = p + laenge * QPointF(std::cos(rho), std::sin(rho));
    QPen stift(QColor::fromRgba(kippFarbe), 1.5);
    stift.setCapStyle(Qt::RoundCap);
    m.setPen(stift);
    const double s = kippSpitzeEinheiten;
    m.drawLine(QLineF(p, e));
    m.drawLine(QLineF(
        e,
        e - s * QPointF(std::cos(rho - kippSpitzeWinkelRad), std::sin(rho - kippSpitzeWinkelRad))));
    m.drawLine(QLineF(
        e,
        e - s * QPointF(std::cos(rho + kippSpitzeWinkelRad), std::sin(rho + kippSpitzeWinkelRad))));
}

} // namespace plan
