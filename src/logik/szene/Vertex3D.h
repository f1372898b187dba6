#pragma once

#include "kern/geo3d/Vec2.h"
#include "kern/geo3d/Vec3.h"

// One vertex of a triangle mesh in the mesh's own coordinates (metres).
struct Vertex3D
{
    geo3d::Vec3 position;
    geo3d::Vec3 normale {0, 0, 1};
    geo3d::Vec2 uv;

    bool operator==(const Vertex3D &) const = default;
};
