// What a room brings into a calculation beside its luminaires' light: where each luminaire
// sits on the room's surfaces, and its furniture as obstacles and reflectors.

#include "kern/Log.h"
#include "logik/beleuchtung/Beleuchtung2021.h"
#include "logik/beleuchtung/BeleuchtungsEngine.h"
#include "logik/beleuchtung/LeuchtenOrientierung.h"
#include "logik/beleuchtung/Lichtstaerke.h"
#include "logik/beleuchtung/Messraster.h"
#include "logik/beleuchtung/RadiosityEngine.h"
#include "logik/beleuchtung/RaytracingEngine.h"
#include "logik/beleuchtung/UgrDynamicEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace beleuchtung {

namespace {

// A luminaire this close to a surface sits on it.
constexpr double flaechenToleranzM = 1e-3;
// Share of the flux towards a surface above which a luminaire on it counts as lighting into it:
// a ceiling downlight's stray upward light stays below.
constexpr double hoechsterAnteilInFlaeche = 0.01;

} // namespace

// The tests run in a fixed order: height, then position in plan, then flux. A placement outside
// the room therefore returns before any flux share is asked for, and the wall normal is only used
// once the luminaire is known to sit on a wall.
LeuchtenLage BeleuchtungsEngine::lageImRaum(const Leuchtenpaar &paar,
                                            const QList<QPointF> &umrissM,
                                            double hoeheM)
{
    const LeuchtenInstanz &l = paar.instanz;
    const double z = l.montagehoeheM;
    // NaN compares false with both limits, so without the isfinite test it would pass as a valid
    // height. In a 3 m room, heights from -0.001 to 3.001 go on.
    if (!std::isfinite(z) || z > hoeheM + flaechenToleranzM || z < -flaechenToleranzM)
        return LeuchtenLage::ausserhalb;
    const QPointF p(l.posX, l.posY);
    // the nearest wall edge and its outward normal
    double naechster = std::numeric_limits<double>::infinity();
    Vec3 wandNormale;
    // Twice the signed area of the outline (shoelace sum). Only its sign is used: positive means
    // counter-clockwise. The sum must be complete before the next loop, which needs the sign to
    // turn each normal outwards.
    double flaeche2 = 0;
    for (qsizetype i = 0; i < umrissM.size(); ++i) {
        const QPointF &a = umrissM.at(i);
        // The modulo closes the outline by joining the last point to the first.
        const QPointF &b = umrissM.at((i + 1) % umrissM.size());
        flaeche2 += a.x() * b.y() - b.x() * a.y();
    }
    for (qsizetype i = 0; i < umrissM.size(); ++i) {
        const QPointF &a = umrissM.at(i);
        const QPointF &b = umrissM.at((i + 1) % umrissM.size());
        const double d = abstandPunktSegment(p, a, b);
        const double laenge = std::hypot(b.x() - a.x(), b.y() - a.y());
        // An edge between two identical points has no direction; the length test skips it, which
        // also keeps the division below from dividing by zero.
        if (d < naechster && laenge > 0) {
            naechster = d;
            // counter-clockwise outlines have the room on the left of each edge
            const double s = flaeche2 > 0 ? 1.0 : -1.0;
            // The edge direction turned by a quarter and scaled to length 1. For the
            // counter-clockwise edge (0,0) to (4,0) this gives (0,-1,0), pointing away from the
            // room above it; on a clockwise outline s flips the sign.
            wandNormale = {s * (b.y() - a.y()) / laenge, -s * (b.x() - a.x()) / laenge, 0};
        }
    }
    const bool aufWand = naechster <= flaechenToleranzM;
    // The wall test comes first so that a luminaire on the outline, or up to a millimetre beyond
    // it, still counts as belonging to the room whatever the polygon test says about its point.
    if (!aufWand && !punktInPolygon(p, umrissM))
        return LeuchtenLage::ausserhalb;
    const auto strahltNach = [&](const Vec3 &n) {
        return flussAnteilRichtung(paar, n) > hoechsterAnteilInFlaeche;
    };
    // Each surface is asked for its flux share only if the luminaire touches it. One that touches
    // several, such as a wall luminaire at ceiling height, is reported as soon as one of them
    // receives too much.
    if ((z >= hoeheM - flaechenToleranzM && strahltNach({0, 0, 1}))
        || (z <= flaechenToleranzM && strahltNach({0, 0, -1}))
        || (aufWand && strahltNach(wandNormale)))
        return LeuchtenLage::strahltInFlaeche;
    return LeuchtenLage::imRaum;
}

