#pragma once

// The group loops of an untextured triangle of one alpha: its spans' pixels shaded, depth-tested
// and blended eight or sixteen at a time. Read by the triangle loop alone, whose builds for AVX2
// and AVX-512 inline them.

#include "logik/raster/SoftwareRasterizerTeile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace raster::rasterizer::spannen {

// The values stepped along a span: depth, and the brightness's perspective denominator and
// numerator.
struct SpannenWerte
{
    double tiefe, q, hell;
};

// What stays the same along every span of an untextured triangle of one alpha.
struct Einfarbig
{
    float fr, fg, fb;
    // alpha and 255 − alpha, of the type of the lanes they multiply in blending
    std::int32_t alpha;
    bool schreibeTiefe;
    SpannenWerte schritt;
    std::int32_t rest;
};

// Eight pixels' colours and depths in the buffer: the AVX2 build holds each in one register.
using AchtFloat = float __attribute__((vector_size(32)));
using AchtGanz = std::int32_t __attribute__((vector_size(32)));
using AchtWort = std::uint32_t __attribute__((vector_size(32)));
// eight pixels' depths in double precision, in two registers of the AVX2 build
using AchtDoppel = double __attribute__((vector_size(64)));
using AchtDoppelMaske = std::int64_t __attribute__((vector_size(64)));

