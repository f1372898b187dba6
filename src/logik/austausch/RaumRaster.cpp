#include "logik/austausch/RaumRaster.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace austausch {

namespace {

constexpr double zellePx = 250.0;
// a room spanning more cells is asked always rather than filling countless cells
constexpr qint64 meisteZellen = 4096;
// sin 8°: the two faces of one wall run this close to parallel
constexpr double parallelSinus = 0.14;

qint64 zelle(double v)
{
    if (!std::isfinite(v))
        return 0;
    return qint64(std::floor(std::clamp(v / zellePx, -1.0e9, 1.0e9)));
}

quint64 schluessel(qint64 x, qint64 y)
{
    return (quint64(quint32(qint32(x))) << 32) | quint32(qint32(y));
}

} // namespace

RaumRaster::RaumRaster(const QList<RaumModel> &raeume, double reichweitePx)
{
    for (qsizetype i = 0; i < raeume.size(); ++i) {
        const auto &poly = raeume[i].polygon;
        if (poly.size() < 3)
            continue;
        double x0 = poly[0].x(), x1 = x0, y0 = poly[0].y(), y1 = y0;
        for (const QPointF &p : poly) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
        const qint64 cx0 = zelle(x0 - reichweitePx), cx1 = zelle(x1 + reichweitePx);
        const qint64 cy0 = zelle(y0 - reichweitePx), cy1 = zelle(y1 + reichweitePx);
        if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > meisteZellen) {
            m_ueberall.append(i);
            continue;
        }
        for (qint64 cx = cx0; cx <= cx1; ++cx)
            for (qint64 cy = cy0; cy <= cy1; ++cy)
                m_zellen[schluessel(cx, cy)].append(i);
    }
}

QList<qsizetype> RaumRaster::nahe(QPointF p) const
{
    QList<qsizetype> r = m_zellen.value(schluessel(zelle(p.x()), zelle(p.y())));
    if (!m_ueberall.isEmpty()) {
        r += m_ueberall;
        std::sort(r.begin(), r.end());
    }
    return r;
}

std::optional<RaumKante> naechsteKante(const QList<RaumModel> &raeume,
                                       const RaumRaster &raster,
                                       QPointF p,
                                       double reichweitePx,
                                       double pxProM)
{
    std::optional<RaumKante> best;
    double bestD = 0;
    for (const qsizetype ri : raster.nahe(p)) {
        const auto &poly = raeume[ri].polygon;
        if (poly.size() < 3)
            continue;
        for (qsizetype i = 0; i < poly.size(); ++i) {
            const QPointF a = poly[i];
            const QPointF b = poly[(i + 1) % poly.size()];
            const QPointF d = b - a;
            const double ll = d.x() * d.x() + d.y() * d.y();
            if (ll < 1e-6)
                continue;
            const double t =
                std::clamp(((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / ll, 0.0, 1.0);
            const double abstand = QLineF(p, a + d * t).length();
            if (!best || abstand < bestD) {
                best = RaumKante {ri, int(i), t * std::sqrt(ll) / pxProM};
                bestD = abstand;
            }
        }
    }
    if (!best || bestD > reichweitePx)
        return std::nullopt;
    return best;
}

std::optional<RaumKante> gegenueberKante(const QList<RaumModel> &raeume,
                                         const RaumRaster &raster,
                                         QPointF p,
                                         const RaumKante &gefunden,
                                         double reichweitePx,
                                         double pxProM)
{
    const auto &eigen = raeume[gefunden.raum].polygon;
    const QPointF ea = eigen[gefunden.index];
    const QPointF eb = eigen[(gefunden.index + 1) % eigen.size()];
    const QPointF eu = (eb - ea) / std::max(QLineF(ea, eb).length(), 1e-9);
    std::optional<RaumKante> best;
    double bestD = 0;
    for (const qsizetype ri : raster.nahe(p)) {
        const auto &poly = raeume[ri].polygon;
        if (ri == gefunden.raum || poly.size() < 3)
            continue;
        for (qsizetype i = 0; i < poly.size(); ++i) {
            const QPointF a = poly[i];
            const QPointF d = poly[(i + 1) % poly.size()] - a;
            const double l = std::sqrt(d.x() * d.x() + d.y() * d.y());
            if (l < 1e-3 || std::abs(eu.x() * d.y() - eu.y() * d.x()) / l > parallelSinus)
                continue;
            const double t = ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / (l * l);
            if (t < 0 || t > 1)
                continue;
            const double abstand = QLineF(p, a + d * t).length();
            if (abstand <= reichweitePx && (!best || abstand < bestD)) {
                best = RaumKante {ri, int(i), t * l / pxProM};
                bestD = abstand;
            }
        }
    }
    return best;
}

} // namespace austausch
