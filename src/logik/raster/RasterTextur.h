#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// Texels are stored as the bytes R, G, B, A in memory; read as one 32-bit value that is
// 0xAABBGGRR only on a little-endian machine, which is all this renderer targets.
static_assert(std::endian::native == std::endian::little, "raster pixels assume little endian");

namespace raster {

// A plain texel array shared by every triangle that uses it; immutable once made.
struct RasterTextur
{
    int breite = 0;
    int hoehe = 0;
    // breite × hoehe texels, row by row from the top
    std::shared_ptr<const std::vector<std::uint32_t>> pixel;

    [[nodiscard]] bool gueltig() const
    {
        return breite > 0 && hoehe > 0 && pixel
            && pixel->size() >= static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe);
    }
    // Nearest texel; coordinates outside 0..1 take the edge texel, nothing wraps.
    [[nodiscard]] std::uint32_t abtasten(double u, double v) const;
    // Bilinear (coverage from A, grey from R), both 0..255.
    struct GreyAlpha
    {
        double deckung = 0;
        double grau = 0;
    };
    [[nodiscard]] GreyAlpha abtastenBilinearGreyAlpha(double u, double v) const;
};

[[nodiscard]] RasterTextur texturAus(int breite, int hoehe, std::vector<std::uint32_t> pixel);

// Stands in for an image that cannot be read, so a mesh is drawn grey instead of failing the
// frame.
[[nodiscard]] const RasterTextur &fallbackTextur();

// Index of a texel coordinate clamped to 0..n−1; NaN and out-of-range values never reach an
// integer cast.
[[nodiscard]] inline int texelIndex(double f, int n)
{
    if (!(f > 0))
        return 0;
    if (f >= n - 1)
        return n - 1;
    return static_cast<int>(f);
}

} // namespace raster

// A grey lightmap with its placement on one surface: a surface point (u, v) in metres has the
// texture coordinate ((u − ursprungU) / spanneU, (v − ursprungV) / spanneV).
struct SchattenLightmap
{
    raster::RasterTextur textur;
    double ursprungU = 0;
    double ursprungV = 0;
    double spanneU = 1;
    double spanneV = 1;
};