// `anzahl` pixels of one row from `farbe`/`tiefen` on, eight at a time; `platz` pixels of the row
// lie from there to its end. A group of eight reaching past the span but not past the row reads
// and writes back the pixels beyond unchanged (the row is drawn by this thread alone), so only a
// group at the row's very end goes through a copy. Each pixel's values are the span's first
// values plus its distance from the span's start times their steps, so the eight lanes need no
// chain of additions: depth in double precision, as the depth test and the buffer's precision
// need; the brightness's perspective numerator and denominator in single precision, which moves
// a channel by at most one step at a rare pixel. Blending takes each channel sum x (below 2¹⁷,
// at most 255 times the resulting alpha d, 1 … 510) times one reciprocal of d for the three
// channels, in single precision: x and d are exact there, x · (1 / d) lies within 4e-5 of x / d,
// and a quotient that is no integer lies at least 1 / 510 below the next one, so x · (1 / d) plus
// 1 / 1024 truncates to the integer quotient of mische() (checked for every d and such x).
// Without `tiefentest` every pixel of the span is known to pass the depth test; `deckend`: the
// triangle's alpha is 255; `schreibt`: the triangle writes depth (e.schreibeTiefe), decided once
// per triangle so that glass, which does not, does no depth work at all.
template <bool tiefentest, bool deckend, bool schreibt>
[[gnu::always_inline]] inline void einfarbigeSpanne(std::uint32_t *farbe,
                                                    float *tiefen,
                                                    int anzahl,
                                                    int platz,
                                                    SpannenWerte werte,
                                                    const Einfarbig &e)
{
    const AchtGanz byte = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const AchtGanz spur = {0, 1, 2, 3, 4, 5, 6, 7};
    const AchtFloat spurF = {0, 1, 2, 3, 4, 5, 6, 7};
    const AchtDoppel spurD = {0, 1, 2, 3, 4, 5, 6, 7};
    const AchtFloat null = {0, 0, 0, 0, 0, 0, 0, 0};
    const AchtFloat eins = {1, 1, 1, 1, 1, 1, 1, 1};
    constexpr bool tiefeNoetig = tiefentest || schreibt;
    const float q0 = float(werte.q), h0 = float(werte.hell);
    const float dq = float(e.schritt.q), dh = float(e.schritt.hell);
    std::uint32_t kopieFarbe[8];
    float kopieTiefe[8];
    for (int j = 0; j < anzahl; j += 8) {
        const bool ganz = j + 8 <= platz;
        // a group at the row's end is copied; its lanes past the row are masked off below
        if (!ganz)
            for (int i = 0; i < 8; ++i) {
                kopieFarbe[i] = i < platz - j ? farbe[j + i] : 0;
                kopieTiefe[i] = i < platz - j ? tiefen[j + i] : 0;
            }
        std::uint32_t *f = ganz ? farbe + j : kopieFarbe;
        float *t = ganz ? tiefen + j : kopieTiefe;
        AchtGanz vorn = spur < anzahl - j;
        AchtDoppel tiefe = {};
        AchtFloat puffertiefe = {};
        if constexpr (tiefeNoetig) {
            tiefe = werte.tiefe + (spurD + double(j)) * e.schritt.tiefe;
            std::memcpy(&puffertiefe, t, sizeof puffertiefe);
        }
        if constexpr (tiefentest) {
            const AchtDoppelMaske davor =
                tiefe < __builtin_convertvector(puffertiefe, AchtDoppel) - tiefenAbstand;
            vorn &= __builtin_convertvector(davor, AchtGanz);
            std::uint64_t irgendein[4];
            std::memcpy(irgendein, &vorn, sizeof irgendein);
            if (!(irgendein[0] | irgendein[1] | irgendein[2] | irgendein[3]))
                continue;
        }
        AchtGanz alt;
        std::memcpy(&alt, f, sizeof alt);
        const AchtFloat abstand = spurF + float(j);
        const AchtFloat nenner = q0 + abstand * dq;
        const AchtFloat zaehler = h0 + abstand * dh;
        // the brightness, klemme01: NaN and below zero to 0
        AchtFloat l = nenner == null ? zaehler : zaehler / nenner;
        l = l > null ? l : null;
        l = l > eins ? eins : l;
        // 0 ≤ channel · l ≤ 255: rounding alone is what kanal() does here
        AchtGanz r = __builtin_convertvector(e.fr * l + 0.5f, AchtGanz);
        AchtGanz g = __builtin_convertvector(e.fg * l + 0.5f, AchtGanz);
        AchtGanz b = __builtin_convertvector(e.fb * l + 0.5f, AchtGanz);
        AchtGanz neu;
        if (deckend) {
            neu = r | g << 8 | b << 16 | std::int32_t(0xFF000000u);
        } else if (e.alpha == 0) {
            neu = alt;
        } else {
            // mische() in integers up to the quotients: six conversions between integers and
            // floating point fewer a group than with the sums in single precision
            const AchtGanz altAlpha = AchtGanz(AchtWort(alt) >> 24);
            const AchtGanz qa = (altAlpha * e.rest) >> 8;
            const AchtGanz ausG = e.alpha + qa;
            // one division for the three channels' quotients (see above)
            const AchtFloat kehr = 1.0f / __builtin_convertvector(ausG, AchtFloat);
            const auto misch = [&](AchtGanz &nc, int verschiebung) {
                const AchtGanz x = nc * e.alpha + ((alt >> verschiebung) & byte) * qa;
                nc = __builtin_convertvector(
                    __builtin_convertvector(x, AchtFloat) * kehr + (1.0f / 1024), AchtGanz);
            };
            misch(r, 0);
            misch(g, 8);
            misch(b, 16);
            const AchtGanz alpha = ausG > 255 ? byte : ausG;
            neu = alpha << 24 | r | g << 8 | b << 16;
        }
        const AchtGanz aus = (neu & vorn) | (alt & ~vorn);
        std::memcpy(f, &aus, sizeof aus);
        if constexpr (schreibt) {
            const AchtFloat neueTiefe = __builtin_convertvector(tiefe, AchtFloat);
            const AchtFloat geschrieben = vorn ? neueTiefe : puffertiefe;
            std::memcpy(t, &geschrieben, sizeof geschrieben);
        }
        if (!ganz)
            for (int i = 0; i < platz - j; ++i) {
                farbe[j + i] = kopieFarbe[i];
                tiefen[j + i] = kopieTiefe[i];
            }
    }
}

