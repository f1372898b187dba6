/*
 * Cuts a planar 3D face, with or without holes, into triangles by working in the 2D plane of the
 * face. trianguliere() takes the plane from flaechenEbene() and projects the corners into it; a
 * face without holes goes straight to earClip(). With holes, naeheLochEin() stitches one hole
 * after another into the outline, the single ring is clipped, and the result counts only if its
 * area fits. Otherwise gitterSubtraktion() builds the face from rectangular cells. dreieckFolge()
 * is a shortcut for one triangle and relies on the same plane and the same area sign, so it has to
 * change together with trianguliere().
 */
#include "logik/raster/Triangulierung.h"

#include "kern/geo3d/Polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

namespace raster::triangulierung {

using geo3d::Vec2;
using geo3d::Vec3;

namespace {

using EntProj = std::function<Vec3(const Vec2 &)>;

// Inside or on triangle a, b, c, either winding.
bool imDreieck(const Vec2 &p, const Vec2 &a, const Vec2 &b, const Vec2 &c)
{
    const double d1 = (b - a).kreuz(p - a);
    const double d2 = (c - b).kreuz(p - b);
    const double d3 = (a - c).kreuz(p - c);
    // A zero belongs to neither sign, which is what lets border points count as inside. For (0,0),
    // (4,0), (0,4) the point (2,0) gives 0, 8, 8 and is inside; (5,1) gives mixed signs and is
    // outside.
    const bool negativ = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positiv = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negativ && positiv);
}

bool punktInPoly2d(const QList<Vec2> &ring, double x, double y)
{
    return geo3d::punktInPolygon(Vec2 {x, y}, ring, geo3d::regelTriangulierung);
}

// Zeroes the smallest component and swaps the other two with one sign flipped, so the dot product
// with v is 0 and a non-zero v never yields a zero vector. (0, 0, 1) gives (-1, 0, 0).
Vec3 senkrechtZu(const Vec3 &v)
{
    const double ax = std::abs(v.x), ay = std::abs(v.y), az = std::abs(v.z);
    if (ax < ay && ax < az)
        return {0, -v.z, v.y};
    if (ay >= az)
        return {-v.y, v.x, 0};
    return {-v.z, 0, v.x};
}

double maxX(const QList<Vec2> &ring)
{
    double m = -INFINITY;
    for (const Vec2 &p : ring)
        m = std::max(m, p.x);
    return m;
}

double dreieckFlaeche(const Vec2 &a, const Vec2 &b, const Vec2 &c)
{
    return std::abs((b - a).kreuz(c - a)) / 2;
}

// Joins a hole to the outline by a bridge walked once in each direction, giving one ring of n + k
// + 2 points. Expects the outline counter-clockwise and the hole clockwise; none when no edge lies
// to the right of the hole.
std::optional<QList<Vec2>> naeheLochEin(const QList<Vec2> &aussen, const QList<Vec2> &loch)
{
    const qsizetype n = aussen.size();
    const qsizetype k = loch.size();
    // The bridge starts at the hole's rightmost corner, from which a ray towards +x meets no other
    // part of the hole.
    qsizetype mi = 0;
    for (qsizetype i = 1; i < k; ++i)
        if (loch[i].x > loch[mi].x)
            mi = i;
    const Vec2 m = loch[mi];
    qsizetype kante = -1;
    double besteX = INFINITY;
    for (qsizetype i = 0; i < n; ++i) {
        const Vec2 &a = aussen[i];
        const Vec2 &b = aussen[(i + 1) % n];
        // An end exactly at the ray's height counts as below it, so a corner shared by a rising
        // pair of edges is hit once. Nearly level edges are skipped before the division by their
        // height.
        if ((m.y < a.y) == (m.y < b.y) || std::abs(b.y - a.y) < 1e-12)
            continue;
        // For a = (10,0), b = (6,8) and m.y = 2 this gives 10 + 2/8 * -4 = 9.
        const double xs = a.x + (m.y - a.y) / (b.y - a.y) * (b.x - a.x);
        if (xs >= m.x - 1e-6 && xs < besteX) {
            besteX = xs;
            kante = i;
        }
    }
    if (kante < 0)
        return std::nullopt;
    const Vec2 schnitt {besteX, m.y};
    const qsizetype naechste = (kante + 1) % n;
    qsizetype p = aussen[naechste].x > aussen[kante].x ? naechste : kante;
    // Unless the ray ends on the corner itself, another corner may stand between m and the
    // candidate.
    if ((schnitt - aussen[p]).laenge() > 1e-6) {
        const Vec2 kandidat = aussen[p];
        qsizetype bester = -1;
        double besterWinkel = INFINITY;
        double besterAbstand = INFINITY;
        for (qsizetype i = 0; i < n; ++i) {
            if (i == p)
                continue;
            const Vec2 &w = aussen[i];
            const Vec2 &vor = aussen[(i + n - 1) % n];
            const Vec2 &nach = aussen[(i + 1) % n];
            // Only a reflex corner, a right turn in the counter-clockwise ring, can be the one
            // blocking the view.
            if (!((w - vor).kreuz(nach - vor) < 0) || !imDreieck(w, m, schnitt, kandidat))
                continue;
            const double winkel = std::abs(std::atan2(w.y - m.y, w.x - m.x));
            const double abstand = (w - m).laenge();
            // The corner at the smallest angle to the ray has no other blocking corner before it;
            // at equal angles the nearer one wins.
            if (bester < 0 || winkel < besterWinkel - 1e-6
                || (std::abs(winkel - besterWinkel) <= 1e-6 && abstand < besterAbstand)) {
                bester = i;
                besterWinkel = winkel;
                besterAbstand = abstand;
            }
        }
        if (bester >= 0)
            p = bester;
    }
    QList<Vec2> ring;
    ring.reserve(n + k + 2);
    // The order is outline up to p, the whole hole starting at m, m again, then the outline from p
    // again. Repeating m and p closes the bridge.
    for (qsizetype i = 0; i <= p; ++i)
        ring.append(aussen[i]);
    for (qsizetype i = 0; i < k; ++i)
        ring.append(loch[(mi + i) % k]);
    ring.append(m);
    for (qsizetype i = p; i < n; ++i)
        ring.append(aussen[i]);
    return ring;
}

std::optional<Triangulierung>
trianguliereMitLoechern(QList<Vec2> aussen, QList<QList<Vec2>> loecher, const EntProj &entproj)
{
    if (flaeche(aussen) < 0)
        std::reverse(aussen.begin(), aussen.end());
    double erwartet = std::abs(flaeche(aussen));
    for (QList<Vec2> &loch : loecher) {
        if (flaeche(loch) > 0)
            std::reverse(loch.begin(), loch.end());
        erwartet -= std::abs(flaeche(loch));
    }
    // Holes further right go first: they are already part of the ring when a hole to their left
    // casts its ray, so that bridge can end on them instead of crossing them.
    std::stable_sort(loecher.begin(),
                     loecher.end(),
                     [](const QList<Vec2> &a, const QList<Vec2> &b) { return maxX(a) > maxX(b); });
    // Written as a negation so that NaN is refused too.
    if (!(erwartet > 1e-6))
        return std::nullopt;
    QList<Vec2> ring = aussen;
    for (const QList<Vec2> &loch : std::as_const(loecher)) {
        std::optional<QList<Vec2>> neu = naeheLochEin(ring, loch);
        if (!neu)
            return std::nullopt;
        ring = std::move(*neu);
    }
    QList<int> indizes;
    for (int i = 0; i < ring.size(); ++i)
        indizes.append(i);
    if (flaeche(ring) < 0)
        std::reverse(indizes.begin(), indizes.end());
    const QList<int> dreiecke = earClip(indizes, ring);
    if (dreiecke.size() < 3)
        return std::nullopt;
    double summe = 0;
    for (qsizetype i = 0; i + 2 < dreiecke.size(); i += 3)
        summe += dreieckFlaeche(ring[dreiecke[i]], ring[dreiecke[i + 1]], ring[dreiecke[i + 2]]);
    // a bridge that crossed something or a clipping that gave up shows in the area
    if (std::abs(summe - erwartet) > 0.001 * erwartet + 1e-6)
        return std::nullopt;
    Triangulierung t;
    t.indizes = dreiecke;
    // The bridge corners stay doubled here, because the indices count positions in the stitched
    // ring.
    for (const Vec2 &p : std::as_const(ring))
        t.punkte.append(entproj(p));
    return t;
}

Triangulierung gitterSubtraktion(const QList<Vec2> &aussen,
                                 const QList<QList<Vec2>> &loecher,
                                 const EntProj &entproj)
{
    // The sets yield each coordinate once and in ascending order, which makes them the grid lines.
    std::set<double> xs, ys;
    for (const Vec2 &p : aussen) {
        xs.insert(p.x);
        ys.insert(p.y);
    }
    for (const QList<Vec2> &loch : loecher)
        for (const Vec2 &p : loch) {
            xs.insert(p.x);
            ys.insert(p.y);
        }
    Triangulierung t;
    if (xs.size() < 2 || ys.size() < 2)
        return t;
    const std::vector<double> x(xs.begin(), xs.end()), y(ys.begin(), ys.end());
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        if (x[i + 1] - x[i] < 1e-6)
            continue;
        for (std::size_t j = 0; j + 1 < y.size(); ++j) {
            if (y[j + 1] - y[j] < 1e-6)
                continue;
            // No corner coordinate lies between neighbouring grid lines, so for edges parallel to
            // the axes the midpoint decides for the whole cell. A 4 x 4 square with a hole from 1
            // to 3 has 9 cells, of which 8 stay, giving 16 triangles.
            const double mx = (x[i] + x[i + 1]) / 2;
            const double my = (y[j] + y[j + 1]) / 2;
            if (!punktInPoly2d(aussen, mx, my))
                continue;
            if (std::any_of(loecher.begin(), loecher.end(), [&](const QList<Vec2> &loch) {
                    return punktInPoly2d(loch, mx, my);
                }))
                continue;
            // Taken before the appends: each cell brings its own four corners, and k is the index
            // of the first.
            const int k = int(t.punkte.size());
            t.punkte.append(entproj({x[i], y[j]}));
            t.punkte.append(entproj({x[i + 1], y[j]}));
            t.punkte.append(entproj({x[i + 1], y[j + 1]}));
            t.punkte.append(entproj({x[i], y[j + 1]}));
            t.indizes.append({k, k + 1, k + 2, k, k + 2, k + 3});
        }
    }
    return t;
}

} // namespace

