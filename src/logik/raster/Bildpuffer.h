#pragma once

#include <cstdint>
#include <vector>

namespace raster {

// One frame: colour as 0xAABBGGRR (bytes R, G, B, A in memory) and depth z / w per pixel, row
// by row from the top-left.
struct Bildpuffer
{
    int breite = 0;
    int hoehe = 0;
    std::vector<std::uint32_t> farbe;
    std::vector<float> tiefe;

    Bildpuffer() = default;
    Bildpuffer(int breite, int hoehe);
    // Transparent black, so uncovered pixels let the canvas background show; depth far away.
    void leeren();
    // The size `breite` × `hoehe` (each at least 1), cleared; memory already held is used again.
    void neueGroesse(int breite, int hoehe);
};

} // namespace raster
