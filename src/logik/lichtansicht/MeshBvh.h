#pragma once

#include "kern/geo3d/Mat4.h"
#include "kern/geo3d/Vec3.h"
#include "logik/szene/RasterAabb.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

struct Mesh3D;

namespace lichtansicht {

// A bounding-volume hierarchy over a placed mesh's triangles, for the exact shadow test of a
// furniture piece that carries a 3D model: a light path is blocked only where it really crosses
// a triangle, not wherever it crosses the piece's box.
class MeshBvh
{
public:
    struct Knoten
    {
        geo3d::Vec3 min {INFINITY, INFINITY, INFINITY};
        geo3d::Vec3 max {-INFINITY, -INFINITY, -INFINITY};
        int start = -1;
        int anzahl = 0;
        int links = -1;
        int rechts = -1;
    };
    struct Dreieck
    {
        geo3d::Vec3 a, b, c;
        geo3d::Vec3 mitte;
    };

    // The mesh placed by `transform`; triangles with an index outside the vertices are left out.
    [[nodiscard]] static MeshBvh ausMesh(const Mesh3D &mesh, const geo3d::Mat4 &transform);

    // Whether the segment a → b crosses a triangle; hits in its first 0.1 % and last 0.01 % do
    // not count, so a surface point and the luminaire never block themselves.
    [[nodiscard]] bool schneidetStrecke(const geo3d::Vec3 &a, const geo3d::Vec3 &b) const;

    [[nodiscard]] const std::vector<Knoten> &knoten() const { return m_knoten; }
    [[nodiscard]] const std::vector<Dreieck> &dreiecke() const { return m_dreiecke; }

private:
    int baue(int start, int ende, int tiefe);

    std::vector<Knoten> m_knoten;
    std::vector<Dreieck> m_dreiecke;
};

// The hierarchy of a piece's placed mesh from a cache of the last 50, keyed by the piece's id
// and checked against a signature of the mesh's serial and the transform, so a changed model
// or a moved piece is never answered with a stale hierarchy.
[[nodiscard]] std::shared_ptr<const MeshBvh>
holeOderBaueMeshBvh(const QString &id, const Mesh3D &mesh, const geo3d::Mat4 &transform);

// The signature of a mesh's serial and sizes and a transform.
[[nodiscard]] quint64 meshSignatur(const Mesh3D &mesh, const geo3d::Mat4 &transform);

// Gives the first obstacle carrying the piece's id the test against its placed mesh in place of
// the turned-box test; the box stays, so a path is blocked only where it crosses the box and a
// triangle. Further obstacles of the piece (its sub-boxes) keep their tests. Without an
// obstacle of that id nothing is built. Returns the obstacle changed, none when there is none.
RasterAabb *mitMeshTest(QList<RasterAabb> &hindernisse,
                        const QString &id,
                        const Mesh3D &mesh,
                        const geo3d::Mat4 &transform);

} // namespace lichtansicht
