#include "logik/raster/Bildpuffer.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <utility>

namespace raster {

namespace {

// Colour memory given back, the latest last. Two frames' worth cover a worker drawing one
// frame while the canvas shows the one before; more is let go.
struct Rueckgabe
{
    std::mutex sperre;
    std::vector<std::vector<std::uint32_t>> frei;
};

Rueckgabe &rueckgabe()
{
    // never destroyed: images may let go of their pixels while the program ends
    static auto *r = new Rueckgabe;
    return *r;
}

constexpr std::size_t hoechstensZurueck = 2;

// memory given back that holds `n` pixels, into `farbe`, if there is any
void nimmZurueck(std::vector<std::uint32_t> &farbe, std::size_t n)
{
    Rueckgabe &r = rueckgabe();
    std::lock_guard lock(r.sperre);
    for (std::size_t i = r.frei.size(); i-- > 0;)
        if (r.frei[i].capacity() >= n) {
            farbe.swap(r.frei[i]);
            r.frei.erase(r.frei.begin() + std::ptrdiff_t(i));
            return;
        }
}
} // namespace

void Bildpuffer::farbeZurueck(std::vector<std::uint32_t> &&farbe)
{
    if (farbe.capacity() == 0)
        return;
    std::vector<std::uint32_t> weg;
    Rueckgabe &r = rueckgabe();
    std::lock_guard lock(r.sperre);
    if (r.frei.size() == hoechstensZurueck) {
        // the oldest goes, freed outside the lock as `weg` leaves
        weg.swap(r.frei.front());
        r.frei.erase(r.frei.begin());
    }
    r.frei.push_back(std::move(farbe));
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
    if (farbe.capacity() < n)
        nimmZurueck(farbe, n);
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
