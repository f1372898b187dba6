#pragma once

#include "kern/geo3d/Vec2.h"
#include "kern/geo3d/Vec3.h"
#include "logik/szene/Flaechentyp.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

// The renderer's lightmap texture; the scene only carries it to the renderer.
struct SchattenLightmap;

// One planar face of a 3D scene, optionally with holes. Metres; x and y as on the plan, z up.
// Without `normale` the face's normal is (p1 − p0) × (p2 − p0) of its first three corners.
struct Flaeche3D
{
    QList<geo3d::Vec3> punkte;
    // ARGB
    quint32 farbe = 0xFFC4C4C4;
    Flaechentyp typ = Flaechentyp::wand;
    // 1 opaque; consumers clamp to 0..1
    double deckkraft = 1;
    // honoured only for a triangle without holes and exactly three values
    std::optional<QList<double>> eckenDeckkraft;
    // pre-computed light per corner; ignored when its length differs from the corner count
    std::optional<QList<double>> eckenHelligkeit;
    // what picking and material painting report for this face
    std::optional<QString> id;
    QList<QList<geo3d::Vec3>> loecher;
    std::optional<geo3d::Vec3> normale;
    // the side from which the face disappears in the cut-away view (walls, windows, doors,
    // breakthroughs only)
    std::optional<geo3d::Vec3> ausblendNormale;
    std::shared_ptr<const SchattenLightmap> lightmap;
    // texture coordinate for `lightmap`; without it the lightmap's horizontal planar mapping
    std::function<geo3d::Vec2(const geo3d::Vec3 &)> uvMapper;
};

// Moved by its bytes when a list of faces grows, which then takes more memory in place rather
// than copying a scene's faces one by one into fresh pages. No member points into itself; the
// standard library's std::function keeps a target in place only when that is trivially copyable
// (GNU's library: others may keep a pointer to their own buffer).
#if defined(__GLIBCXX__)
Q_DECLARE_TYPEINFO(Flaeche3D, Q_RELOCATABLE_TYPE);
#endif