double flaeche(const QList<Vec2> &ring)
{
    double summe = 0;
    // The modulo closes the ring from the last corner to the first. (0,0), (2,0), (2,1) sums to 2,
    // so the area is 1; an empty ring gives 0.
    for (qsizetype i = 0; i < ring.size(); ++i) {
        const Vec2 &a = ring[i];
        const Vec2 &b = ring[(i + 1) % ring.size()];
        summe += a.x * b.y - b.x * a.y;
    }
    return summe / 2;
}

// The result holds the values of `indizes`, not positions in it, so it can be used directly with
// `punkte`.
QList<int> earClip(const QList<int> &indizes, const QList<Vec2> &punkte)
{
    if (indizes.size() < 3)
        return {};
    if (indizes.size() == 3)
        return indizes;
    QList<int> rest = indizes;
    QList<int> aus;
    const qsizetype n = indizes.size();
    // Ends the loop when a full round finds no ear. What was cut until then is still returned;
    // trianguliereMitLoechern() notices the gap by its area.
    qsizetype budget = n * n + 10;
    qsizetype i = 0;
    while (rest.size() > 3 && budget-- > 0) {
        const qsizetype m = rest.size();
        const qsizetype vor = (i + m - 1) % m;
        const qsizetype cur = i % m;
        const qsizetype nach = (i + 1) % m;
        const Vec2 &a = punkte[rest[vor]];
        const Vec2 &b = punkte[rest[cur]];
        const Vec2 &c = punkte[rest[nach]];
        const double kreuz = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // A corner in line with its neighbours is dropped without a triangle. `i` stays, since the
        // next corner moves into its place.
        if (std::abs(kreuz) <= 1e-6) {
            rest.removeAt(cur);
            if (i >= rest.size())
                i = 0;
            continue;
        }
        if (kreuz < 0) {
            i = (i + 1) % m;
            continue;
        }
        bool ohr = true;
        for (qsizetype j = 0; j < m && ohr; ++j) {
            if (j == vor || j == cur || j == nach)
                continue;
            // Points on the border block the ear as well, including those that coincide with one
            // of its corners.
            if (imDreieck(punkte[rest[j]], a, b, c))
                ohr = false;
        }
        if (!ohr) {
            i = (i + 1) % m;
            continue;
        }
        aus.append({rest[vor], rest[cur], rest[nach]});
        rest.removeAt(cur);
        if (i >= rest.size())
            i = 0;
    }
    // The last three corners are the final triangle: a convex ring of four gives one ear plus this
    // one.
    if (rest.size() == 3)
        aus.append(rest);
    return aus;
}

