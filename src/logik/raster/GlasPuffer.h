#pragma once

#include "logik/raster/Bildpuffer.h"

#include <cstddef>
#include <vector>

namespace raster::rasterizer {

// A few rows' colours while their glass is drawn: red, green and blue times alpha (0 … 255) and
// alpha itself, each in a plane of its own in single precision, taken from the frame before the
// first glass and written back after the last. A layer of glass is then a multiplication and an
// addition per plane and pixel, with no bytes taken apart and packed again and no division, and
// the colour is rounded once when it leaves instead of at every layer. Pixels no glass reached
// come back as they were.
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

private:
    std::vector<float> m_werte;
    std::size_t m_ebene = 0;
    std::size_t m_basis = 0;
    int m_von = 0;
    int m_bis = 0;
    int m_spalteVon = 0;
    int m_spalteBis = -1;
};

} // namespace raster::rasterizer
