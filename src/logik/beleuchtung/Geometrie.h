#pragma once

#include <QList>
#include <QPointF>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Plain vector geometry of the lighting engine: metres, z upwards from the floor.
namespace beleuchtung {

struct Vec3
{
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vec3 &) const = default;
    [[nodiscard]] Vec3 operator-(const Vec3 &b) const { return {x - b.x, y - b.y, z - b.z}; }
    [[nodiscard]] Vec3 operator+(const Vec3 &b) const { return {x + b.x, y + b.y, z + b.z}; }
    [[nodiscard]] Vec3 operator*(double f) const { return {x * f, y * f, z * f}; }
    [[nodiscard]] Vec3 operator/(double f) const { return {x / f, y / f, z / f}; }
    [[nodiscard]] Vec3 negiert() const { return {-x, -y, -z}; }
    [[nodiscard]] double dot(const Vec3 &b) const { return x * b.x + y * b.y + z * b.z; }
    [[nodiscard]] double laenge() const { return std::sqrt(dot(*this)); }
};

// Even-odd ray casting; the same rule for every inside test of the engine.
[[nodiscard]] bool punktInPolygon(const QPointF &punkt, const QList<QPointF> &polygon);

// Plan segments p1–p2 and p3–p4 cross; an end point lying exactly on the other segment counts,
// collinear overlapping segments do not.
[[nodiscard]] bool
linienSchneidenSich(const QPointF &p1, const QPointF &p2, const QPointF &p3, const QPointF &p4);

// The plan-view line between a and b, shortened by 1 mm at each end, crosses no outline edge.
[[nodiscard]] bool sichtlinieFreiXY(const Vec3 &a, const Vec3 &b, const QList<QPointF> &umriss);

// An outline edge with its box, for testing many sight lines against one outline.
struct SichtKante
{
    QPointF p;
    QPointF q;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    // q − p, and the largest coordinate's magnitude (at least 1), for the sides of a sight line
    double ex = 0, ey = 0, groesse = 1;
    // |q − p|
    double laenge = 0;
};
// The edges a sight line between two points of the room can cross: those off the outline's
// convex hull. The hull lies on one side of each of its edges, so a line between two points
// within it never crosses one; points on such an edge's line meet it only lying along it, as
// two patches of one wall, which face the same way and are never tested against each other.
[[nodiscard]] std::vector<SichtKante> sichtKanten(const QList<QPointF> &umriss);
// The same answer as the test above on the outline the edges came from, for points of the room.
[[nodiscard]] bool
sichtlinieFreiXY(const Vec3 &a, const Vec3 &b, const std::vector<SichtKante> &kanten);
// The test above for the sight lines from each of `n` points (x[i], y[i]) to the point (bx, by),
// as far as the sides of the edges tell it: `antwort[i]` 1 free, 0 met, 2 where only the test
// itself can tell (an end within a centimetre of the other, a line through an edge's corner).
// Where it tells, the answer is the test's: the same sides from the same operations, and a point
// on an edge's line with the far point a centimetre or more off it counts as free, as below.
void sichtlinienVorab(const std::vector<SichtKante> &kanten,
                      const double *x,
                      const double *y,
                      std::size_t n,
                      double bx,
                      double by,
                      std::uint8_t *antwort);
// Every sight line from (x, y) to a point of the plan box [minX, maxX] × [minY, maxY] is free:
// each edge lies beside the lines' box, or the point and the box lie on one side of the edge's
// line, or the edge lies on one side of every such line, each clear of the test's tolerances, or
// the box lies along the edge's line with the point a centimetre or more off it, or the point on
// that line with the box a centimetre or more on one side.
[[nodiscard]] bool punktZuBoxFrei(const std::vector<SichtKante> &kanten,
                                  double x,
                                  double y,
                                  double minX,
                                  double maxX,
                                  double minY,
                                  double maxY);
// Every sight line within the plan box [minX, maxX] × [minY, maxY] is free: no edge comes near
// it, so the test above passes over every edge for each of them.
[[nodiscard]] bool boxFernVonKanten(
    const std::vector<SichtKante> &kanten, double minX, double maxX, double minY, double maxY);

// No interior angle above 180°: then every sight line between points of the room is free, and
// the test above can be skipped without changing any value.
[[nodiscard]] bool istKonvex(const QList<QPointF> &umriss);

} // namespace beleuchtung