namespace {

// the plane a face is projected into: its first corner and two unit axes
struct FlaechenEbene
{
    Vec3 o, u, v;

    [[nodiscard]] Vec2 proj(const Vec3 &p) const { return {(p - o).dot(u), (p - o).dot(v)}; }
};

// Needs at least three corners, which both callers check first.
std::optional<FlaechenEbene> flaechenEbene(const QList<Vec3> &punkte, const Vec3 &normale)
{
    const Vec3 o = punkte[0];
    Vec3 u = punkte[1] - o;
    // If the second corner coincides with the first (closer than 1e-6, squared 1e-12), the third
    // gives the direction; if that coincides too, there is no plane.
    if (u.laengeQuadrat() < 1e-12)
        u = punkte[2] - o;
    if (u.laengeQuadrat() < 1e-12)
        return std::nullopt;
    u = u.normiert();
    // With v = normal x u, a ring running counter-clockwise about the normal has positive area. A
    // zero normal, or one along u, leaves no v, so any perpendicular serves.
    Vec3 v = normale.kreuz(u);
    if (v.laengeQuadrat() < 1e-12)
        v = senkrechtZu(u);
    v = v.normiert();
    return FlaechenEbene {o, u, v};
}

} // namespace

std::optional<std::array<int, 3>> dreieckFolge(const QList<Vec3> &punkte, const Vec3 &normale)
{
    if (punkte.size() != 3)
        return std::nullopt;
    const std::optional<FlaechenEbene> e = flaechenEbene(punkte, normale);
    if (!e)
        return std::nullopt;
    const Vec2 ring[3] = {e->proj(punkte[0]), e->proj(punkte[1]), e->proj(punkte[2])};
    // the sum of flaeche(), term by term
    double summe = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec2 &a = ring[i];
        const Vec2 &b = ring[(i + 1) % 3];
        summe += a.x * b.y - b.x * a.y;
    }
    // The same decision as in trianguliere(), where earClip() hands back three indices unchanged;
    // an area of zero keeps the given order.
    if (summe / 2 < 0)
        return std::array<int, 3> {2, 1, 0};
    return std::array<int, 3> {0, 1, 2};
}