// The spans of four rows of a triangle as the rows' search finds them, in the lanes of vectors:
// written as they are, with no lane picked out, and drawn two rows at a time.
struct ViererAuftrag
{
    // each span's first depth, and its brightness's perspective denominator and numerator in
    // the single precision they are stepped in
    Vier tiefe;
    VierFloat q, hell;
    // the span's first pixel in the buffer; its pixels (0: the row has none) and the row's
    // pixels from there to its end
    VierMaske index;
    VierGanz anzahl, platz;
};

// Where a half of a pair reads and writes what is not the buffer's: a group past its span, and
// a copy of one at its row's end. Shared by a triangle's pairs, and set once, as a span past
// its end reads it as it stands (its lanes are off, and it is never written back).
struct Ablage
{
    alignas(32) std::uint32_t farbe[2][8];
    alignas(32) float tiefe[2][8];
};

// four rows' spans of 32 kept until drawn
constexpr int viererHoechstens = 8;

// Sixteen pixels: eight of one span in the first half, eight of another in the second. The
// AVX-512 build holds the colours in one register, the AVX2 build in two.
using SechzehnFloat = float __attribute__((vector_size(64)));
using SechzehnGanz = std::int32_t __attribute__((vector_size(64)));
using SechzehnWort = std::uint32_t __attribute__((vector_size(64)));
using SechzehnDoppel = double __attribute__((vector_size(128)));
using SechzehnDoppelMaske = std::int64_t __attribute__((vector_size(128)));

// x in the first eight lanes, y in the last eight: two broadcasts and a blend (through a
// reference: a vector of 64 bytes returned by value would take another way in the builds
// without AVX-512)
template <typename V, typename S> [[gnu::always_inline]] inline void haelften(V &v, S x, S y)
{
    using Maske = decltype(v < v);
    const Maske zweite = {0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1};
    v = zweite ? V {} + y : V {} + x;
}

