#include "logik/zeichnen/ZeichenGeometrie.h"

#include <algorithm>
#include <cmath>

namespace zeichnen {

namespace {

constexpr double geometrieEpsilon = 1e-6;
// Segments shorter than this are taken as their start point.
constexpr double kuerzesteStrecke = 0.001;
constexpr double zehntelMeter = 0.1;

double laenge(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

} // namespace

bool punktInPolygon(QPointF p, const QList<QPointF> &polygon)
{
    bool innen = false;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[j];
        if ((a.y() > p.y()) != (b.y() > p.y())
            && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            innen = !innen;
    }
    return innen;
}

SegmentProjektion projiziereAufSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double l = laenge(d);
    if (l < kuerzesteStrecke)
        return {a, 0.0};
    const double t = std::clamp(QPointF::dotProduct(p - a, d) / (l * l), 0.0, 1.0);
    return {a + d * t, t * l / einheitenProMeter};
}

bool punktInOderAmPolygon(QPointF p, const QList<QPointF> &polygon, double rand)
{
    const qsizetype n = polygon.size();
    if (n < 3)
        return false;
    if (punktInPolygon(p, polygon))
        return true;
    for (qsizetype i = 0; i < n; ++i)
        if (laenge(p - projiziereAufSegment(p, polygon[i], polygon[(i + 1) % n]).punkt) <= rand)
            return true;
    return false;
}

std::optional<QList<QPointF>> polygonEinruecken(const QList<QPointF> &punkte, double abstand)
{
    const qsizetype n = punkte.size();
    if (n <= 2)
        return std::nullopt;
    double s = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = punkte[i];
        const QPointF b = punkte[(i + 1) % n];
        s += a.x() * b.y() - b.x() * a.y();
    }
    QList<QPointF> ecken = punkte;
    if (s <= 0)
        std::reverse(ecken.begin(), ecken.end());
    QList<QPointF> neu;
    neu.reserve(n);
    for (qsizetype j = 0; j < n; ++j) {
        const QPointF a = ecken[(j - 1 + n) % n];
        const QPointF c = ecken[j];
        const QPointF b = ecken[(j + 1) % n];
        const double l1 = laenge(c - a);
        const double l2 = laenge(b - c);
        if (l1 < geometrieEpsilon || l2 < geometrieEpsilon)
            return std::nullopt;
        const QPointF u1 = (c - a) / l1;
        const QPointF u2 = (b - c) / l2;
        const QPointF q1(-u1.y(), u1.x());
        const QPointF q2(-u2.y(), u2.x());
        QPointF m = q1 + q2;
        const double lm = laenge(m);
        if (lm < geometrieEpsilon) {
            neu.append(c + q1 * abstand);
            continue;
        }
        m /= lm;
        const double k = QPointF::dotProduct(q1, m);
        if (std::abs(k) < geometrieEpsilon)
            return std::nullopt;
        neu.append(c + m * (abstand / k));
    }
    return neu;
}

double flaecheQm(const QList<QPointF> &punkte)
{
    const qsizetype n = punkte.size();
    if (n < 3)
        return 0;
    double s = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = punkte[i];
        const QPointF b = punkte[(i + 1) % n];
        s += a.x() * b.y() - b.x() * a.y();
    }
    if (s == 0)
        return 0;
    return std::abs(s) / 2 / (einheitenProMeter * einheitenProMeter);
}

double kantenWinkel(const QList<QPointF> &umriss, int kantenIndex)
{
    const qsizetype n = umriss.size();
    if (n < 2)
        return 0;
    const qsizetype i = ((kantenIndex % n) + n) % n;
    const QPointF d = umriss[(i + 1) % n] - umriss[i];
    return std::atan2(d.y(), d.x());
}

double aufZehntelMeter(double meter)
{
    return std::round(meter / zehntelMeter) * zehntelMeter;
}

QPointF aufZehntelMeter(QPointF meter)
{
    return {aufZehntelMeter(meter.x()), aufZehntelMeter(meter.y())};
}

} // namespace zeichnen
