#include "logik/kabel/WandPfad.h"

#include <algorithm>
#include <cmath>

namespace kabel {

namespace {

QList<QPointF> sammleEcken(const QList<QPointF> &p, int a, int b, bool vorwaerts)
{
    const int n = static_cast<int>(p.size());
    QList<QPointF> ecken;
    if (vorwaerts) {
        for (int k = (a + 1) % n;; k = (k + 1) % n) {
            ecken.append(p[k]);
            if (k == b)
                break;
        }
    } else {
        for (int k = a; k != b; k = (k - 1 + n) % n)
            ecken.append(p[k]);
    }
    return ecken;
}

double kantenLaenge(const QList<QPointF> &p, int k)
{
    return abstand(p[k], p[(k + 1) % p.size()]);
}

} // namespace

double abstand(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QPointF projektiereAufSegment(QPointF punkt, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double l2 = QPointF::dotProduct(d, d);
    if (l2 < 1e-10)
        return a;
    const double t = std::clamp(QPointF::dotProduct(punkt - a, d) / l2, 0.0, 1.0);
    return a + d * t;
}

QPointF projektiereAufPolygon(QPointF punkt, const QList<QPointF> &polygon)
{
    const int k = findeKante(punkt, polygon);
    if (k < 0)
        return punkt;
    return projektiereAufSegment(punkt, polygon[k], polygon[(k + 1) % polygon.size()]);
}

int findeKante(QPointF punkt, const QList<QPointF> &polygon)
{
    const int n = static_cast<int>(polygon.size());
    int beste = n > 0 ? 0 : -1;
    double besterAbstand = INFINITY;
    for (int i = 0; i < n; ++i) {
        const double d =
            abstand(punkt, projektiereAufSegment(punkt, polygon[i], polygon[(i + 1) % n]));
        if (d < besterAbstand) {
            besterAbstand = d;
            beste = i;
        }
    }
    return beste;
}

QPointF schwerpunkt(const QList<QPointF> &punkte)
{
    if (punkte.isEmpty())
        return {};
    QPointF summe;
    for (const auto &p : punkte)
        summe += p;
    return summe / static_cast<double>(punkte.size());
}

double wandparameter(QPointF start, int startKante, QPointF punkt, const QList<QPointF> &p)
{
    const int n = static_cast<int>(p.size());
    if (n < 2 || startKante < 0)
        return abstand(start, punkt);
    const int k0 = startKante % n;
    const int kz = findeKante(punkt, p);
    const auto anteil = [&p, n](int k, QPointF q) {
        const double l = kantenLaenge(p, k);
        if (l < 1e-10)
            return 0.0;
        return abstand(projektiereAufSegment(q, p[k], p[(k + 1) % n]), p[k]) / l;
    };
    if (kz == k0 && anteil(kz, punkt) >= anteil(k0, start) - 1e-6)
        return abstand(punkt, start);
    double summe = abstand(p[(k0 + 1) % n], start);
    for (int k = (k0 + 1) % n; k != kz; k = (k + 1) % n)
        summe += kantenLaenge(p, k);
    return summe + abstand(punkt, p[kz]);
}

QList<QPointF> kuerzesterWandpfad(QPointF von, QPointF bis, const QList<QPointF> &polygon)
{
    if (polygon.size() < 3)
        return {};
    const int a = findeKante(von, polygon);
    const int b = findeKante(bis, polygon);
    if (a == b)
        return {};
    auto vor = sammleEcken(polygon, a, b, true);
    auto rueck = sammleEcken(polygon, a, b, false);
    return pfadLaenge(von, vor, bis) <= pfadLaenge(von, rueck, bis) ? vor : rueck;
}

double pfadLaenge(QPointF von, const QList<QPointF> &ecken, QPointF bis)
{
    double summe = 0;
    QPointF bisher = von;
    for (const auto &e : ecken) {
        summe += abstand(bisher, e);
        bisher = e;
    }
    return summe + abstand(bisher, bis);
}

QList<QPointF> inMeter(const QList<QPointF> &polygonPx)
{
    QList<QPointF> m;
    m.reserve(polygonPx.size());
    for (const auto &p : polygonPx)
        m.append(p / 50.0);
    return m;
}

} // namespace kabel
