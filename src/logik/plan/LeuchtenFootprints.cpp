#include "logik/plan/LeuchtenFootprints.h"

#include "logik/plan/Ansicht.h"
#include "models/elemente/LeuchtenInstanz.h"

#include <QPaintDevice>
#include <QPaintEngine>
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

double footprintBogen(double grad)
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
        m_stempel.remove(typ.id);
    }
    return it->ergebnis;
}

namespace {

double footprintRadius(const Ansicht &a)
{
    return std::max(a.px(footprintRadiusPx), footprintRadiusEinheiten);
}

// Where the tilt moves the footprint, relative to the luminaire.
QPointF kippVersatz(const LeuchtenInstanz &l, double r)
{
    const double tau = footprintBogen(l.neigungTilt), rho = footprintBogen(l.rotationZ);
    if (!(std::abs(tau) > 0.01))
        return {};
    const double s = std::clamp(std::sin(tau), -1.0, 1.0);
    return {r * s * std::cos(rho), r * s * std::sin(rho)};
}

void maleRinge(QPainter &m, const QPointF &p, double r, double stiftBreite)
{
    m.setPen(QPen(QColor::fromRgba(ringFarbe), stiftBreite));
    m.setBrush(Qt::NoBrush);
    for (const double anteil : {0.25, 0.5, 0.75, 1.0})
        m.drawEllipse(p, r * anteil, r * anteil);
}

void maleUmriss(QPainter &m,
                const QPointF &mitte,
                double r,
                double drehungGrad,
                double stiftBreite,
                const eulumdat::LvkFootprintErgebnis &f)
{
    QPen umriss(QColor::fromRgba(mitAlpha(footprintFarbe, 0.9)), stiftBreite);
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
    t.rotate(drehungGrad);
    t.scale(r, r);
    QPolygonF umrissPunkte;
    umrissPunkte.reserve(f.punkte.size());
    for (const auto &q : f.punkte)
        umrissPunkte.append(t.map(QPointF(q.x, q.y)));
    m.drawPolygon(umrissPunkte);
}

// A small picture of what `male` draws around its centre, `halbPx` logical pixels each way.
template <typename Male> QImage stempelBild(double halbPx, qreal dpr, Male male)
{
    const int seite = static_cast<int>(std::ceil((2 * halbPx + 2) * dpr));
    QImage bild(seite, seite, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    male(p, QPointF(seite / dpr / 2, seite / dpr / 2));
    return bild;
}

// Whole device pixels keep the blit untransformed.
void blitteStempel(
    QPainter &m, const QTransform &welt, const QPointF &p, const QImage &bild, qreal dpr)
{
    const QPointF ecke = welt.map(p) - QPointF(bild.width(), bild.height()) / dpr / 2;
    m.drawImage(QPointF(std::round(ecke.x() * dpr) / dpr, std::round(ecke.y() * dpr) / dpr), bild);
}

} // namespace

void zeichneFootprint(QPainter &m,
                      const Ansicht &a,
                      const LeuchtenInstanz &l,
                      const eulumdat::LvkFootprintErgebnis &f)
{
    const double r = footprintRadius(a);
    const QPointF p = l.position * einheitenProMeter;
    maleRinge(m, p, r, a.px(0.5));
    maleUmriss(m, p + kippVersatz(l, r), r, l.rotationZ + l.eigendrehungGrad, a.px(1.4), f);
}

QRectF
FootprintSpeicher::bereich(const Ansicht &a, const LeuchtenInstanz &l, const LeuchteModel &typ)
{
    const auto &f = footprint(typ);
    if (!f)
        return {};
    const double r = footprintRadius(a);
    double weiteste = 1;
    for (const auto &q : f->punkte)
        weiteste = std::max(weiteste, std::hypot(q.x, q.y));
    const QPointF p = l.position * einheitenProMeter;
    // the pens, the antialiased edge and the rounding of the kept pictures beyond the radius
    const double rand = a.px(4);
    const auto kreis = [rand](const QPointF &mitte, double radius) {
        return QRectF(mitte - QPointF(radius + rand, radius + rand),
                      QSizeF(2 * (radius + rand), 2 * (radius + rand)));
    };
    return kreis(p, r) | kreis(p + kippVersatz(l, r), r * weiteste);
}

void FootprintSpeicher::zeichne(QPainter &m,
                                const Ansicht &a,
                                const LeuchtenInstanz &l,
                                const LeuchteModel &typ)
{
    const auto &f = footprint(typ);
    if (!f)
        return;
    const QPaintEngine *motor = m.paintEngine();
    const QTransform welt = m.worldTransform();
    if (!motor || motor->type() != QPaintEngine::Raster || !m.device()
        || welt.type() > QTransform::TxScale || welt.m11() != welt.m22()
        || std::abs(welt.m11() / a.scale - 1) > 1e-9) {
        zeichneFootprint(m, a, l, *f);
        return;
    }
    const qreal dpr = m.device()->devicePixelRatio();
    const double r = footprintRadius(a);
    // the radius in quarter screen pixels and the turn in whole degrees
    const double rPx = std::round(r * a.scale * 4) / 4;
    const auto viertel = static_cast<quint64>(std::llround(rPx * 4));
    const auto dprStufe = static_cast<quint64>(std::llround(dpr * 100));
    const double drehung = f->rotationssymmetrisch
        ? 0
        : std::remainder(std::round(l.rotationZ + l.eigendrehungGrad), 360.0);
    const auto grad = static_cast<quint64>(static_cast<qint64>(drehung) + 360);
    const quint64 ringSchluessel = (viertel << 16) | dprStufe;
    const quint64 schluessel = (grad << 40) | ringSchluessel;
    auto ring = m_ringe.find(ringSchluessel);
    if (ring == m_ringe.end())
        ring = m_ringe.insert(ringSchluessel,
                              stempelBild(rPx, dpr, [&](QPainter &p, const QPointF &mitte) {
                                  maleRinge(p, mitte, rPx, 0.5);
                              }));
    auto &stempel = m_stempel[typ.id];
    auto umriss = stempel.find(schluessel);
    if (umriss == stempel.end())
        umriss = stempel.insert(schluessel,
                                stempelBild(rPx + 1, dpr, [&](QPainter &p, const QPointF &mitte) {
                                    maleUmriss(p, mitte, rPx, drehung, 1.4, *f);
                                }));
    const QPointF p = l.position * einheitenProMeter;
    m.setWorldTransform(QTransform());
    blitteStempel(m, welt, p, *ring, dpr);
    blitteStempel(m, welt, p + kippVersatz(l, r), *umriss, dpr);
    m.setWorldTransform(welt);
}

void zeichneKippungsPfeil(QPainter &m, const LeuchtenInstanz &l)
{
    if (!(l.neigungTilt > kippMindestGrad))
        return;
    const double laenge =
        std::sin(footprintBogen(l.neigungTilt)) * kippPfeilMeter * einheitenProMeter;
    if (!(laenge >= kippPfeilMindestEinheiten))
        return;
    const double rho = footprintBogen(l.rotationZ);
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