// Changes the mounting height in place, using the same tolerance and flux threshold as lageImRaum.
// Once moved more than a millimetre off the surface, the luminaire no longer meets that method's
// test for it, so the two give different results depending on which runs first. Example: a 0.1 m
// body on a 3 m ceiling moves to 2.95 m.
void BeleuchtungsEngine::aufFlaecheMontieren(Leuchtenpaar &paar, double hoeheM)
{
    LeuchtenInstanz &l = paar.instanz;
    const double koerper = paar.leuchte.hoeheM;
    // Written as a negated comparison so that a NaN body height also returns here. A body as tall
    // as the room or taller is not moved.
    if (!(koerper > flaechenToleranzM) || !std::isfinite(l.montagehoeheM) || koerper >= hoeheM)
        return;
    const double z = l.montagehoeheM;
    const bool anDecke = std::abs(z - hoeheM) <= flaechenToleranzM;
    const bool amBoden = std::abs(z) <= flaechenToleranzM;
    // Placed on the ceiling (or the floor) the way a tap puts it, a luminaire whose light also
    // leaves towards that surface hangs with its body in the room: its light centre is the
    // middle of the body, and what leaves towards the surface reaches it from there.
    if (anDecke && flussAnteilRichtung(paar, {0, 0, 1}) > hoechsterAnteilInFlaeche)
        l.montagehoeheM = hoeheM - koerper / 2;
    else if (amBoden && flussAnteilRichtung(paar, {0, 0, -1}) > hoechsterAnteilInFlaeche)
        l.montagehoeheM = koerper / 2;
}

