#pragma once

#include <algorithm>
#include <cmath>

namespace raster {

// A share of light or cover between 0 and 1. A model's broken value (NaN) counts as none, so
// that it darkens one face instead of poisoning every sum it enters.
[[nodiscard]] inline double klemme01(double w)
{
    return std::isnan(w) ? 0.0 : std::clamp(w, 0.0, 1.0);
}

} // namespace raster
