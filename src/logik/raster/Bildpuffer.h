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
    // The same size, leaving the pixels as they are: the caller clears every row with
    // leereZeilen() before it is drawn or read, each where it is about to draw it.
    void neueGroesseUngeleert(int breite, int hoehe);
    // the rows von ≤ row < bis as leeren() leaves them
    void leereZeilen(int von, int bis);
};

} // namespace raster
