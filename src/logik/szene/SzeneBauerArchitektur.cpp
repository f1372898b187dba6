/*
 * Reduces stairs, lifts, railings, columns, chimneys and shafts to boxes and upright prisms.
 * baueArchitektur goes through the element lists one kind at a time and feeds them to a single
 * SzenenPuffer set up on the caller's surface list, through the local helpers, which drop solids
 * without height. Each solid carries its element's id, and its colour is looked up by that id with
 * a fallback per kind. Heights count in metres from the shared base zB, and angles stay in degrees
 * until box converts them.
 */
#include "logik/szene/SzeneBauerArchitektur.h"

#include "kern/Winkel.h"
#include "logik/szene/SzenenPuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using geo3d::Vec2;
using geo3d::Vec3;

namespace {

// Takes bottom and top instead of a centre height, so callers can stack solids by their edges.
// Mind the parameter order: sx and sy enclose the centre cx, cy, and the tilt about X comes before
// Y here but after it in the quader call.
void box(SzenenPuffer &puffer,
         quint32 farbe,
         const QString &id,
         double sx,
         double cx,
         double cy,
         double sy,
         double winkelGrad,
         double zB,
         double zT,
         double rotXGrad = 0,
         double rotYGrad = 0)
{
    // Written as a negation so that a NaN height is rejected along with zero and negative ones.
    if (!(zT > zB))
        return;
    puffer.quader({cx, cy, (zB + zT) / 2},
                  {sx, sy, zT - zB},
                  winkelGrad * winkel::rad,
                  rotYGrad * winkel::rad,
                  rotXGrad * winkel::rad,
                  farbe,
                  Flaechentyp::moebel,
                  id);
}

// Lays a box along a to b: its length is the distance, its centre the midpoint. From (0, 0) to (0,
// 2) this gives length 2, centre (0, 1) and 90 degrees.
void balken(SzenenPuffer &puffer,
            const QString &id,
            QPointF a,
            QPointF b,
            quint32 farbe,
            double zB,
            double zT,
            double dicke)
{
    const QPointF d = b - a;
    const double l = std::hypot(d.x(), d.y());
    if (l < 0.000001)
        return;
    const QPointF m = (a + b) / 2;
    box(puffer, farbe, id, l, m.x(), m.y(), dicke, std::atan2(d.y(), d.x()) * winkel::grad, zB, zT);
}

void prisma(SzenenPuffer &puffer,
            quint32 farbe,
            const QString &id,
            const QList<Vec2> &ring,
            double zB,
            double zT)
{
    if (ring.size() < 3 || !(zT > zB))
        return;
    puffer.prisma(ring, zB, zT, farbe, Flaechentyp::moebel, id);
}

} // namespace

// Subtracts segment lengths until the remainder fits into one. On (0,0), (3,0), (3,4) a distance
// of 5 leaves 2 for the second segment, so t = 0.5 and the result is (3,2) at 90 degrees.
std::pair<QPointF, double> SzeneBauerArchitektur::punktAufPolylinie(const QList<QPointF> &linie,
                                                                    double abstand)
{
    double rest = abstand;
    for (qsizetype i = 0; i + 1 < linie.size(); ++i) {
        const QPointF a = linie.at(i);
        const QPointF b = linie.at(i + 1);
        const QPointF d = b - a;
        const double l = std::hypot(d.x(), d.y());
        // The last segment accepts whatever remains; the clamp then turns a distance past the end
        // into the end point.
        if (l >= rest || i + 2 == linie.size()) {
            // A segment of nearly no length counts as fully walked, which avoids dividing by zero.
            const double t = std::clamp(l < 1e-9 ? 1.0 : rest / l, 0.0, 1.0);
            return {a + d * t, std::atan2(d.y(), d.x()) * winkel::grad};
        }
        rest -= l;
    }
    // Only reached with fewer than two points, as the loop returns on the last segment otherwise.
    // A single point comes back with angle 0.
    if (linie.isEmpty())
        return {{}, 0};
    const QPointF letzter = linie.last();
    const QPointF vorletzter = linie.size() >= 2 ? linie.at(linie.size() - 2) : letzter;
    return {letzter,
            std::atan2(letzter.y() - vorletzter.y(), letzter.x() - vorletzter.x()) * winkel::grad};
}

