#pragma once

#include <cstdint>
#include <vector>

namespace raster {

// One frame: colour as 0xAABBGGRR (bytes R, G, B, A in memory) and depth z / w per pixel, row
// by row from the top-left.
struct Bildpuffer
{
    // the depth of a cleared pixel
    static constexpr float leereTiefe = 1e30f;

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
    // Which of the two buffers still hold an older frame.
    struct Ungeleert
    {
        bool farbe = true;
        bool tiefe = true;
    };
    // The same size, leaving the pixels of a buffer as they are where its memory suffices: the
    // caller clears every row of those with leereZeilen() before it is drawn or read, each
    // where it is about to draw it. A buffer that grows is cleared at once, as its new memory is
    // written anyway.
    [[nodiscard]] Ungeleert neueGroesseUngeleert(int breite, int hoehe);
    // the rows von ≤ row < bis of the buffers `welche` as leeren() leaves them
    void leereZeilen(int von, int bis, Ungeleert welche);
    // The colour memory of a frame handed on with its image, given back when the image is let
    // go: the next frame to grow its colour takes it instead of memory the system would fault in
    // and clear page by page. Any thread may give memory back.
    static void farbeZurueck(std::vector<std::uint32_t> &&farbe);
};

} // namespace raster
