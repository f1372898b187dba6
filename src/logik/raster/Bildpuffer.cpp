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

void Bildpuffer::neueGroesseUngeleert(int b, int h)
{
    breite = std::max(b, 1);
    hoehe = std::max(h, 1);
    const std::size_t n = static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe);
    farbe.resize(n);
    tiefe.resize(n);
}

void Bildpuffer::leereZeilen(int von, int bis)
{
    const std::size_t a = static_cast<std::size_t>(von) * static_cast<std::size_t>(breite);
    const std::size_t e = static_cast<std::size_t>(bis) * static_cast<std::size_t>(breite);
    std::fill(farbe.begin() + std::ptrdiff_t(a), farbe.begin() + std::ptrdiff_t(e), 0u);
    std::fill(tiefe.begin() + std::ptrdiff_t(a), tiefe.begin() + std::ptrdiff_t(e), leereTiefe);
}

void Bildpuffer::leeren()
{
    std::fill(farbe.begin(), farbe.end(), 0u);
    std::fill(tiefe.begin(), tiefe.end(), leereTiefe);
}

} // namespace raster
