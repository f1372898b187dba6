#pragma once

#include "kern/geo3d/Vec2.h"
#include "kern/geo3d/Vec3.h"

#include <QList>

#include <array>
#include <optional>

namespace raster {

// Triangles of a planar face: three indices per triangle into `punkte`. Empty when the face
// cannot be triangulated.
struct Triangulierung
{
    QList<int> indizes;
    QList<geo3d::Vec3> punkte;
};

namespace triangulierung {

// A planar face with holes, about its plane normal (any length). Faces without holes keep
// their own corners; holed faces are rebuilt in the plane through the first corner.
[[nodiscard]] Triangulierung trianguliere(const QList<geo3d::Vec3> &punkte,
                                          const QList<QList<geo3d::Vec3>> &loecher,
                                          const geo3d::Vec3 &normale);

// The corners of trianguliere()'s one triangle of a face of three corners without holes, in
// its order, without building the lists: none where it gives none.
[[nodiscard]] std::optional<std::array<int, 3>> dreieckFolge(const QList<geo3d::Vec3> &punkte,
                                                             const geo3d::Vec3 &normale);

// Ear clipping of a simple counter-clockwise polygon; bounded to n² + 10 passes.
[[nodiscard]] QList<int> earClip(const QList<int> &indizes, const QList<geo3d::Vec2> &punkte);

// Signed area of a closed ring, positive counter-clockwise.
[[nodiscard]] double flaeche(const QList<geo3d::Vec2> &ring);

} // namespace triangulierung
} // namespace raster