void SzeneBauerArchitektur::baueArchitektur(QList<Flaeche3D> &flaechen,
                                            const Elemente &e,
                                            const QHash<QString, quint32> &farben,
                                            double hoeheM,
                                            double zOffsetM)
{
    // Stands in for elements without a height of their own.
    const double hoehe = hoeheM > 0 ? hoeheM : 2.5;
    const double zB = zOffsetM;
    SzenenPuffer puffer(flaechen);

    for (const auto &t : e.treppen) {
        const quint32 farbe = farben.value(t.id, 0xFFBFA98C);
        QList<QPointF> linie {t.antrittM};
        linie += t.zwischenpunkteM;
        linie.append(t.austrittM);
        double gesamt = 0;
        for (qsizetype i = 0; i + 1 < linie.size(); ++i)
            gesamt += std::hypot(linie.at(i + 1).x() - linie.at(i).x(),
                                 linie.at(i + 1).y() - linie.at(i).y());
        // With all points coinciding there is no run to divide into treads.
        if (gesamt < 0.000001)
            continue;
        // a typed-in riser count of millions must not build millions of blocks
        const int n = std::clamp(t.anzahlSteigungen, 1, maxTeile);
        const double auftritt = t.auftrittM > 0 ? t.auftrittM : gesamt / n;
        const double steigung = t.steigungM > 0 ? t.steigungM : 0.175;
        for (int j = 0; j < n; ++j) {
            const double d = (j + 0.5) * auftritt;
            // Given treads may overrun the line: 15 treads of 0.28 m on 3 m stop after 11 blocks,
            // since the twelfth would be centred at 3.22 m.
            if (d > gesamt)
                break;
            const auto [p, winkel] = punktAufPolylinie(linie, d);
            // Every block reaches down to the base, so with a 0.175 m riser the third one is 0.525
            // m high.
            box(puffer,
                farbe,
                t.id,
                auftritt,
                p.x(),
                p.y(),
                t.laufbreiteM,
                winkel,
                zB,
                zB + (j + 1) * steigung);
        }
    }

    for (const auto &a : e.aufzuege)
        prisma(puffer,
               farben.value(a.id, 0xFF9AA3AD),
               a.id,
               szene::planMeter(a.schachtPolygon),
               zB,
               zB + a.hoeheM.value_or(hoehe));

    for (const auto &g : e.gelaender) {
        if (g.punkteM.size() < 2)
            continue;
        const quint32 farbe = farben.value(g.id, 0xFFB8BEC4);
        const double h = g.hoeheM > 0 ? g.hoeheM : 0.9;
        const qsizetype segmente = g.punkteM.size() - 1;
        if (g.typ == GelaenderTyp::bruestung) {
            for (qsizetype i = 0; i < segmente; ++i)
                balken(puffer, g.id, g.punkteM.at(i), g.punkteM.at(i + 1), farbe, zB, zB + h, 0.1);
            continue;
        }
        // The handrail fills the top 0.06 m of the height, and the posts end at its underside: at
        // 0.9 m they meet at 0.84 m.
        for (qsizetype i = 0; i < segmente; ++i)
            balken(puffer,
                   g.id,
                   g.punkteM.at(i),
                   g.punkteM.at(i + 1),
                   farbe,
                   zB + h - 0.06,
                   zB + h,
                   0.06);
        for (qsizetype i = 0; i < segmente; ++i) {
            const QPointF a = g.punkteM.at(i);
            const QPointF d = g.punkteM.at(i + 1) - a;
            const double l = std::hypot(d.x(), d.y());
            if (l < 0.000001)
                continue;
            // About one post per metre: 2.6 m gives 3 posts some 0.87 m apart. Clamping before the
            // cast keeps a huge length from overflowing int.
            const int k = int(std::clamp(std::round(l / 1.0), 1.0, double(maxTeile)));
            // Leaves out the segment's end, because the next segment starts with a post there; the
            // one after the loop closes the railing.
            for (int j = 0; j < k; ++j) {
                const QPointF p = a + d * (double(j) / k);
                box(puffer, farbe, g.id, 0.05, p.x(), p.y(), 0.05, 0, zB, zB + h - 0.06);
            }
        }
        const QPointF ende = g.punkteM.last();
        box(puffer, farbe, g.id, 0.05, ende.x(), ende.y(), 0.05, 0, zB, zB + h - 0.06);
    }

    for (const auto &s : e.stuetzen) {
        const quint32 farbe = farben.value(s.id, 0xFFA8A8A8);
        const double h = s.hoeheM.value_or(hoehe);
        if (s.querschnitt == StuetzenQuerschnitt::rund
            || s.querschnitt == StuetzenQuerschnitt::rohr) {
            const double r = s.abmessungXM / 2;
            if (!(r > 0))
                continue;
            QList<Vec2> ring;
            // Approximates the circle by 16 corners lying on it, 22.5 degrees apart.
            for (int i = 0; i < 16; ++i) {
                const double w = 2 * std::numbers::pi * i / 16;
                ring.append({s.positionM.x() + r * std::cos(w), s.positionM.y() + r * std::sin(w)});
            }
            prisma(puffer, farbe, s.id, ring, zB, zB + h);
            continue;
        }
        box(puffer,
            farbe,
            s.id,
            s.abmessungXM,
            s.positionM.x(),
            s.positionM.y(),
            s.abmessungYM,
            s.winkelGrad,
            zB,
            zB + h,
            s.rotationXGrad,
            s.rotationYGrad);
    }

    // The part above the ridge is added to the chimney's own or the fallback height: 2.5 m plus
    // 0.8 m ends 3.3 m above the base.
    for (const auto &s : e.schornsteine)
        box(puffer,
            farben.value(s.id, 0xFF9C6B52),
            s.id,
            s.aussenBreiteM,
            s.positionM.x(),
            s.positionM.y(),
            s.aussenTiefeM,
            s.rotationZGrad,
            zB,
            zB + s.hoeheM.value_or(hoehe) + s.hoeheUeberFirstM,
            s.rotationXGrad,
            s.rotationYGrad);

    for (const auto &s : e.schaechte)
        prisma(puffer,
               farben.value(s.id, 0xFF8E97A0),
               s.id,
               szene::planMeter(s.polygon),
               zB,
               zB + s.hoeheM.value_or(hoehe));
}