// Describes the body twice: as an axis-parallel box around the turned footprint, and as an exact
// segment test against the turned body itself. The box can be larger than the body: a 2 m by 1 m
// footprint turned by 45 degrees gets a box of about 2.12 m by 2.12 m.
RadiosityHindernis BeleuchtungsEngine::hindernisAusKoerper(const QPointF &zentrum,
                                                           double unterkante,
                                                           double breite,
                                                           double hoehe,
                                                           double tiefe,
                                                           double winkelGrad)
{
    const double t = winkelGrad * std::numbers::pi / 180.0;
    const double c = std::cos(t);
    const double s = std::sin(t);
    const auto welt = [&](double lx, double ly) {
        return QPointF(zentrum.x() + lx * c - ly * s, zentrum.y() + lx * s + ly * c);
    };
    // The corners go round the footprint in order. The triangle table below relies on this, with 0
    // to 3 at the bottom and 4 to 7 directly above them.
    const QPointF ecken[4] = {welt(-breite / 2, -tiefe / 2),
                              welt(breite / 2, -tiefe / 2),
                              welt(breite / 2, tiefe / 2),
                              welt(-breite / 2, tiefe / 2)};
    RadiosityHindernis h;
    h.minX = h.maxX = ecken[0].x();
    h.minY = h.maxY = ecken[0].y();
    for (const QPointF &e : ecken) {
        h.minX = std::min(h.minX, e.x());
        h.maxX = std::max(h.maxX, e.x());
        h.minY = std::min(h.minY, e.y());
        h.maxY = std::max(h.maxY, e.y());
    }
    h.minZ = unterkante;
    h.maxZ = unterkante + hoehe;
    std::array<Vec3, 8> v;
    for (int k = 0; k < 4; ++k) {
        v[k] = {ecken[k].x(), ecken[k].y(), unterkante};
        v[k + 4] = {ecken[k].x(), ecken[k].y(), unterkante + hoehe};
    }
    // The corners are captured by value because the function object outlives this call. It tests
    // the faces, two triangles each, so a segment lying wholly inside the body crosses none and
    // gives false.
    h.segmentTest = [v](double ax, double ay, double az, double bx, double by, double bz) {
        static constexpr int dreiecke[12][3] = {{0, 1, 2},
                                                {0, 2, 3},
                                                {4, 6, 5},
                                                {4, 7, 6},
                                                {0, 4, 5},
                                                {0, 5, 1},
                                                {3, 2, 6},
                                                {3, 6, 7},
                                                {0, 3, 7},
                                                {0, 7, 4},
                                                {1, 5, 6},
                                                {1, 6, 2}};
        const Vec3 o {ax, ay, az};
        // Left unnormalised, so tt below is a fraction of the segment: 0 at its start, 1 at its
        // end.
        const Vec3 d {bx - ax, by - ay, bz - az};
        const auto kreuz = [](const Vec3 &a, const Vec3 &b) {
            return Vec3 {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        };
        for (const auto &dr : dreiecke) {
            const Vec3 e1 = v[dr[1]] - v[dr[0]];
            const Vec3 e2 = v[dr[2]] - v[dr[0]];
            const Vec3 p = kreuz(d, e2);
            const double det = e1.dot(p);
            // Near zero, the segment runs parallel to the triangle or the triangle has no area,
            // and the divisions below would be meaningless. Taking the absolute value makes both
            // sides of a face count.
            if (std::abs(det) < 1e-9)
                continue;
            const Vec3 tv = o - v[dr[0]];
            // uu and vv are the hit's coordinates along the two triangle edges; it lies inside
            // when neither is negative and their sum is at most 1.
            const double uu = tv.dot(p) / det;
            if (uu < 0 || uu > 1)
                continue;
            const Vec3 q = kreuz(tv, e1);
            const double vv = d.dot(q) / det;
            if (vv < 0 || uu + vv > 1)
                continue;
            const double tt = e2.dot(q) / det;
            // Both ends are left out so that a segment starting or ending on a face is not blocked
            // by that same face. On a 5 m segment the margin at the start is 0.5 mm.
            if (tt > 1e-4 && tt < 0.999999)
                return true;
        }
        return false;
    };
    return h;
}

QList<RadiosityHindernis>
BeleuchtungsEngine::baueRaumHindernisse(const QList<QPointF> &umrissM,
                                        const std::optional<EtageEingabe> &etage)
{
    QList<RadiosityHindernis> liste;
    if (!etage)
        return liste;
    // The centre alone decides: a body reaching into the room from a centre outside the outline is
    // left out, and one reaching out of it is kept whole.
    for (const auto *gruppe : {&etage->moebel, &etage->sanitaer})
        for (const auto &k : *gruppe)
            if (punktInPolygon(k.positionM, umrissM))
                liste.append(hindernisAusKoerper(
                    k.positionM, k.bodenabstandM, k.breiteM, k.hoeheM, k.tiefeM, k.winkelGrad));
    return liste;
}

QList<RadiosityMoebel>
BeleuchtungsEngine::baueRaumMoebelReflektoren(const QList<QPointF> &umrissM,
                                              const std::optional<EtageEingabe> &etage)
{
    QList<RadiosityMoebel> liste;
    if (!etage)
        return liste;
    const auto fuege =
        [&](const QList<KoerperEingabe> &gruppe, RadiosityMoebelArt art, double standard) {
            for (const auto &k : gruppe) {
                if (!punktInPolygon(k.positionM, umrissM))
                    continue;
                // Only the enclosing box is taken from the obstacle, so a turned body reflects as
                // its larger axis-parallel box. The centre filter and group order match those of
                // baueRaumHindernisse.
                const auto h = hindernisAusKoerper(
                    k.positionM, k.bodenabstandM, k.breiteM, k.hoeheM, k.tiefeM, k.winkelGrad);
                liste.append({h.minX,
                              h.minY,
                              h.minZ,
                              h.maxX,
                              h.maxY,
                              h.maxZ,
                              rhoAusMaterialId(k.materialId, etage->materialReflexion, standard),
                              k.id,
                              art});
            }
        };
    fuege(etage->moebel, RadiosityMoebelArt::moebel, 0.4);
    fuege(etage->sanitaer, RadiosityMoebelArt::sanitaer, 0.6);
    return liste;
}

// The first source that answers wins: the catalogue, then the number in a "ral-" id, then the
// caller's fallback.
double BeleuchtungsEngine::rhoAusMaterialId(const std::optional<QString> &materialId,
                                            const MaterialReflexion &katalog,
                                            double standardRho)
{
    if (!materialId || materialId->isEmpty())
        return standardRho;
    // The catalogue may be unset, so it is tested before the call. A value it returns is passed on
    // as it is, without limiting its range.
    if (katalog)
        if (const auto rho = katalog(*materialId))
            return *rho;
    if (materialId->startsWith(u"ral-"_s)) {
        bool ok = false;
        // Skips the four characters of the prefix: "ral-7035" gives 7035 and so 0.4. Any trailing
        // text, as in "ral-7035-matt", makes the conversion fail and leads to the fallback.
        const int n = materialId->mid(4).toInt(&ok);
        if (ok) {
            if (n >= 9000 && n <= 9999)
                return 0.8;
            if (n >= 7000 && n <= 7099)
                return 0.4;
            if (n >= 1000 && n <= 1099)
                return 0.55;
            if (n >= 6000 && n <= 6099)
                return 0.2;
            if (n >= 5000 && n <= 5099)
                return 0.1;
            if (n >= 3000 && n <= 3099)
                return 0.08;
        }
    }
    // Also reached by numbers outside the ranges above, such as "ral-2004".
    return standardRho;
}

} // namespace beleuchtung
