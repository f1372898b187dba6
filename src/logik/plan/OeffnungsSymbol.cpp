#include "logik/plan/OeffnungsSymbol.h"

#include "logik/plan/Ansicht.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oeffnungssymbol {

namespace {

// Interior walls are drawn this thick, centred on the room edge.
constexpr double halbeWandEinheiten = 3.5;
constexpr double doppelFluegelAbM = 1.2;

} // namespace

bool polygonIstCw(const QList<QPointF> &punkte)
{
    const qsizetype n = punkte.size();
    if (n < 3)
        return true;
    double summe = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF &p = punkte[i];
        const QPointF &q = punkte[(i + 1) % n];
        summe += p.x() * q.y() - q.x() * p.y();
    }
    return summe > 0;
}

std::optional<Kante> kante(const QPointF &a, const QPointF &b, bool cw)
{
    const double l = QLineF(a, b).length();
    if (!(l >= 1))
        return std::nullopt;
    const QPointF u = (b - a) / l;
    const QPointF n = cw ? QPointF(-u.y(), u.x()) : QPointF(u.y(), -u.x());
    return Kante {a, b, l, u, n, cw};
}

Laibung laibung(const Kante &k, const WandOeffnung &o, std::optional<double> aussenwandVersatz)
{
    const double c = o.positionEntlangM * plan::einheitenProMeter;
    const double w = o.breiteM * plan::einheitenProMeter;
    const QPointF p1 = k.a + (c - w / 2) * k.u;
    const QPointF p2 = k.a + (c + w / 2) * k.u;
    if (aussenwandVersatz) {
        const double e = *aussenwandVersatz;
        return {p1 + e * k.n, p2 + e * k.n, p1, p2};
    }
    return {p1 - halbeWandEinheiten * k.n,
            p2 - halbeWandEinheiten * k.n,
            p1 + halbeWandEinheiten * k.n,
            p2 + halbeWandEinheiten * k.n};
}

QList<Fluegel> tuerFluegel(const Kante &k, const WandOeffnung &o, const Laibung &l)
{
    const double w = o.breiteM * plan::einheitenProMeter;
    const double s = (k.cw ? 1 : -1) * std::numbers::pi / 2;
    const auto winkel = [](const QPointF &v) { return std::atan2(v.y(), v.x()); };
    if (std::isnan(o.breiteM) || o.breiteM >= doppelFluegelAbM) {
        const double h = w / 2;
        return {Fluegel {l.r1, QLineF(l.r1, l.r1 + h * k.n), h, winkel(k.u), s},
                Fluegel {l.r2, QLineF(l.r2, l.r2 + h * k.n), h, winkel(-k.u), -s}};
    }
    const bool rechts = o.anschlagSeite.value_or(AnschlagSeite::links) == AnschlagSeite::rechts;
    const QPointF h = rechts ? l.r2 : l.r1;
    const QPointF ur = rechts ? -k.u : k.u;
    return {Fluegel {h, QLineF(h, h + w * k.n), w, winkel(ur), rechts ? -s : s}};
}

QList<QLineF> kanteMitLuecken(const Kante &k, const QList<WandOeffnung> &oeffnungen)
{
    QList<std::pair<double, double>> luecken;
    for (const WandOeffnung &o : oeffnungen) {
        const double c = o.positionEntlangM * plan::einheitenProMeter;
        const double w = o.breiteM * plan::einheitenProMeter;
        luecken.append(
            {std::clamp(c - w / 2, 0.0, k.laenge), std::clamp(c + w / 2, 0.0, k.laenge)});
    }
    std::stable_sort(luecken.begin(), luecken.end(), [](const auto &x, const auto &y) {
        return x.first < y.first;
    });
    QList<QLineF> stuecke;
    double cursor = 0;
    for (const auto &[start, ende] : luecken) {
        if (cursor < start)
            stuecke.append(QLineF(k.a + cursor * k.u, k.a + start * k.u));
        cursor = ende;
    }
    if (cursor < k.laenge)
        stuecke.append(QLineF(k.a + cursor * k.u, k.b));
    return stuecke;
}

} // namespace oeffnungssymbol
