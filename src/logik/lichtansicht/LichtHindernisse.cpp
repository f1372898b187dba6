/*
 * Turns a room's furniture, sanitary objects and walls into the obstacle boxes that block light
 * paths. raumLichtHindernisse drives it: it drops pieces whose position lies outside the room
 * polygon, splits known furniture shapes into smaller boxes, places these in the room and then
 * adds a thin slab along the inside of the room's edges. Each obstacle pairs an axis-aligned box
 * with an exact segment test, which for walls is wrapped in a special test for lamps close to
 * them. alsRadiosityHindernisse then converts such a list for the radiosity calculation and leaves
 * the wall slabs out, recognising them by their id prefix.
 */
#include "logik/lichtansicht/LichtHindernisse.h"

#include "kern/Log.h"
#include "kern/geo3d/Polygon.h"
#include "logik/beleuchtung/BeleuchtungsEngine.h"

#include <QPointF>

#include <cmath>
#include <functional>
#include <numbers>

using namespace Qt::StringLiterals;
using geo3d::Vec2;

namespace lichtansicht {

namespace {

// Depth in metres of the strip inside each wall. The strip's geometry and the inside check of its
// segment test both read it, so the two stay in step.
constexpr double slabTiefeM = 0.2;

// The seat block fills the lower 45 % of the height; back and armrests stand on it and reach the
// full height. At h = 0.8 the seat ends at 0.36 and the rest is 0.44 tall. Each part's centre is
// pulled in by half its thickness, so outer faces stay flush with the piece's outline.
QList<SubQuader> sofa(double b, double t, double h)
{
    // Written as a negated condition so that NaN also ends here. The empty list makes the caller
    // fall back to one box for the whole piece.
    if (!(h >= 0.5 && b >= 0.6 && t >= 0.4))
        return {};
    const double s = 0.45 * h, r = h - s;
    return {{0, 0, 0, b, t, s},
            {0, -(t / 2 - 0.075), s, b, 0.15, r},
            {-(b / 2 - 0.06), 0, s, 0.12, t, r},
            {b / 2 - 0.06, 0, s, 0.12, t, r}};
}

QList<SubQuader> sessel(double b, double t, double h)
{
    if (!(h >= 0.5 && b >= 0.4 && t >= 0.4))
        return {};
    const double s = 0.45 * h, r = h - s;
    // Unlike the sofa's, these armrests rise only half as far as the back: at h = 1.0 the seat
    // ends at 0.45, the arms at 0.725 and the back at 1.0.
    return {{0, 0, 0, b, t, s},
            {0, -(t / 2 - 0.06), s, b, 0.12, r},
            {-(b / 2 - 0.05), 0, s, 0.10, t, r / 2},
            {b / 2 - 0.05, 0, s, 0.10, t, r / 2}};
}

// legs of 5 × 5 cm set in by 2.5 cm, in the order front left, front right, back right, back left
QList<SubQuader> beine(double b, double t, double hoehe)
{
    // These are leg centres; with half a leg's width of 2.5 cm the outer faces end flush with the
    // top's edge.
    const double x = b / 2 - 0.025, y = t / 2 - 0.025;
    return {{-x, -y, 0, 0.05, 0.05, hoehe},
            {x, -y, 0, 0.05, 0.05, hoehe},
            {x, y, 0, 0.05, 0.05, hoehe},
            {-x, y, 0, 0.05, 0.05, hoehe}};
}

QList<SubQuader> tisch(double b, double t, double h)
{
    // Underside of the 4 cm top and also the leg length: a table 0.75 high has legs of 0.71.
    const double p = h - 0.04;
    if (!(p > 0.05))
        return {};
    return QList<SubQuader> {{0, 0, p, b, t, 0.04}} + beine(b, t, p);
}

QList<SubQuader> stuhl(double b, double t, double h)
{
    if (!(h >= 0.5))
        return {};
    // s is the underside of the seat, e its top at 47 % of the height. At h = 0.9 the seat top
    // lies at 0.423 and the back fills the remaining 0.477.
    const double s = 0.47 * h - 0.04, e = s + 0.04;
    return QList<SubQuader> {{0, 0, s, b, t, 0.04}, {0, -(t / 2 - 0.02), e, b, 0.04, h - e}}
    + beine(b, t, s);
}

// A lamp or a surface within 0.2 m of a wall lies inside that wall's slab, and every path from
// it would leave the slab through one of its faces. For such a path only the wall itself
// counts: it is blocked when it crosses the edge line (the slab's far side) within the edge and
// the room's height, so the lamp still lights its room and not the far side of its wall. Paths
// with both ends outside the slab keep the exact test of the strip.
std::function<bool(double, double, double, double, double, double)>
wandStreifenTest(Vec2 anfang,
                 Vec2 richtung,
                 double laenge,
                 Vec2 innen,
                 double hoehe,
                 std::function<bool(double, double, double, double, double, double)> koerper)
{
    // Captures everything by value, because the returned test is stored in the obstacle and
    // outlives the caller's locals. richtung and innen must be perpendicular unit vectors, or u
    // and v would not be metres along the edge and into the room.
    return [=, koerper = std::move(koerper)](
               double ax, double ay, double az, double bx, double by, double bz) {
        const auto imStreifen = [&](double x, double y, double z) {
            const Vec2 p = Vec2 {x, y} - anfang;
            const double u = p.dot(richtung), v = p.dot(innen);
            return u >= 0 && u <= laenge && v >= 0 && v <= slabTiefeM && z >= 0 && z <= hoehe;
        };
        if (!imStreifen(ax, ay, az) && !imStreifen(bx, by, bz))
            return koerper(ax, ay, az, bx, by, bz);
        const Vec2 pa = Vec2 {ax, ay} - anfang, pb = Vec2 {bx, by} - anfang;
        const double va = pa.dot(innen), vb = pb.dot(innen);
        // Both ends on the same side of the edge line means no crossing. Past this check va and vb
        // differ in sign, so the division below cannot be by zero.
        if ((va < 0) == (vb < 0))
            return false;
        // Fraction of the path at which it meets the edge line: va = 0.1 and vb = -0.3 give t =
        // 0.25. Crossings practically at an end are ignored, so a lamp mounted exactly on the line
        // is not blocked by its own wall.
        const double t = va / (va - vb);
        if (!(t > 1e-4 && t < 0.999999))
            return false;
        const double u = (pa + (pb - pa) * t).dot(richtung);
        const double z = az + (bz - az) * t;
        return u >= 0 && u <= laenge && z >= 0 && z <= hoehe;
    };
}

} // namespace

// Rotates the part's offset by the piece's angle and then adds the piece's position: an offset of
// (1, 0) at 90° lands at (0, 1) from it. The part itself must be turned by the same angle, which
// the caller passes on separately.
Vec2 SubQuader::welt(const Vec2 &positionM, double winkelGrad) const
{
    const double a = winkelGrad * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    return {positionM.x + dxM * c - dyM * s, positionM.y + dxM * s + dyM * c};
}

// An empty result means "no finer shape": the caller then uses the full box. Mind the order of the
// sizes: height comes before depth here, while the shape helpers take width, depth, height.
QList<SubQuader> subGeometrieFuer(const std::optional<QString> &bezeichnung,
                                  MoebelTyp typ,
                                  double breiteM,
                                  double hoeheM,
                                  double tiefeM)
{
    if (!(breiteM > 0.1 && hoeheM > 0.1 && tiefeM > 0.1))
        return {};
    if (typ == MoebelTyp::custom) {
        if (!bezeichnung || bezeichnung->isEmpty())
            return {};
        // "Couchtisch" is a table and "Schreibtischstuhl" a chair: the order matters
        const QString name = bezeichnung->toLower();
        if (name.contains(u"stuhl"))
            return stuhl(breiteM, tiefeM, hoeheM);
        if (name.contains(u"tisch"))
            return tisch(breiteM, tiefeM, hoeheM);
        if (name.contains(u"sessel"))
            return sessel(breiteM, tiefeM, hoeheM);
        if (name.contains(u"sofa") || name.contains(u"couch"))
            return sofa(breiteM, tiefeM, hoeheM);
        return {};
    }
    switch (typ) {
    case MoebelTyp::sofa2sitzer:
    case MoebelTyp::sofa3sitzer:
    case MoebelTyp::ecksofa:
        return sofa(breiteM, tiefeM, hoeheM);
    case MoebelTyp::sessel:
        return sessel(breiteM, tiefeM, hoeheM);
    case MoebelTyp::couchtisch:
    case MoebelTyp::esstisch4:
    case MoebelTyp::esstisch6:
    case MoebelTyp::esstisch8:
    case MoebelTyp::schreibtisch:
    case MoebelTyp::spieltisch:
        return tisch(breiteM, tiefeM, hoeheM);
    case MoebelTyp::esszimmerstuhl:
    case MoebelTyp::buerostuhl:
        return stuhl(breiteM, tiefeM, hoeheM);
    default:
        return {};
    }
}

bool istWandSlab(const RasterAabb &h)
{
    return h.id.startsWith(wandSlabPraefix);
}

RasterAabb hindernisAusKoerper(const Vec2 &positionM,
                               const QString &id,
                               double zUntenM,
                               double breiteM,
                               double hoeheM,
                               double tiefeM,
                               double winkelGrad)
{
    // The engine supplies both bounds and segment test, so furniture blocks light here by the same
    // geometry the radiosity calculation uses.
    const beleuchtung::RadiosityHindernis k = beleuchtung::BeleuchtungsEngine::hindernisAusKoerper(
        QPointF(positionM.x, positionM.y), zUntenM, breiteM, hoeheM, tiefeM, winkelGrad);
    RasterAabb h;
    h.minX = k.minX;
    h.minY = k.minY;
    h.minZ = k.minZ;
    h.maxX = k.maxX;
    h.maxY = k.maxY;
    h.maxZ = k.maxZ;
    h.feinTest = k.segmentTest;
    h.id = id;
    return h;
}

QList<RasterAabb> raumLichtHindernisse(const QList<MoebelInstanz> &moebel,
                                       const RaumModel &raum,
                                       const QList<Vec2> &polygonM,
                                       const QList<SanitaerInstanz> &sanitaer)
{
    QList<RasterAabb> r;
    int drinnen = 0, draussen = 0, sanitaerDrinnen = 0;
    for (const MoebelInstanz &m : moebel) {
        const Vec2 p {m.positionM.x(), m.positionM.y()};
        // The position alone decides: a piece that reaches into the room but is centred outside it
        // is left out.
        if (!geo3d::punktInPolygon(p, polygonM)) {
            ++draussen;
            continue;
        }
        ++drinnen;
        const QList<SubQuader> teile =
            subGeometrieFuer(m.bezeichnung, m.typ, m.breiteM, m.hoeheM, m.tiefeM);
        if (teile.isEmpty())
            r.append(hindernisAusKoerper(
                p, m.id, m.bodenabstandM, m.breiteM, m.hoeheM, m.tiefeM, m.winkelGrad));
        // All parts of a piece carry its id, so one id can occur several times in the result. The
        // part's own height is added to the piece's distance from the floor.
        for (const SubQuader &q : teile)
            r.append(hindernisAusKoerper(q.welt(p, m.winkelGrad),
                                         m.id,
                                         q.zUntenM + m.bodenabstandM,
                                         q.breiteM,
                                         q.hoeheM,
                                         q.tiefeM,
                                         m.winkelGrad));
    }
    for (const SanitaerInstanz &s : sanitaer) {
        const Vec2 p {s.positionM.x(), s.positionM.y()};
        if (!geo3d::punktInPolygon(p, polygonM))
            continue;
        ++sanitaerDrinnen;
        r.append(hindernisAusKoerper(
            p, s.id, s.bodenabstandM, s.breiteM, s.hoeheM, s.tiefeM, s.winkelGrad));
    }
    // Whichever way the outline was drawn, the offset points into the room: the same side the
    // inner wall faces look to.
    double gauss = 0;
    const qsizetype n = polygonM.size();
    for (qsizetype k = 0; k < n; ++k) {
        const Vec2 &a = polygonM.at(k);
        const Vec2 &b = polygonM.at((k + 1) % n);
        // Only the sign of this sum matters; it tells the drawing direction. The square (0,0),
        // (1,0), (1,1), (0,1) gives -2, hence s = -1, and its first edge gets the offset (0, 0.2),
        // into the square.
        gauss += (b.x - a.x) * (b.y + a.y);
    }
    const double s = gauss >= 0 ? 1 : -1;
    for (qsizetype k = 0; k < n && n >= 3; ++k) {
        const Vec2 &a = polygonM.at(k);
        const Vec2 &b = polygonM.at((k + 1) % n);
        const Vec2 d = b - a;
        const double l = d.laenge();
        // Skips repeated points, whose zero length would be divided by below. Slab ids keep the
        // edge's index, so they may have gaps.
        if (!(l >= 1e-6))
            continue;
        const Vec2 o = Vec2 {d.y, -d.x} * (slabTiefeM * s / l);
        const Vec2 a2 = a + o, b2 = b + o;
        // The box of a diagonal wall's strip covers a wedge of the room; the exact test against
        // the strip itself keeps the point lights' shadows to the strip.
        const Vec2 mitte = (a + b2) / 2;
        RasterAabb h =
            hindernisAusKoerper(mitte,
                                wandSlabPraefix.toString() + raum.id + u':' + QString::number(k),
                                0,
                                l,
                                raum.deckenhoehe,
                                slabTiefeM,
                                std::atan2(d.y, d.x) * 180 / std::numbers::pi);
        // Wraps the strip's own test. Dividing d by its length and o by the slab depth yields the
        // unit vectors the wrapper needs.
        h.feinTest = wandStreifenTest(a, d / l, l, o / slabTiefeM, raum.deckenhoehe, h.feinTest);
        // Bounds come straight from the strip's four corners; the height range stays as the engine
        // set it.
        h.minX = std::min({a.x, b.x, a2.x, b2.x});
        h.maxX = std::max({a.x, b.x, a2.x, b2.x});
        h.minY = std::min({a.y, b.y, a2.y, b2.y});
        h.maxY = std::max({a.y, b.y, a2.y, b2.y});
        r.append(h);
    }
    logbuch::zeile(u"[QV3D] hindernisse raum=%1 moebel_drinnen=%2 moebel_draussen=%3 "
                   "sanitaer_drinnen=%4 wand-slabs=%5 total-hindernisse=%6"_s.arg(raum.id)
                       .arg(drinnen)
                       .arg(draussen)
                       .arg(sanitaerDrinnen)
                       .arg(n)
                       .arg(r.size()));
    return r;
}

// Keeps the order of the remaining obstacles and their exact tests, but does not copy the ids.
QList<beleuchtung::RadiosityHindernis> alsRadiosityHindernisse(const QList<RasterAabb> &hindernisse)
{
    QList<beleuchtung::RadiosityHindernis> r;
    for (const RasterAabb &h : hindernisse) {
        if (istWandSlab(h))
            continue;
        beleuchtung::RadiosityHindernis e;
        e.minX = h.minX;
        e.minY = h.minY;
        e.minZ = h.minZ;
        e.maxX = h.maxX;
        e.maxY = h.maxY;
        e.maxZ = h.maxZ;
        e.segmentTest = h.feinTest;
        r.append(e);
    }
    return r;
}

} // namespace lichtansicht
