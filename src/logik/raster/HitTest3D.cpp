/*
 * Finds what lies under a tap on the 3D view. treffer gives the id of the nearest face or mesh
 * instance, malZielTreffer the nearest thing to paint, with its type and, for a mesh, the triangle
 * group. Both project outlines to the screen and test the tap there, then compare hits by camera
 * depth through one Bester, which first sees the faces and then the triangles from meshTreffer.
 * Faces the frame would not draw are left out beforehand by the pipeline's own rule, so a tap goes
 * through them to what is visible.
 */
#include "logik/raster/HitTest3D.h"

#include "kern/geo3d/Polygon.h"
#include "logik/raster/RasterPipeline.h"
#include "logik/szene/Szene3D.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace raster::hittest {

using geo3d::Vec2;
using geo3d::Vec3;

namespace {

// a face seen nearly edge-on is hit within this many pixels of its outline
constexpr double kantenNaehePx = 5;
// The margin applies only when the shorter side of the projected bounds is below this: 8 by 200
// pixels qualifies, 40 by 200 does not.
constexpr double kantenSchmalPx = 12;

// Twice the signed area of triangle p, q, r; the sign tells on which side of the line through q
// and r the point p lies.
double kante(const Vec2 &p, const Vec2 &q, const Vec2 &r)
{
    return (p.x - r.x) * (q.y - r.y) - (q.x - r.x) * (p.y - r.y);
}

// Inside when no two signs differ, whichever way the triangle winds; a zero, meaning on an edge
// line, goes with either. For (0,0), (4,0), (0,4) the point (1,1) gives 4, 8, 4 and is inside,
// while (5,5) gives 20, -24, 20 and is outside.
bool punktInDreieck(const Vec2 &p, const Vec2 &a, const Vec2 &b, const Vec2 &c)
{
    const double d1 = kante(p, a, b), d2 = kante(p, b, c), d3 = kante(p, c, a);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

Vec3 schwerpunkt(const QList<Vec3> &punkte)
{
    Vec3 s;
    for (const Vec3 &p : punkte)
        s += p;
    return punkte.isEmpty() ? s : s / double(punkte.size());
}

// Camera depth where the ray meets the plane through p0 with normal n, which need not have unit
// length. There is none for a degenerate normal, a ray parallel to the plane, or a crossing at or
// behind the ray's origin. The result is kameraTiefe and not the ray parameter t, so it compares
// directly with the centroid depths used as a fallback.
std::optional<double>
ebenenTiefe(const Kamera3D &kamera, const Strahl &r, const Vec3 &p0, const Vec3 &n)
{
    if (n.laengeQuadrat() < 1e-12)
        return std::nullopt;
    const double s = n.dot(r.richtung);
    if (std::abs(s) < 1e-9)
        return std::nullopt;
    const double t = n.dot(p0 - r.ursprung) / s;
    if (!(t > 0))
        return std::nullopt;
    return kamera.kameraTiefe(r.ursprung + r.richtung * t);
}

// All or nothing: the polygon tests need the complete outline, so one corner without a projection
// gives none.
std::optional<QList<Vec2>>
projiziereAlle(const QList<Vec3> &punkte, const Kamera3D &kamera, const QSizeF &groesse)
{
    QList<Vec2> aus;
    aus.reserve(punkte.size());
    for (const Vec3 &p : punkte) {
        const std::optional<Vec2> s = kamera.projiziere(p, groesse);
        if (!s)
            return std::nullopt;
        aus.append(*s);
    }
    return aus;
}

bool punktNahPolygon(const Vec2 &p, const QList<Vec2> &poly)
{
    if (poly.size() < 2)
        return false;
    for (qsizetype i = 0; i < poly.size(); ++i) {
        const Vec2 &a = poly[i];
        // The modulo closes the outline with the edge from the last corner back to the first.
        const Vec2 &b = poly[(i + 1) % poly.size()];
        const Vec2 ab = b - a;
        // Edges without length would divide by zero below; their end points belong to the
        // neighbouring edges anyway.
        if (ab.laengeQuadrat() < 1e-9)
            continue;
        // Clamping keeps the nearest point on the edge itself. For the edge (0,0) to (10,0) and
        // the tap (12,3), t = 1.2 becomes 1, and the squared distance 4 + 9 = 13 is within 25.
        const double t = std::clamp((p - a).dot(ab) / ab.laengeQuadrat(), 0.0, 1.0);
        if ((p - (a + ab * t)).laengeQuadrat() <= kantenNaehePx * kantenNaehePx)
            return true;
    }
    return false;
}

// With z as height, a ceiling is dropped when the eye is above it and a floor when the eye is
// below. With a ceiling at 2.5 and the eye at 6, the tap reaches the room underneath. Of the
// walls, only those whose normal points straight up or down are affected. In single-room view
// nothing is dropped here.
bool istCutawayGecullt(const Flaeche3D &f, const Vec3 &auge, bool einzelraum)
{
    if (einzelraum || f.punkte.size() < 3)
        return false;
    const double zm = (f.punkte[0].z + f.punkte[1].z + f.punkte[2].z) / 3;
    if (f.typ == Flaechentyp::decke)
        return auge.z > zm;
    if (f.typ == Flaechentyp::boden)
        return auge.z < zm;
    if (f.typ != Flaechentyp::wand || !f.normale)
        return false;
    const Vec3 &n = *f.normale;
    if (std::abs(n.x) >= 0.001 || std::abs(n.y) >= 0.001)
        return false;
    return (n.z > 0 && auge.z > zm) || (n.z < 0 && auge.z < zm);
}

bool paintbar(Flaechentyp t)
{
    switch (t) {
    case Flaechentyp::wand:
    case Flaechentyp::boden:
    case Flaechentyp::decke:
    case Flaechentyp::dach:
    case Flaechentyp::tuer:
    case Flaechentyp::fenster:
    case Flaechentyp::durchbruch:
        return true;
    default:
        return false;
    }
}

// The face as the frame draws it: the same cut-away and back-face rules as the pipeline, on the
// face's first three corners. Without a room centre nothing is cut away.
bool imBildVerborgen(const Flaeche3D &f, const Kamera3D &kamera, const Ausschnitt &ausschnitt)
{
    // Reads the first three corners unchecked, so callers must test the corner count first, as
    // both do.
    const bool ausblendbar = f.typ == Flaechentyp::boden || f.typ == Flaechentyp::decke
        || f.typ == Flaechentyp::wand || f.typ == Flaechentyp::dach || f.typ == Flaechentyp::fenster
        || f.typ == Flaechentyp::tuer;
    const bool nurEinzelraum = f.typ == Flaechentyp::decke || f.typ == Flaechentyp::dach
        || f.typ == Flaechentyp::fenster || f.typ == Flaechentyp::tuer;
    // Only the camera fields set here differ from their defaults; if verborgen comes to depend on
    // another one, it must be filled in here too.
    KameraDaten k;
    k.kameraPosition = kamera.kameraPosition();
    k.raumZentrum = ausschnitt.raumZentrum;
    k.einzelraum = ausschnitt.einzelraum;
    // std::clamp would pass NaN through, so it is turned into fully transparent first.
    const double opazitaet = std::isnan(f.deckkraft) ? 0.0 : std::clamp(f.deckkraft, 0.0, 1.0);
    return pipeline::verborgen(f.punkte[0],
                               f.punkte[1],
                               f.punkte[2],
                               ausblendbar,
                               nurEinzelraum,
                               f.normale,
                               f.ausblendNormale,
                               opazitaet,
                               k);
}

// The nearest candidate so far. One instance serves faces and meshes alike, and as faces are
// offered first, they win a tie.
struct Bester
{
    double tiefe = INFINITY;
    bool gefunden = false;
    // strictly nearer replaces, so on equal depth the earlier candidate stays
    bool nimmt(double t)
    {
        // `gefunden` lets the first candidate in even at infinite depth, where the comparison
        // alone would refuse it.
        if (gefunden && !(t < tiefe))
            return false;
        tiefe = t;
        gefunden = true;
        return true;
    }
};

// Depth at the tapped point where possible, since a large face can lie far from its centroid: a
// floor centred at depth 4 but tapped at depth 9 must lose to a wall at 7. The centroid serves
// when there is no ray or it misses the plane. Needs at least three corners.
double flaechenTiefe(const Kamera3D &kamera, const std::optional<Strahl> &r, const QList<Vec3> &p)
{
    if (r) {
        if (const std::optional<double> t =
                ebenenTiefe(kamera, *r, p[0], (p[1] - p[0]).kreuz(p[2] - p[0])))
            return *t;
    }
    return kamera.kameraTiefe(schwerpunkt(p));
}

// Mesh triangles under the tap; calls `treffer(instanz, gruppe, tiefe)` for each.
template <typename F>
void meshTreffer(const Szene3D &szene,
                 const Kamera3D &kamera,
                 const std::optional<Strahl> &r,
                 const Vec2 &tap,
                 const QSizeF &groesse,
                 F &&treffer)
{
    for (const MeshInstanz3D &instanz : szene.meshes) {
        if (!instanz.mesh || instanz.mesh->vertices.isEmpty() || instanz.mesh->dreiecke.isEmpty())
            continue;
        const Mesh3D &mesh = *instanz.mesh;
        // Transformed once per instance, because triangles share vertices.
        QList<Vec3> welt;
        welt.reserve(mesh.vertices.size());
        for (const Vertex3D &v : mesh.vertices)
            welt.append(instanz.transform.punkt(v.position));
        // coarse test on the projected bounds grown by a pixel; unbounded when a corner lies
        // behind the camera
        double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        bool unbegrenzt = false;
        for (const Vec3 &p : welt) {
            const std::optional<Vec2> s = kamera.projiziere(p, groesse);
            if (!s) {
                unbegrenzt = true;
                break;
            }
            minX = std::min(minX, s->x);
            maxX = std::max(maxX, s->x);
            minY = std::min(minY, s->y);
            maxY = std::max(maxY, s->y);
        }
        if (!unbegrenzt
            && !(tap.x >= minX - 1 && tap.x <= maxX + 1 && tap.y >= minY - 1 && tap.y <= maxY + 1))
            continue;
        const qsizetype n = welt.size();
        for (const Dreieck3D &d : mesh.dreiecke) {
            // Indices outside the vertex list would read beyond `welt`.
            if (d.a < 0 || d.b < 0 || d.c < 0 || d.a >= n || d.b >= n || d.c >= n)
                continue;
            const std::optional<Vec2> a = kamera.projiziere(welt[d.a], groesse);
            const std::optional<Vec2> b = kamera.projiziere(welt[d.b], groesse);
            const std::optional<Vec2> c = kamera.projiziere(welt[d.c], groesse);
            // Either winding passes, so a triangle is also hit from behind.
            if (!a || !b || !c || !punktInDreieck(tap, *a, *b, *c))
                continue;
            const Vec3 &A = welt[d.a], &B = welt[d.b], &C = welt[d.c];
            std::optional<double> t;
            if (r)
                t = ebenenTiefe(kamera, *r, A, (B - A).kreuz(C - A));
            treffer(instanz, d.gruppe, t ? *t : kamera.kameraTiefe((A + B + C) / 3.0));
        }
    }
}

} // namespace

std::optional<QString> treffer(const Szene3D &szene,
                               const Kamera3D &kamera,
                               const Vec2 &tap,
                               const QSizeF &groesse,
                               const Ausschnitt &ausschnitt)
{
    // Negated comparisons, so a NaN size is turned away along with zero and negative ones.
    if (!(groesse.width() > 0) || !(groesse.height() > 0))
        return std::nullopt;
    const std::optional<Strahl> r = kamera.strahl(tap, groesse);
    Bester bester;
    std::optional<QString> id;
    for (const Flaeche3D &f : szene.flaechen) {
        // A face without an id is passed over before it can claim a depth, so it does not cover
        // what lies behind it.
        if (!f.id || f.punkte.size() < 3 || imBildVerborgen(f, kamera, ausschnitt))
            continue;
        const std::optional<QList<Vec2>> s = projiziereAlle(f.punkte, kamera, groesse);
        if (!s || !geo3d::punktInPolygon(tap, *s, geo3d::regelEbene))
            continue;
        if (bester.nimmt(flaechenTiefe(kamera, r, f.punkte)))
            id = f.id;
    }
    meshTreffer(
        szene, kamera, r, tap, groesse, [&](const MeshInstanz3D &instanz, int, double tiefe) {
            if (bester.nimmt(tiefe))
                id = instanz.id;
        });
    return id;
}

// Stricter than treffer: the face must be of a paintable type, turned towards the eye and not
// tapped through a hole. In return, a very narrow face may be missed by a few pixels.
std::optional<MalZiel3D> malZielTreffer(const Szene3D &szene,
                                        const Kamera3D &kamera,
                                        const Vec2 &tap,
                                        const QSizeF &groesse,
                                        const Ausschnitt &ausschnitt)
{
    if (!(groesse.width() > 0) || !(groesse.height() > 0))
        return std::nullopt;
    const std::optional<Strahl> r = kamera.strahl(tap, groesse);
    const Vec3 auge = kamera.kameraPosition();
    Bester bester;
    std::optional<MalZiel3D> ziel;
    for (const Flaeche3D &f : szene.flaechen) {
        if (!f.id || !paintbar(f.typ) || f.punkte.size() < 3)
            continue;
        const Vec3 c = schwerpunkt(f.punkte);
        // Zero or less means the eye is behind the face or exactly in its plane. A face without a
        // normal is not filtered here.
        if (f.normale && f.normale->dot(auge - c) <= 0)
            continue;
        if (istCutawayGecullt(f, auge, ausschnitt.einzelraum)
            || imBildVerborgen(f, kamera, ausschnitt))
            continue;
        const std::optional<QList<Vec2>> s = projiziereAlle(f.punkte, kamera, groesse);
        if (!s)
            continue;
        if (!geo3d::punktInPolygon(tap, *s, geo3d::regelEbene)) {
            double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
            for (const Vec2 &p : *s) {
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
            if (std::min(maxX - minX, maxY - minY) >= kantenSchmalPx || !punktNahPolygon(tap, *s))
                continue;
        }
        // Must be settled before `nimmt`: a face tapped through its hole would otherwise record
        // its depth and block whatever is seen through the opening.
        bool imLoch = false;
        for (const QList<Vec3> &loch : f.loecher) {
            if (loch.size() < 3)
                continue;
            const std::optional<QList<Vec2>> l = projiziereAlle(loch, kamera, groesse);
            if (l && geo3d::punktInPolygon(tap, *l, geo3d::regelEbene)) {
                imLoch = true;
                break;
            }
        }
        if (imLoch)
            continue;
        if (bester.nimmt(flaechenTiefe(kamera, r, f.punkte)))
            ziel = MalZiel3D {*f.id, f.typ, std::nullopt};
    }
    meshTreffer(szene,
                kamera,
                r,
                tap,
                groesse,
                [&](const MeshInstanz3D &instanz, int gruppe, double tiefe) {
                    // Meshes skip the paintable check and are reported as moebel; the group tells
                    // which part of the mesh was hit.
                    if (bester.nimmt(tiefe))
                        ziel = MalZiel3D {instanz.id, Flaechentyp::moebel, gruppe};
                });
    return ziel;
}

} // namespace raster::hittest
