/*
 * Looks up texels in shared arrays, either the nearest one or a blend of four; both ways check
 * gueltig() first, which keeps the later indexing in bounds.
 */
#include "logik/raster/RasterTextur.h"

#include <algorithm>
#include <cmath>

namespace raster {

std::uint32_t RasterTextur::abtasten(double u, double v) const
{
    // The recursion ends after one step, as the fallback is a valid 1×1 texture.
    if (!gueltig())
        return fallbackTextur().abtasten(0, 0);
    // With breite 4, u = 0.5 picks column 2, and u = 1 gives 4, clamped to 3.
    const int x = texelIndex(std::floor(u * breite), breite);
    const int y = texelIndex(std::floor(v * hoehe), hoehe);
    return (*pixel)[static_cast<std::size_t>(y) * breite + x];
}

RasterTextur::GreyAlpha RasterTextur::abtastenBilinearGreyAlpha(double u, double v) const
{
    if (!gueltig())
        return {};
    // Texel centres lie at half steps: breite 4 and u = 0.5 give 1.5, so columns 1 and 2 weigh
    // half each.
    double fx = u * breite - 0.5;
    double fy = v * hoehe - 0.5;
    // std::clamp would let NaN through to the integer cast, which is undefined for it.
    fx = std::isnan(fx) ? 0.0 : std::clamp(fx, 0.0, double(breite - 1));
    fy = std::isnan(fy) ? 0.0 : std::clamp(fy, 0.0, double(hoehe - 1));
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const int x1 = std::min(x0 + 1, breite - 1);
    const int y1 = std::min(y0 + 1, hoehe - 1);
    const double wx = fx - x0;
    const double wy = fy - y0;
    const auto &p = *pixel;
    const auto texel = [&](int x, int y) { return p[static_cast<std::size_t>(y) * breite + x]; };
    const std::uint32_t t00 = texel(x0, y0);
    const std::uint32_t t10 = texel(x1, y0);
    const std::uint32_t t01 = texel(x0, y1);
    const std::uint32_t t11 = texel(x1, y1);
    const double g00 = (1 - wx) * (1 - wy);
    const double g10 = wx * (1 - wy);
    const double g01 = (1 - wx) * wy;
    const double g11 = wx * wy;
    const auto a = [](std::uint32_t t) { return double(t >> 24); };
    const auto r = [](std::uint32_t t) { return double(t & 0xFF); };
    return {a(t00) * g00 + a(t10) * g10 + a(t01) * g01 + a(t11) * g11,
            r(t00) * g00 + r(t10) * g10 + r(t01) * g01 + r(t11) * g11};
}

RasterTextur texturAus(int breite, int hoehe, std::vector<std::uint32_t> pixel)
{
    RasterTextur t;
    t.breite = breite;
    t.hoehe = hoehe;
    t.pixel = std::make_shared<const std::vector<std::uint32_t>>(std::move(pixel));
    return t;
}

const RasterTextur &fallbackTextur()
{
    // Built once, on the first call, even when several threads arrive together.
    static const RasterTextur grau = texturAus(1, 1, {0xFFBDBDBDu});
    return grau;
}

} // namespace raster
