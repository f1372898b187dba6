#include "logik/raster/Bildpuffer.h"

#include <algorithm>
#include <cstddef>

namespace raster {

namespace {
constexpr float leereTiefe = 1e30f;
}

Bildpuffer::Bildpuffer(int b, int h)
    : breite(std::max(b, 1))
    , hoehe(std::max(h, 1))
    , farbe(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe))
    , tiefe(farbe.size())
{}

void Bildpuffer::neueGroesse(int b, int h)
{
    breite = std::max(b, 1);
    hoehe = std::max(h, 1);
    const std::size_t n = static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe);
    // one pass over each buffer: assigning writes the cleared values directly
    farbe.assign(n, 0u);
    tiefe.assign(n, leereTiefe);
}

void Bildpuffer::leeren()
{
    std::fill(farbe.begin(), farbe.end(), 0u);
    std::fill(tiefe.begin(), tiefe.end(), leereTiefe);
}

} // namespace raster
