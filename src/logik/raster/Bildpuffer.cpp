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

Bildpuffer::Ungeleert Bildpuffer::neueGroesseUngeleert(int b, int h)
{
    breite = std::max(b, 1);
    hoehe = std::max(h, 1);
    const std::size_t n = static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe);
    Ungeleert alt;
    alt.farbe = farbe.size() >= n;
    alt.tiefe = tiefe.size() >= n;
    if (alt.farbe)
        farbe.resize(n);
    else
        farbe.assign(n, 0u);
    if (alt.tiefe)
        tiefe.resize(n);
    else
        tiefe.assign(n, leereTiefe);
    return alt;
}

void Bildpuffer::leereZeilen(int von, int bis, Ungeleert welche)
{
    const std::size_t a = static_cast<std::size_t>(von) * static_cast<std::size_t>(breite);
    const std::size_t e = static_cast<std::size_t>(bis) * static_cast<std::size_t>(breite);
    if (welche.farbe)
        std::fill(farbe.begin() + std::ptrdiff_t(a), farbe.begin() + std::ptrdiff_t(e), 0u);
    if (welche.tiefe)
        std::fill(tiefe.begin() + std::ptrdiff_t(a), tiefe.begin() + std::ptrdiff_t(e), leereTiefe);
}

void Bildpuffer::leeren()
{
    std::fill(farbe.begin(), farbe.end(), 0u);
    std::fill(tiefe.begin(), tiefe.end(), leereTiefe);
}

} // namespace raster
