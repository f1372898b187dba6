#include "logik/raster/GlasPuffer.h"

#include "logik/beleuchtung/Doppelwert.h"

#include <algorithm>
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
    werte[0] = __builtin_convertvector(farbe & byte, F) * anteil;
    werte[1] = __builtin_convertvector((farbe >> 8) & byte, F) * anteil;
    werte[2] = __builtin_convertvector((farbe >> 16) & byte, F) * anteil;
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
    // the shifts spelled out: a loop over them stayed a loop, each channel through memory
    const F r = werte[0] * kehr + 0.5f, g = werte[1] * kehr + 0.5f, b = werte[2] * kehr + 0.5f;
    const G neu = __builtin_convertvector((a < byte ? a : byte) + 0.5f, G) << 24
        | __builtin_convertvector(r < byte ? r : byte, G)
        | __builtin_convertvector(g < byte ? g : byte, G) << 8
        | __builtin_convertvector(b < byte ? b : byte, G) << 16;
    farbe = a > 0 ? neu : farbe;
}

// `und`: each column's bits that every row taken so far has
QV_AUCH_AVX2 void zerlegeZeile(float *const (&ebenen)[4],
                               std::uint32_t *und,
                               const std::uint32_t *farbe,
                               int spalteVon,
                               int spalteBis)
{
    float *const rot = ebenen[0], *const gruen = ebenen[1], *const blau = ebenen[2],
                 *const alpha = ebenen[3];
    int j = spalteVon;
    for (; j + 8 <= spalteBis + 1; j += 8) {
        EbenenGanz f, u;
        std::memcpy(&f, farbe + j, sizeof f);
        std::memcpy(&u, und + j, sizeof u);
        u &= f;
        std::memcpy(und + j, &u, sizeof u);
        EbenenFloat werte[4];
        zerlegt<EbenenGanz, EbenenFloat>(werte, f);
        std::memcpy(rot + j, &werte[0], sizeof werte[0]);
        std::memcpy(gruen + j, &werte[1], sizeof werte[1]);
        std::memcpy(blau + j, &werte[2], sizeof werte[2]);
        std::memcpy(alpha + j, &werte[3], sizeof werte[3]);
    }
    for (; j <= spalteBis; ++j) {
        const EinzelGanz f = {std::int32_t(farbe[j])};
        und[j] &= farbe[j];
        EinzelFloat werte[4];
        zerlegt<EinzelGanz, EinzelFloat>(werte, f);
        for (int k = 0; k < 4; ++k)
            ebenen[k][j] = werte[k][0];
    }
}

// `deckend`: every pixel of the columns is opaque, and their alpha plane was not kept
template <bool deckend>
[[gnu::always_inline]] inline void
setzeTeil(std::uint32_t *farbe, const float *const (&ebenen)[4], int spalteVon, int spalteBis)
{
    const float *const rot = ebenen[0], *const gruen = ebenen[1], *const blau = ebenen[2],
                       *const alpha = ebenen[3];
    int j = spalteVon;
    for (; j + 8 <= spalteBis + 1; j += 8) {
        EbenenFloat werte[4];
        std::memcpy(&werte[0], rot + j, sizeof werte[0]);
        std::memcpy(&werte[1], gruen + j, sizeof werte[1]);
        std::memcpy(&werte[2], blau + j, sizeof werte[2]);
        if constexpr (deckend)
            werte[3] = EbenenFloat {} + 255.0f;
        else
            std::memcpy(&werte[3], alpha + j, sizeof werte[3]);
        EbenenGanz f;
        std::memcpy(&f, farbe + j, sizeof f);
        zusammen<EbenenGanz, EbenenFloat>(f, werte);
        std::memcpy(farbe + j, &f, sizeof f);
    }
    for (; j <= spalteBis; ++j) {
        EinzelFloat werte[4];
        for (int k = 0; k < 3; ++k)
            werte[k] = EinzelFloat {ebenen[k][j]};
        werte[3] = EinzelFloat {deckend ? 255.0f : alpha[j]};
        EinzelGanz f = {std::int32_t(farbe[j])};
        zusammen<EinzelGanz, EinzelFloat>(f, werte);
        farbe[j] = std::uint32_t(f[0]);
    }
}

// the columns deckendVon … deckendBis (which may be none) without their alpha plane
QV_AUCH_AVX2 void setzeZeile(std::uint32_t *farbe,
                             const float *const (&ebenen)[4],
                             int spalteVon,
                             int spalteBis,
                             int deckendVon,
                             int deckendBis)
{
    if (deckendVon > deckendBis) {
        setzeTeil<false>(farbe, ebenen, spalteVon, spalteBis);
        return;
    }
    setzeTeil<false>(farbe, ebenen, spalteVon, deckendVon - 1);
    setzeTeil<true>(farbe, ebenen, deckendVon, deckendBis);
    setzeTeil<false>(farbe, ebenen, deckendBis + 1, spalteBis);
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
    m_breite = puffer.breite;
    m_basis = std::size_t(zeileVon) * breite;
    m_ebene = std::size_t(zeileBis - zeileVon) * breite + 8;
    if (m_werte.size() < 4 * m_ebene)
        m_werte.resize(4 * m_ebene);
    if (m_und.size() < breite)
        m_und.resize(breite);
    std::fill(m_und.begin(), m_und.end(), ~std::uint32_t(0));
    for (int zeile = zeileVon; zeile < zeileBis; ++zeile) {
        const std::size_t platz = std::size_t(zeile - zeileVon) * breite;
        float *const ebenen[4] = {
            ebene(0) + platz, ebene(1) + platz, ebene(2) + platz, ebene(3) + platz};
        zerlegeZeile(ebenen,
                     m_und.data(),
                     puffer.farbe.data() + std::size_t(zeile) * breite,
                     spalteVon,
                     spalteBis);
    }
    // the longest run of columns opaque in every row
    m_deckendVon = 0;
    m_deckendBis = -1;
    for (int j = spalteVon; j <= spalteBis;) {
        if (m_und[std::size_t(j)] >> 24 != 0xFF) {
            ++j;
            continue;
        }
        const int anfang = j;
        while (j <= spalteBis && m_und[std::size_t(j)] >> 24 == 0xFF)
            ++j;
        if (j - anfang > m_deckendBis - m_deckendVon + 1) {
            m_deckendVon = anfang;
            m_deckendBis = j - 1;
        }
    }
    // A group starting before the run, or ending past it, lays the alpha plane where it starts
    // and the seven columns on: those the planes were filled at.
    const int gruppen = m_deckendBis - m_deckendVon - 6;
    m_alphaFreiAnzahl = gruppen > 0 ? unsigned(gruppen) : 0u;
}

void GlasPuffer::zurueck(Bildpuffer &puffer) const
{
    const std::size_t breite = std::size_t(puffer.breite);
    for (int zeile = m_von; zeile < m_bis; ++zeile) {
        const float *const anfang = m_werte.data() + std::size_t(zeile - m_von) * breite;
        const float *const ebenen[4] = {
            anfang, anfang + m_ebene, anfang + 2 * m_ebene, anfang + 3 * m_ebene};
        setzeZeile(puffer.farbe.data() + std::size_t(zeile) * breite,
                   ebenen,
                   m_spalteVon,
                   m_spalteBis,
                   m_deckendVon,
                   m_deckendBis);
    }
}

} // namespace raster::rasterizer
