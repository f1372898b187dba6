#pragma once

#include "logik/raster/Bildpuffer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace raster::rasterizer {

// A few rows' colours while their glass is drawn: red, green and blue times alpha (0 … 255) and
// alpha itself, each in a plane of its own in single precision, taken from the frame before the
// first glass and written back after the last. A layer of glass is then a multiplication and an
// addition per plane and pixel, with no bytes taken apart and packed again and no division, and
// the colour is rounded once when it leaves instead of at every layer. Pixels no glass reached
// come back as they were. Glass keeps an opaque pixel opaque, so where every pixel of the rows
// is opaque over a run of columns the alpha plane is neither laid nor read back there: a strip's
// four planes (614 KB at 1600 columns) reach past a core's L2 cache, three of them less so.
class GlasPuffer
{
public:
    // The rows zeileVon ≤ row < zeileBis of `puffer`, columns spalteVon … spalteBis: no glass
    // may reach a pixel outside them.
    void
    beginne(const Bildpuffer &puffer, int zeileVon, int zeileBis, int spalteVon, int spalteBis);
    // the pixels taken in beginne() back into `puffer`
    void zurueck(Bildpuffer &puffer) const;

    // Plane k (0 red, 1 green, 2 blue, 3 alpha) for the pixel of the frame index − basis();
    // eight places may be read and written from every pixel of the rows on.
    [[nodiscard]] float *ebene(int k) { return m_werte.data() + std::size_t(k) * m_ebene; }
    [[nodiscard]] std::size_t basis() const { return m_basis; }
    // A group of eight starting at column c leaves the alpha plane alone when
    // unsigned(c − alphaFreiVon()) < alphaFreiAnzahl(): all its pixels are opaque in every row.
    [[nodiscard]] int alphaFreiVon() const { return m_deckendVon; }
    [[nodiscard]] unsigned alphaFreiAnzahl() const { return m_alphaFreiAnzahl; }
    [[nodiscard]] int breite() const { return m_breite; }

private:
    std::vector<float> m_werte;
    std::size_t m_ebene = 0;
    std::size_t m_basis = 0;
    int m_von = 0;
    int m_bis = 0;
    int m_spalteVon = 0;
    int m_spalteBis = -1;
    int m_breite = 0;
    // the longest run of columns opaque in every row, and how many groups may start in it
    int m_deckendVon = 0;
    int m_deckendBis = -1;
    unsigned m_alphaFreiAnzahl = 0;
    // per column the bits every row's colour has there
    std::vector<std::uint32_t> m_und;
};

} // namespace raster::rasterizer