Triangulierung
trianguliere(const QList<Vec3> &punkte, const QList<QList<Vec3>> &loecher, const Vec3 &normale)
{
    if (punkte.size() < 3)
        return {};
    const std::optional<FlaechenEbene> ebene = flaechenEbene(punkte, normale);
    if (!ebene)
        return {};
    const Vec3 o = ebene->o, u = ebene->u, v = ebene->v;
    const auto proj = [&](const Vec3 &p) { return ebene->proj(p); };
    // Undoes proj() for points in the plane; a corner off the plane comes back flattened onto it.
    const EntProj entproj = [o, u, v](const Vec2 &p) { return o + u * p.x + v * p.y; };

    QList<Vec2> aussen;
    for (const Vec3 &p : punkte)
        aussen.append(proj(p));
    QList<QList<Vec2>> loecher2d;
    for (const QList<Vec3> &loch : loecher) {
        if (loch.size() < 3)
            continue;
        QList<Vec2> ring;
        for (const Vec3 &p : loch)
            ring.append(proj(p));
        loecher2d.append(ring);
    }
    if (!loecher2d.isEmpty()) {
        if (std::optional<Triangulierung> t = trianguliereMitLoechern(aussen, loecher2d, entproj))
            return *t;
        return gitterSubtraktion(aussen, loecher2d, entproj);
    }
    QList<int> indizes;
    for (int i = 0; i < punkte.size(); ++i)
        indizes.append(i);
    // Turns the indices rather than the corners, so that they still fit `punkte`, which is
    // returned in the caller's order.
    if (flaeche(aussen) < 0)
        std::reverse(indizes.begin(), indizes.end());
    return {earClip(indizes, aussen), punkte};
}

} // namespace raster::triangulierung