// The spans of rows `erste` and erste + 1 of `v` over the buffer `farbe`/`tiefen`, eight pixels
// of each at a time side by side: the spans of a small triangle are a group or two long, and a
// frame's triangles are mostly small, so the half-empty groups of one span at a time were most
// of the work. A span that has run out (or a row without one) keeps its lanes off and reads and
// writes the place set aside instead of the buffer. A group of eight reaching past its span but
// not past the row reads and writes back the pixels beyond unchanged (the row is drawn by this
// thread alone), so only a group at the row's very end goes through a copy: `amRand`, a pair with
// such a group, beside the frame's right edge; the others copy nothing and decide nothing per
// group but which of the two places each half takes. Each pixel's values are its span's
// first values plus its distance from the span's start times their steps, so the lanes need no
// chain of additions: depth in double precision, as the depth test and the buffer's precision
// need; the brightness's perspective numerator and denominator in single precision, which moves
// a channel by at most one step at a rare pixel. Blending takes each channel sum x (below 2¹⁷, at
// most 255 times the resulting alpha d, 1 … 510) times one reciprocal of d for the three
// channels, in single precision: x and d are exact there, x · (1 / d) lies within 4e-5 of x / d,
// and a quotient that is no integer lies at least 1 / 510 below the next one, so x · (1 / d) plus
// 1 / 1024 truncates to the integer quotient of mische() (checked for every d and such x).
// Without `tiefentest` every pixel of the span is known to pass the depth test; `deckend`: the
// triangle's alpha is 255. Depth is not written: the triangles that write it go span by span
// (einfarbigeSpanne), which drew them faster.
template <bool tiefentest, bool deckend, bool amRand>
[[gnu::always_inline]] inline void einfarbigesPaar(std::uint32_t *farbe,
                                                   float *tiefen,
                                                   const ViererAuftrag &v,
                                                   int erste,
                                                   const Einfarbig &e,
                                                   Ablage &ablage)
{
    const SechzehnGanz byte = SechzehnGanz {} + 0xFF;
    const SechzehnGanz spur = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
    const SechzehnFloat spurF = __builtin_convertvector(spur, SechzehnFloat);
    const SechzehnFloat null = SechzehnFloat {};
    const SechzehnFloat eins = null + 1;
    SechzehnFloat q0, h0;
    SechzehnGanz anzahl;
    haelften(q0, v.q[erste], v.q[erste + 1]);
    haelften(h0, v.hell[erste], v.hell[erste + 1]);
    haelften(anzahl, v.anzahl[erste], v.anzahl[erste + 1]);
    const float dq = float(e.schritt.q), dh = float(e.schritt.hell);
    const int anzahlen[2] = {v.anzahl[erste], v.anzahl[erste + 1]};
    const int gruppen = std::max(anzahlen[0], anzahlen[1]);
    for (int j = 0; j < gruppen; j += 8) {
        // where each half's eight pixels are read and written: the buffer, or for a half past
        // its span the place set aside (its lanes are off: read and written as it stands)
        std::uint32_t *f[2];
        float *t[2];
        bool ganz[2];
        for (int h = 0; h < 2; ++h) {
            if constexpr (amRand) {
                // and a group at the row's end through a copy (its lanes past the row are masked
                // off below)
                const int rest = j < anzahlen[h] ? v.platz[erste + h] - j : 0;
                ganz[h] = rest >= 8;
                if (!ganz[h] && rest > 0) {
                    const std::size_t ab = std::size_t(v.index[erste + h]) + j;
                    for (int i = 0; i < 8; ++i) {
                        ablage.farbe[h][i] = i < rest ? farbe[ab + i] : 0;
                        if constexpr (tiefentest)
                            ablage.tiefe[h][i] = i < rest ? tiefen[ab + i] : 0;
                    }
                }
            } else {
                ganz[h] = j < anzahlen[h];
            }
            f[h] = ganz[h] ? farbe + v.index[erste + h] + j : ablage.farbe[h];
            t[h] = ganz[h] ? tiefen + v.index[erste + h] + j : ablage.tiefe[h];
        }
        SechzehnGanz vorn = spur < anzahl - j;
        if constexpr (tiefentest) {
            const SechzehnDoppel spurD = __builtin_convertvector(spur, SechzehnDoppel);
            SechzehnDoppel tiefe0;
            haelften(tiefe0, v.tiefe[erste], v.tiefe[erste + 1]);
            const SechzehnDoppel tiefe = tiefe0 + (spurD + double(j)) * e.schritt.tiefe;
            AchtFloat t0, t1;
            std::memcpy(&t0, t[0], sizeof t0);
            std::memcpy(&t1, t[1], sizeof t1);
            const SechzehnFloat puffertiefe = __builtin_shufflevector(
                t0, t1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
            const SechzehnDoppelMaske davor =
                tiefe < __builtin_convertvector(puffertiefe, SechzehnDoppel) - tiefenAbstand;
            vorn &= __builtin_convertvector(davor, SechzehnGanz);
            std::uint64_t irgendein[8];
            std::memcpy(irgendein, &vorn, sizeof irgendein);
            std::uint64_t oder = 0;
            for (const std::uint64_t w : irgendein)
                oder |= w;
            if (!oder)
                continue;
        }
        AchtGanz alt0, alt1;
        std::memcpy(&alt0, f[0], sizeof alt0);
        std::memcpy(&alt1, f[1], sizeof alt1);
        const SechzehnGanz alt = __builtin_shufflevector(
            alt0, alt1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        const SechzehnFloat abstand = spurF + float(j);
        const SechzehnFloat nenner = q0 + abstand * dq;
        const SechzehnFloat zaehler = h0 + abstand * dh;
        // the brightness, klemme01: NaN and below zero to 0
        SechzehnFloat l = nenner == null ? zaehler : zaehler / nenner;
        l = l > null ? l : null;
        l = l > eins ? eins : l;
        // 0 ≤ channel · l ≤ 255: rounding alone is what kanal() does here
        SechzehnGanz r = __builtin_convertvector(e.fr * l + 0.5f, SechzehnGanz);
        SechzehnGanz g = __builtin_convertvector(e.fg * l + 0.5f, SechzehnGanz);
        SechzehnGanz bl = __builtin_convertvector(e.fb * l + 0.5f, SechzehnGanz);
        SechzehnGanz neu;
        if (deckend) {
            neu = r | g << 8 | bl << 16 | std::int32_t(0xFF000000u);
        } else if (e.alpha == 0) {
            neu = alt;
        } else {
            // mische() in integers up to the quotients: six conversions between integers and
            // floating point fewer a group than with the sums in single precision
            const SechzehnGanz altAlpha = SechzehnGanz(SechzehnWort(alt) >> 24);
            const SechzehnGanz qa = (altAlpha * e.rest) >> 8;
            const SechzehnGanz ausG = e.alpha + qa;
            // one division for the three channels' quotients (see above)
            const SechzehnFloat kehr = 1.0f / __builtin_convertvector(ausG, SechzehnFloat);
            const auto misch = [&](SechzehnGanz &nc, int verschiebung) {
                const SechzehnGanz x = nc * e.alpha + ((alt >> verschiebung) & byte) * qa;
                nc = __builtin_convertvector(
                    __builtin_convertvector(x, SechzehnFloat) * kehr + (1.0f / 1024), SechzehnGanz);
            };
            misch(r, 0);
            misch(g, 8);
            misch(bl, 16);
            const SechzehnGanz alpha = ausG > 255 ? byte : ausG;
            neu = alpha << 24 | r | g << 8 | bl << 16;
        }
        const SechzehnGanz aus = (neu & vorn) | (alt & ~vorn);
        const AchtGanz aus0 = __builtin_shufflevector(aus, aus, 0, 1, 2, 3, 4, 5, 6, 7);
        const AchtGanz aus1 = __builtin_shufflevector(aus, aus, 8, 9, 10, 11, 12, 13, 14, 15);
        std::memcpy(f[0], &aus0, sizeof aus0);
        std::memcpy(f[1], &aus1, sizeof aus1);
        if constexpr (amRand)
            for (int h = 0; h < 2; ++h) {
                const int rest = j < anzahlen[h] ? v.platz[erste + h] - j : 0;
                if (ganz[h] || rest <= 0)
                    continue;
                const std::size_t ab = std::size_t(v.index[erste + h]) + j;
                for (int i = 0; i < rest; ++i)
                    farbe[ab + i] = ablage.farbe[h][i];
            }
    }
}

// The spans `vierer` of an untextured triangle of one alpha over the buffer `farbe`/`tiefen`.
template <bool tiefentest, bool deckend>
[[gnu::always_inline]] inline void einfarbigeSpannen(std::uint32_t *farbe,
                                                     float *tiefen,
                                                     const ViererAuftrag *vierer,
                                                     int anzahl,
                                                     const Einfarbig &e)
{
    if (e.schreibeTiefe) {
        for (int i = 0; i < anzahl; ++i)
            for (int l = 0; l < 4; ++l) {
                const ViererAuftrag &v = vierer[i];
                if (v.anzahl[l] == 0)
                    continue;
                // the single-precision values back in double, exactly
                const SpannenWerte werte {v.tiefe[l], double(v.q[l]), double(v.hell[l])};
                einfarbigeSpanne<tiefentest, deckend, true>(
                    farbe + v.index[l], tiefen + v.index[l], v.anzahl[l], v.platz[l], werte, e);
            }
        return;
    }
    Ablage ablage {};
    for (int i = 0; i < anzahl; ++i) {
        const ViererAuftrag &v = vierer[i];
        // a span whose last group reaches past its row's end: only beside the frame's right edge
        const VierGanz gerundet = (v.anzahl + 7) & ~7;
        const VierGanz rand = (v.anzahl > 0) & (gerundet > v.platz);
        std::uint64_t randHaelften[2];
        std::memcpy(randHaelften, &rand, sizeof randHaelften);
        for (int paar = 0; paar < 2; ++paar) {
            if (randHaelften[paar])
                einfarbigesPaar<tiefentest, deckend, true>(farbe, tiefen, v, 2 * paar, e, ablage);
            else
                einfarbigesPaar<tiefentest, deckend, false>(farbe, tiefen, v, 2 * paar, e, ablage);
        }
    }
}

} // namespace raster::rasterizer::spannen
