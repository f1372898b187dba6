#pragma once

// What the drawing of one triangle and the drawing of a frame in strips share: a triangle's
// pixel bounds, the strips' and tiles' sizes and the depth test's margin.

#include "logik/raster/Bildpuffer.h"
#include "logik/raster/KleinsteGroesste.h"
#include "logik/raster/RasterDreieck.h"
#include "logik/raster/SoftwareRasterizer.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace raster::rasterizer {

// Pixel bounds from double corners: NaN or huge coordinates never reach an integer cast.
inline int begrenzt(double wert, int hoechstens)
{
    if (std::isnan(wert) || wert < 0)
        return 0;
    if (wert > hoechstens)
        return hoechstens;
    return static_cast<int>(wert);
}

struct Spanne
{
    int von = 0;
    int bis = -1;
};

// floor and ceil of a whole-number part that fits an integer, by a cast and one comparison:
// the same values as the library's (the sign of a zero aside, which no bound looks at), where
// the library is a call on processors without a rounding instruction, several times a triangle.
// Anything larger, infinite or no number takes the library's way.
inline double abgerundet(double v)
{
    if (!(std::abs(v) < 0x1p52))
        return std::floor(v);
    const double t = double(std::int64_t(v));
    return t > v ? t - 1 : t;
}

inline double aufgerundet(double v)
{
    if (!(std::abs(v) < 0x1p52))
        return std::ceil(v);
    const double t = double(std::int64_t(v));
    return t < v ? t + 1 : t;
}

// inlined: a frame asks it twice for each of its triangles
[[gnu::always_inline]] inline Spanne spanne(double a, double b, double c, int groesse)
{
    const double lo = abgerundet(kleinste(a, b, c));
    const double hi = aufgerundet(groesste(a, b, c) - 1e-9);
    if (std::isnan(lo) || std::isnan(hi) || hi < 0 || lo > groesse - 1)
        return {};
    return {begrenzt(lo, groesse - 1), begrenzt(hi, groesse - 1)};
}

// Rows of a strip: its colour and depth (1600 px × 24 × 8 bytes, 300 KB) fit a core's L2
// cache. Taller strips set a triangle up for fewer strips, lower ones keep the occlusion tiles
// finer; of 16, 20, 24, 28, 32 and 64 rows, 24 and 28 drew the frame fastest on one core.
constexpr int streifenZeilen = 24;
// columns of a tile of a strip whose farthest depth is kept for the occlusion test
constexpr int kachelSpalten = 16;
// how many triangles of a strip ahead their data is fetched from memory
constexpr std::size_t vorausHolen = 8;
// A pixel passes the depth test only when it is nearer than the buffer by more than this.
constexpr double tiefenAbstand = 1e-6;

// Four values side by side (a row's three edges, a span's three weights). On every x86-64
// processor the compiler keeps a vector in two SSE2 registers; the AVX2 build of the triangle loop
// (see QV_AUCH_AVX2) holds it in one. Each lane does the operations of the pixel-by-pixel code in
// the same order, so coverage is decided on the same values whichever way a row went.
using Vier = double __attribute__((vector_size(32)));
using VierMaske = std::int64_t __attribute__((vector_size(32)));
using VierFloat = float __attribute__((vector_size(16)));
using VierGanz = std::int32_t __attribute__((vector_size(16)));
using VierWort = std::uint32_t __attribute__((vector_size(16)));

// A triangle's columns and rows in the frame, worked out once for every strip it touches.
struct Rahmen
{
    Spanne spalten, zeilen;
};

[[gnu::always_inline]] inline Rahmen rahmenVon(const RasterDreieck &d, const Bildpuffer &puffer)
{
    return {spanne(d.x0, d.x1, d.x2, puffer.breite), spanne(d.y0, d.y1, d.y2, puffer.hoehe)};
}

class GlasPuffer;

// The span-wise drawing of one triangle over the rows [zeileVon, zeileBis), its bounds worked out
// before; `davor`: every pixel it covers there is known to pass the depth test. `glas`: where
// the strip's glass is gathered (GlasPuffer), for untextured glass of one alpha only, or null.
void dreiecksRasterIn(Bildpuffer &puffer,
                      const RasterDreieck &d,
                      const Rahmen &rahmen,
                      TiefeSchreiben tiefeSchreiben,
                      int zeileVon,
                      int zeileBis,
                      bool davor,
                      GlasPuffer *glas);

} // namespace raster::rasterizer
