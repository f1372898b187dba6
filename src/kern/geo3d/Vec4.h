#pragma once

#include "kern/geo3d/Vec3.h"

namespace geo3d {

// A homogeneous point, e.g. in clip space before the divide by w.
struct Vec4
{
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;

    bool operator==(const Vec4 &) const = default;

    [[nodiscard]] constexpr Vec3 xyz() const { return {x, y, z}; }
};

} // namespace geo3d
