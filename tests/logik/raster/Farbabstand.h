#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

// The largest difference of one channel between two frames' colours of the same size.
namespace rastertest {

inline int farbabstand(const std::vector<std::uint32_t> &a, const std::vector<std::uint32_t> &b)
{
    int groesste = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        for (int k = 0; k < 32; k += 8)
            groesste =
                std::max(groesste, std::abs(int((a[i] >> k) & 0xFF) - int((b[i] >> k) & 0xFF)));
    return groesste;
}

} // namespace rastertest
