#include "logik/raster/GlasPuffer.h"

#include "logik/beleuchtung/Doppelwert.h"

#include <cstdint>
#include <cstring>

namespace raster::rasterizer {

namespace {

using EbenenGanz = std::int32_t __attribute__((vector_size(32)));
using EbenenFloat = float __attribute__((vector_size(32)));
using EinzelGanz = std::int32_t __attribute__((vector_size(4)));
using EinzelFloat = float __attribute__((vector_size(4)));

// A pixel's planes from its colour: each channel times alpha / 255, alpha as it is (alpha 255
// times the reciprocal of 255 rounds to 1 exactly, so an opaque pixel's channels are its bytes).
// Lanes or single values alike, with the same operations in the same order (through references:
// vectors returned by value would change the calling convention of the build without AVX).
template <typename G, typename F> [[gnu::always_inline]] inline void zerlegt(F (&werte)[4], G farbe)
{
    const G byte = G {} + 0xFF;
    const F alpha = __builtin_convertvector((farbe >> 24) & byte, F);
    const F anteil = alpha * (1.0f / 255.0f);
    for (int k = 0; k < 3; ++k)
        werte[k] = __builtin_convertvector((farbe >> (8 * k)) & byte, F) * anteil;
    werte[3] = alpha;
}

// The colour back from the planes, where alpha is left: each channel divided by alpha / 255
// and rounded, alpha rounded. An untouched pixel comes back as it was (its quotients lie within
// a few units in the last place of its bytes). Where alpha is 0 no glass came, and the pixel
// keeps its bytes.
template <typename G, typename F>
[[gnu::always_inline]] inline void zusammen(G &farbe, const F (&werte)[4])
{
    const F byte = F {} + 255.0f;
    const F a = werte[3];
    const F kehr = byte / a;
    G neu = __builtin_convertvector((a < byte ? a : byte) + 0.5f, G) << 24;
    for (int k = 0; k < 3; ++k) {
        const F c = werte[k] * kehr + 0.5f;
        neu |= __builtin_convertvector(c < byte ? c : byte, G) << (8 * k);
    }
    farbe = a > 0 ? neu : farbe;
}

QV_AUCH_AVX2 void
zerlegeZeile(float *const (&ebenen)[4], const std::uint32_t *farbe, int spalteVon, int spalteBis)
{
    int j = spalteVon;
    for (; j + 8 <= spalteBis + 1; j += 8) {
        EbenenGanz f;
        std::memcpy(&f, farbe + j, sizeof f);
        EbenenFloat werte[4];
        zerlegt<EbenenGanz, EbenenFloat>(werte, f);
        for (int k = 0; k < 4; ++k)
            std::memcpy(ebenen[k] + j, &werte[k], sizeof werte[k]);
    }
    for (; j <= spalteBis; ++j) {
        const EinzelGanz f = {std::int32_t(farbe[j])};
        EinzelFloat werte[4];
        zerlegt<EinzelGanz, EinzelFloat>(werte, f);
        for (int k = 0; k < 4; ++k)
            ebenen[k][j] = werte[k][0];
    }
}

QV_AUCH_AVX2 void
setzeZeile(std::uint32_t *farbe, const float *const (&ebenen)[4], int spalteVon, int spalteBis)
{
    int j = spalteVon;
    for (; j + 8 <= spalteBis + 1; j += 8) {
        EbenenFloat werte[4];
        for (int k = 0; k < 4; ++k)
            std::memcpy(&werte[k], ebenen[k] + j, sizeof werte[k]);
        EbenenGanz f;
        std::memcpy(&f, farbe + j, sizeof f);
        zusammen<EbenenGanz, EbenenFloat>(f, werte);
        std::memcpy(farbe + j, &f, sizeof f);
    }
    for (; j <= spalteBis; ++j) {
        EinzelFloat werte[4];
        for (int k = 0; k < 4; ++k)
            werte[k] = EinzelFloat {ebenen[k][j]};
        EinzelGanz f = {std::int32_t(farbe[j])};
        zusammen<EinzelGanz, EinzelFloat>(f, werte);
        farbe[j] = std::uint32_t(f[0]);
    }
}

} // namespace

void GlasPuffer::beginne(
    const Bildpuffer &puffer, int zeileVon, int zeileBis, int spalteVon, int spalteBis)
{
    const std::size_t breite = std::size_t(puffer.breite);
    m_von = zeileVon;
    m_bis = zeileBis;
    m_spalteVon = spalteVon;
    m_spalteBis = spalteBis;
    m_basis = std::size_t(zeileVon) * breite;
    m_ebene = std::size_t(zeileBis - zeileVon) * breite + 8;
    if (m_werte.size() < 4 * m_ebene)
        m_werte.resize(4 * m_ebene);
    for (int zeile = zeileVon; zeile < zeileBis; ++zeile) {
        const std::size_t platz = std::size_t(zeile - zeileVon) * breite;
        float *const ebenen[4] = {
            ebene(0) + platz, ebene(1) + platz, ebene(2) + platz, ebene(3) + platz};
        zerlegeZeile(
            ebenen, puffer.farbe.data() + std::size_t(zeile) * breite, spalteVon, spalteBis);
    }
}

void GlasPuffer::zurueck(Bildpuffer &puffer) const
{
    const std::size_t breite = std::size_t(puffer.breite);
    for (int zeile = m_von; zeile < m_bis; ++zeile) {
        const float *const anfang = m_werte.data() + std::size_t(zeile - m_von) * breite;
        const float *const ebenen[4] = {
            anfang, anfang + m_ebene, anfang + 2 * m_ebene, anfang + 3 * m_ebene};
        setzeZeile(
            puffer.farbe.data() + std::size_t(zeile) * breite, ebenen, m_spalteVon, m_spalteBis);
    }
}

} // namespace raster::rasterizer
