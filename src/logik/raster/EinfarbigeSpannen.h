#pragma once

// The group loops of an untextured triangle of one alpha: its spans' pixels shaded, depth-tested
// and blended eight or sixteen at a time (glass before everything four of each of two rows where
// registers hold eight lanes). Read by the triangle loop alone, whose builds for AVX2 and AVX-512
// inline them.

#include "logik/raster/SoftwareRasterizerTeile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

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

// The widest vector the build's processor takes in one register: 64 bytes where it has AVX-512
// (the triangle loop's x86-64-v4 build runs there), 32 bytes otherwise. GCC takes a comparison
// or a choice between vectors wider than that, and joining two vectors into one, lane by lane
// with a branch each, so such operations go piece by piece where the processor lacks them (the
// arithmetic it splits well by itself). Decided once at load time, as the builds cannot tell at
// compile time which one they are.
inline const bool breiteVektoren = [] {
#if defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
        && __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl");
#else
    return false;
#endif
}();

template <typename V> using Element = std::remove_cvref_t<decltype(std::declval<V &>()[0])>;

// the vectors of the pieces: `bytes` bytes of the lanes' type
template <typename T, std::size_t bytes> struct Stueckvektor;
template <> struct Stueckvektor<float, 64>
{
    using Typ = float __attribute__((vector_size(64)));
};
template <> struct Stueckvektor<float, 32>
{
    using Typ = float __attribute__((vector_size(32)));
};
template <> struct Stueckvektor<float, 16>
{
    using Typ = float __attribute__((vector_size(16)));
};
template <> struct Stueckvektor<std::int32_t, 64>
{
    using Typ = std::int32_t __attribute__((vector_size(64)));
};
template <> struct Stueckvektor<std::int32_t, 32>
{
    using Typ = std::int32_t __attribute__((vector_size(32)));
};
template <> struct Stueckvektor<std::int32_t, 16>
{
    using Typ = std::int32_t __attribute__((vector_size(16)));
};
template <> struct Stueckvektor<double, 64>
{
    using Typ = double __attribute__((vector_size(64)));
};
template <> struct Stueckvektor<double, 32>
{
    using Typ = double __attribute__((vector_size(32)));
};
template <typename V, std::size_t spuren>
using Stueck = typename Stueckvektor<Element<V>, spuren * sizeof(Element<V>)>::Typ;

template <std::size_t spuren, typename V>
[[gnu::always_inline]] inline void teil(Stueck<V, spuren> &s, const V &v, std::size_t ab)
{
    std::memcpy(&s, reinterpret_cast<const char *>(&v) + ab * sizeof(Element<V>), sizeof s);
}

// every lane of v x: GCC builds a vector wider than the processor's from its lanes one by one
// in memory, a piece from a broadcast
template <std::size_t breite, typename V, typename S>
[[gnu::always_inline]] inline void breit(V &v, S x)
{
    if constexpr (sizeof(V) <= breite) {
        v = V {} + x;
    } else {
        using P = Stueck<V, breite / sizeof(Element<V>)>;
        const P p = P {} + x;
        for (std::size_t i = 0; i < sizeof(V); i += sizeof(P))
            std::memcpy(reinterpret_cast<char *>(&v) + i, &p, sizeof p);
    }
}

// v = a's lanes, then b's (through a reference, as haelften())
template <typename V, typename H, std::size_t... i>
[[gnu::always_inline]] inline void
verbundenAus(V &v, const H &a, const H &b, std::index_sequence<i...>)
{
    v = __builtin_shufflevector(a, b, i...);
}

// s = op(a, b) on the `spuren` lanes of a and b from `ab` on
template <std::size_t spuren, typename S, typename A, typename B, typename Op>
[[gnu::always_inline]] inline void stueckVon(S &s, const A &a, const B &b, std::size_t ab, Op op)
{
    Stueck<A, spuren> x;
    Stueck<B, spuren> y;
    teil<spuren>(x, a, ab);
    teil<spuren>(y, b, ab);
    op(s, x, y);
}

// r = op(a, b) lane by lane, on pieces of at most `breite` bytes (every operand's lanes at the
// same places); through references, as haelften(). The result goes out in pieces as wide as the
// processor takes, two narrower ones joined in registers first: stored apart, the next load of
// the whole would wait until both stores had left (a depth comparison's mask of eight lanes from
// doubles is two pieces of 16 bytes in the AVX2 build).
template <std::size_t breite, typename R, typename A, typename B, typename Op>
[[gnu::always_inline]] inline void stueckweise(R &r, const A &a, const B &b, Op op)
{
    constexpr std::size_t groesstes =
        std::max({sizeof(Element<R>), sizeof(Element<A>), sizeof(Element<B>)});
    constexpr std::size_t spuren = breite / groesstes;
    constexpr std::size_t alle = sizeof(R) / sizeof(Element<R>);
    if constexpr (alle <= spuren) {
        op(r, a, b);
    } else {
        constexpr std::size_t ausSpuren = std::min(alle, breite / sizeof(Element<R>));
        static_assert(ausSpuren == spuren || ausSpuren == 2 * spuren);
        for (std::size_t i = 0; i < alle; i += ausSpuren) {
            Stueck<R, ausSpuren> s;
            if constexpr (ausSpuren == spuren) {
                stueckVon<spuren>(s, a, b, i, op);
            } else {
                Stueck<R, spuren> s0, s1;
                stueckVon<spuren>(s0, a, b, i, op);
                stueckVon<spuren>(s1, a, b, i + spuren, op);
                verbundenAus(s, s0, s1, std::make_index_sequence<ausSpuren> {});
            }
            std::memcpy(reinterpret_cast<char *>(&r) + i * sizeof(Element<R>), &s, sizeof s);
        }
    }
}

// two vectors of eight lanes joined into one of sixteen
template <std::size_t breite, typename V, typename H>
[[gnu::always_inline]] inline void verbunden(V &v, const H &a, const H &b)
{
    if constexpr (sizeof(V) <= breite) {
        v = __builtin_shufflevector(a, b, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    } else {
        std::memcpy(&v, &a, sizeof a);
        std::memcpy(reinterpret_cast<char *>(&v) + sizeof a, &b, sizeof b);
    }
}

// The operations taken piece by piece (functions, not lambdas, so that they are inlined into
// each build of the triangle loop for certain).
// m = a < b as a mask of m's lanes: -1 where it holds
struct Kleiner
{
    template <typename M, typename V>
    [[gnu::always_inline]] void operator()(M &m, const V &a, const V &b) const
    {
        m = __builtin_convertvector(a < b, M);
    }
};

// the brightness from its perspective denominator and numerator, klemme01: NaN and below zero
// to 0
struct Helligkeit
{
    template <typename V>
    [[gnu::always_inline]] void operator()(V &l, const V &nenner, const V &zaehler) const
    {
        const V null = {}, eins = null + 1;
        V w = nenner == null ? zaehler : zaehler / nenner;
        w = w > null ? w : null;
        l = w > eins ? eins : w;
    }
};

// The colours eight pixels take at the brightness zaehler / nenner: the triangle's colour alone
// when `deckend`, else blended over `alt` as mische() does, in integers up to the quotients (six
// conversions between integers and floating point fewer a group than with the sums in single
// precision) and with one division for the three channels' quotients (see einfarbigeSpanne()).
template <bool deckend>
[[gnu::always_inline]] inline void achtFarben(AchtGanz &neu,
                                              const Einfarbig &e,
                                              const AchtGanz &alt,
                                              const AchtFloat &nenner,
                                              const AchtFloat &zaehler)
{
    const AchtGanz byte = AchtGanz {} + 0xFF;
    AchtFloat l;
    Helligkeit {}(l, nenner, zaehler);
    // 0 ≤ channel · l ≤ 255: rounding alone is what kanal() does here
    AchtGanz r = __builtin_convertvector(e.fr * l + 0.5f, AchtGanz);
    AchtGanz g = __builtin_convertvector(e.fg * l + 0.5f, AchtGanz);
    AchtGanz b = __builtin_convertvector(e.fb * l + 0.5f, AchtGanz);
    if constexpr (deckend) {
        neu = r | g << 8 | b << 16 | std::int32_t(0xFF000000u);
    } else {
        const AchtGanz altAlpha = AchtGanz(AchtWort(alt) >> 24);
        // the old alpha's share rounded as mische() rounds it
        const AchtGanz v = altAlpha * e.rest + 128;
        const AchtGanz qa = (v + (v >> 8)) >> 8;
        const AchtGanz ausG = e.alpha + qa;
        const AchtFloat kehr = 1.0f / __builtin_convertvector(ausG, AchtFloat);
        const auto misch = [&](AchtGanz &nc, int verschiebung) {
            const AchtGanz x = nc * e.alpha + ((alt >> verschiebung) & byte) * qa;
            nc = __builtin_convertvector(
                __builtin_convertvector(x, AchtFloat) * kehr + (1.0f / 1024), AchtGanz);
        };
        misch(r, 0);
        misch(g, 8);
        misch(b, 16);
        neu = ausG << 24 | r | g << 8 | b << 16;
    }
}

// `anzahl` pixels of one row from `farbe`/`tiefen` on, eight at a time; `platz` pixels of the row
// lie from there to its end. A group of eight reaching past the span but not past the row reads
// and writes back the pixels beyond unchanged (the row is drawn by this thread alone), so only a
// group at the row's very end goes through a copy. Each pixel's values are the span's first
// values plus its distance from the span's start times their steps, so the eight lanes need no
// chain of additions: depth in double precision, as the depth test and the buffer's precision
// need; the brightness's perspective numerator and denominator in single precision, which moves
// a channel by at most one step at a rare pixel. Blending takes each channel sum x (below 2¹⁷,
// at most 255 times the resulting alpha d, 1 … 255) times one reciprocal of d for the three
// channels, in single precision: x and d are exact there, x · (1 / d) lies within 4e-5 of x / d,
// and a quotient that is no integer lies at least 1 / 255 below the next one, so x · (1 / d) plus
// 1 / 1024 truncates to the integer quotient of mische() (checked for every d and such x).
// Without `tiefentest` every pixel of the span is known to pass the depth test; `deckend`: the
// triangle's alpha is 255; `schreibt`: the triangle writes depth (e.schreibeTiefe), decided once
// per triangle so that glass, which does not, does no depth work at all.
template <bool tiefentest, bool deckend, bool schreibt, std::size_t breite>
[[gnu::always_inline]] inline void einfarbigeSpanne(std::uint32_t *farbe,
                                                    float *tiefen,
                                                    int anzahl,
                                                    int platz,
                                                    SpannenWerte werte,
                                                    const Einfarbig &e)
{
    const AchtGanz spur = {0, 1, 2, 3, 4, 5, 6, 7};
    constexpr bool tiefeNoetig = tiefentest || schreibt;
    const float q0 = float(werte.q), h0 = float(werte.hell);
    const float dq = float(e.schritt.q), dh = float(e.schritt.hell);
    [[maybe_unused]] AchtDoppel tiefe0, tiefenSchritt;
    if constexpr (tiefeNoetig) {
        breit<breite>(tiefe0, werte.tiefe);
        breit<breite>(tiefenSchritt, e.schritt.tiefe);
    }
    const AchtDoppel spurD = {0, 1, 2, 3, 4, 5, 6, 7};
    // each lane's distance from the span's start, stepped by whole groups: small integers, as
    // exact as converting j at every group
    AchtFloat abstand = {0, 1, 2, 3, 4, 5, 6, 7};
    std::uint32_t kopieFarbe[8];
    float kopieTiefe[8];
    for (int j = 0; j < anzahl; j += 8, abstand += 8) {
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
            AchtDoppel abstandD;
            breit<breite>(abstandD, double(j));
            tiefe = tiefe0 + (spurD + abstandD) * tiefenSchritt;
            std::memcpy(&puffertiefe, t, sizeof puffertiefe);
        }
        if constexpr (tiefentest) {
            AchtGanz davor;
            const AchtDoppel grenze =
                __builtin_convertvector(puffertiefe, AchtDoppel) - tiefenAbstand;
            if constexpr (breite == 32) {
                // Each half's comparison gives lanes of 64 bits, all ones or none: their low
                // halves side by side are the mask of 32-bit lanes (three shuffles, where taking
                // each half down to four lanes and joining them took a dozen).
                Vier t0, t1, g0, g1;
                teil<4>(t0, tiefe, 0);
                teil<4>(t1, tiefe, 4);
                teil<4>(g0, grenze, 0);
                teil<4>(g1, grenze, 4);
                const VierMaske m0 = t0 < g0, m1 = t1 < g1;
                AchtGanz a, b;
                std::memcpy(&a, &m0, sizeof a);
                std::memcpy(&b, &m1, sizeof b);
                davor = __builtin_shufflevector(a, b, 0, 2, 4, 6, 8, 10, 12, 14);
            } else {
                stueckweise<breite>(davor, tiefe, grenze, Kleiner {});
            }
            vorn &= davor;
            // any lane left: the two halves folded first
            const VierGanz unten = __builtin_shufflevector(vorn, vorn, 0, 1, 2, 3);
            const VierGanz oben = __builtin_shufflevector(vorn, vorn, 4, 5, 6, 7);
            const VierGanz beide = unten | oben;
            std::uint64_t irgendein[2];
            std::memcpy(irgendein, &beide, sizeof irgendein);
            if (!(irgendein[0] | irgendein[1]))
                continue;
        }
        AchtGanz alt;
        std::memcpy(&alt, f, sizeof alt);
        AchtGanz neu = alt;
        if (deckend || e.alpha != 0)
            achtFarben<deckend>(neu, e, alt, q0 + abstand * dq, h0 + abstand * dh);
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
template <std::size_t breite, typename V, typename S>
[[gnu::always_inline]] inline void haelften(V &v, S x, S y)
{
    if constexpr (sizeof(V) <= breite) {
        using Maske = decltype(v < v);
        const Maske zweite = {0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1};
        v = zweite ? V {} + y : V {} + x;
    } else {
        Stueck<V, 8> a, b;
        breit<breite>(a, x);
        breit<breite>(b, y);
        verbunden<breite>(v, a, b);
    }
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
// most 255 times the resulting alpha d, 1 … 255) times one reciprocal of d for the three
// channels, in single precision: x and d are exact there, x · (1 / d) lies within 4e-5 of x / d,
// and a quotient that is no integer lies at least 1 / 255 below the next one, so x · (1 / d) plus
// 1 / 1024 truncates to the integer quotient of mische() (checked for every d and such x).
// Without `tiefentest` every pixel of the span is known to pass the depth test; `deckend`: the
// triangle's alpha is 255. Depth is not written: the triangles that write it go span by span
// (einfarbigeSpanne), which drew them faster.
template <bool tiefentest, bool deckend, bool amRand, std::size_t breite>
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
    SechzehnFloat q0, h0;
    SechzehnGanz anzahl;
    haelften<breite>(q0, v.q[erste], v.q[erste + 1]);
    haelften<breite>(h0, v.hell[erste], v.hell[erste + 1]);
    haelften<breite>(anzahl, v.anzahl[erste], v.anzahl[erste + 1]);
    const int anzahlen[2] = {v.anzahl[erste], v.anzahl[erste + 1]};
    const int gruppen = std::max(anzahlen[0], anzahlen[1]);
    // the triangle's and the pair's values broadcast once: the stores to the buffer go through
    // memcpy, which may alias `e` and `v`, so read through them they were read again and
    // broadcast again in every group
    SechzehnFloat dq, dh, fr, fg, fb;
    breit<breite>(dq, float(e.schritt.q));
    breit<breite>(dh, float(e.schritt.hell));
    breit<breite>(fr, e.fr);
    breit<breite>(fg, e.fg);
    breit<breite>(fb, e.fb);
    SechzehnGanz alpha, rest;
    breit<breite>(alpha, e.alpha);
    breit<breite>(rest, e.rest);
    std::uint32_t *const anfang[2] = {farbe + v.index[erste], farbe + v.index[erste + 1]};
    float *const tiefenAnfang[2] = {tiefen + v.index[erste], tiefen + v.index[erste + 1]};
    const int platz[2] = {v.platz[erste], v.platz[erste + 1]};
    [[maybe_unused]] SechzehnDoppel tiefe0 {}, spurD {}, tiefenSchritt {};
    if constexpr (tiefentest) {
        spurD = __builtin_convertvector(spur, SechzehnDoppel);
        haelften<breite>(tiefe0, v.tiefe[erste], v.tiefe[erste + 1]);
        breit<breite>(tiefenSchritt, e.schritt.tiefe);
    }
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
                const int uebrig = j < anzahlen[h] ? platz[h] - j : 0;
                ganz[h] = uebrig >= 8;
                if (!ganz[h] && uebrig > 0)
                    for (int i = 0; i < 8; ++i) {
                        ablage.farbe[h][i] = i < uebrig ? anfang[h][j + i] : 0;
                        if constexpr (tiefentest)
                            ablage.tiefe[h][i] = i < uebrig ? tiefenAnfang[h][j + i] : 0;
                    }
            } else {
                ganz[h] = j < anzahlen[h];
            }
            f[h] = ganz[h] ? anfang[h] + j : ablage.farbe[h];
            t[h] = ganz[h] ? tiefenAnfang[h] + j : ablage.tiefe[h];
        }
        SechzehnGanz vorn;
        SechzehnGanz gruppe;
        breit<breite>(gruppe, j);
        stueckweise<breite>(vorn, spur, anzahl - gruppe, Kleiner {});
        if constexpr (tiefentest) {
            SechzehnDoppel gruppeD;
            breit<breite>(gruppeD, double(j));
            const SechzehnDoppel tiefe = tiefe0 + (spurD + gruppeD) * tiefenSchritt;
            AchtFloat t0, t1;
            std::memcpy(&t0, t[0], sizeof t0);
            std::memcpy(&t1, t[1], sizeof t1);
            SechzehnFloat puffertiefe;
            verbunden<breite>(puffertiefe, t0, t1);
            SechzehnGanz davor;
            stueckweise<breite>(davor,
                                tiefe,
                                __builtin_convertvector(puffertiefe, SechzehnDoppel)
                                    - tiefenAbstand,
                                Kleiner {});
            vorn &= davor;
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
        SechzehnGanz alt;
        verbunden<breite>(alt, alt0, alt1);
        SechzehnFloat gruppeF;
        breit<breite>(gruppeF, float(j));
        const SechzehnFloat abstand = spurF + gruppeF;
        const SechzehnFloat nenner = q0 + abstand * dq;
        const SechzehnFloat zaehler = h0 + abstand * dh;
        SechzehnFloat l;
        stueckweise<breite>(l, nenner, zaehler, Helligkeit {});
        // 0 ≤ channel · l ≤ 255: rounding alone is what kanal() does here
        SechzehnGanz r = __builtin_convertvector(fr * l + 0.5f, SechzehnGanz);
        SechzehnGanz g = __builtin_convertvector(fg * l + 0.5f, SechzehnGanz);
        SechzehnGanz bl = __builtin_convertvector(fb * l + 0.5f, SechzehnGanz);
        SechzehnGanz neu;
        if constexpr (deckend) {
            neu = r | g << 8 | bl << 16 | std::int32_t(0xFF000000u);
        } else {
            // mische() in integers up to the quotients: six conversions between integers and
            // floating point fewer a group than with the sums in single precision
            const SechzehnGanz altAlpha = SechzehnGanz(SechzehnWort(alt) >> 24);
            const SechzehnGanz v = altAlpha * rest + 128;
            const SechzehnGanz qa = (v + (v >> 8)) >> 8;
            const SechzehnGanz ausG = alpha + qa;
            // one division for the three channels' quotients (see above)
            const SechzehnFloat kehr = 1.0f / __builtin_convertvector(ausG, SechzehnFloat);
            const auto misch = [&](SechzehnGanz &nc, int verschiebung) {
                const SechzehnGanz x = nc * alpha + ((alt >> verschiebung) & byte) * qa;
                nc = __builtin_convertvector(
                    __builtin_convertvector(x, SechzehnFloat) * kehr + (1.0f / 1024), SechzehnGanz);
            };
            misch(r, 0);
            misch(g, 8);
            misch(bl, 16);
            neu = ausG << 24 | r | g << 8 | bl << 16;
        }
        const SechzehnGanz aus = (neu & vorn) | (alt & ~vorn);
        const AchtGanz aus0 = __builtin_shufflevector(aus, aus, 0, 1, 2, 3, 4, 5, 6, 7);
        const AchtGanz aus1 = __builtin_shufflevector(aus, aus, 8, 9, 10, 11, 12, 13, 14, 15);
        std::memcpy(f[0], &aus0, sizeof aus0);
        std::memcpy(f[1], &aus1, sizeof aus1);
        if constexpr (amRand)
            for (int h = 0; h < 2; ++h) {
                const int uebrig = j < anzahlen[h] ? platz[h] - j : 0;
                if (ganz[h] || uebrig <= 0)
                    continue;
                for (int i = 0; i < uebrig; ++i)
                    anfang[h][j + i] = ablage.farbe[h][i];
            }
    }
}

// The spans of rows `erste` and erste + 1 of `v`, four pixels of each at a time in one vector of
// eight, for processors whose registers hold eight lanes: there a group of sixteen took two
// registers for every operation whatever its spans' lengths, and a frame's glass spans are some
// seven pixels long, so groups of four pixels per row leave fewer lanes empty. Each lane does
// what einfarbigesPaar() does for its pixel, in the same order: the same colours. Only for spans
// known to pass the depth test and whose groups of eight stay inside their rows (not `amRand`).
template <bool deckend>
[[gnu::always_inline]] inline void einfarbigesPaarVier(
    std::uint32_t *farbe, const ViererAuftrag &v, int erste, const Einfarbig &e, Ablage &ablage)
{
    const AchtGanz spur = {0, 1, 2, 3, 0, 1, 2, 3};
    const AchtGanz zweite = {0, 0, 0, 0, -1, -1, -1, -1};
    const int anzahlen[2] = {v.anzahl[erste], v.anzahl[erste + 1]};
    const int gruppen = std::max(anzahlen[0], anzahlen[1]);
    const AchtFloat q0 = zweite ? AchtFloat {} + v.q[erste + 1] : AchtFloat {} + v.q[erste];
    const AchtFloat h0 = zweite ? AchtFloat {} + v.hell[erste + 1] : AchtFloat {} + v.hell[erste];
    const AchtGanz anzahl = zweite ? AchtGanz {} + anzahlen[1] : AchtGanz {} + anzahlen[0];
    const AchtFloat dq = AchtFloat {} + float(e.schritt.q);
    const AchtFloat dh = AchtFloat {} + float(e.schritt.hell);
    std::uint32_t *const anfang[2] = {farbe + v.index[erste], farbe + v.index[erste + 1]};
    AchtFloat abstand = __builtin_convertvector(spur, AchtFloat);
    for (int j = 0; j < gruppen; j += 4, abstand += 4) {
        // a half past its span reads and writes the place set aside (its lanes are off)
        std::uint32_t *const f0 = j < anzahlen[0] ? anfang[0] + j : ablage.farbe[0];
        std::uint32_t *const f1 = j < anzahlen[1] ? anfang[1] + j : ablage.farbe[1];
        VierGanz alt0, alt1;
        std::memcpy(&alt0, f0, sizeof alt0);
        std::memcpy(&alt1, f1, sizeof alt1);
        const AchtGanz alt = __builtin_shufflevector(alt0, alt1, 0, 1, 2, 3, 4, 5, 6, 7);
        const AchtGanz vorn = spur < anzahl - j;
        AchtGanz neu;
        achtFarben<deckend>(neu, e, alt, q0 + abstand * dq, h0 + abstand * dh);
        const AchtGanz aus = (neu & vorn) | (alt & ~vorn);
        const VierGanz aus0 = __builtin_shufflevector(aus, aus, 0, 1, 2, 3);
        const VierGanz aus1 = __builtin_shufflevector(aus, aus, 4, 5, 6, 7);
        std::memcpy(f0, &aus0, sizeof aus0);
        std::memcpy(f1, &aus1, sizeof aus1);
    }
}

// The spans `vierer` of an untextured triangle of one alpha over the buffer `farbe`/`tiefen`.
template <bool tiefentest, bool deckend, std::size_t breite>
[[gnu::always_inline]] inline void einfarbigeSpannenIn(std::uint32_t *farbe,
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
                einfarbigeSpanne<tiefentest, deckend, true, breite>(
                    farbe + v.index[l], tiefen + v.index[l], v.anzahl[l], v.platz[l], werte, e);
            }
        return;
    }
    // Glass of alpha 0 leaves every pixel as it is (and writes no depth). Returning here leaves
    // einfarbigesPaar() one way of making the new colours, which the AVX2 build then keeps in
    // registers instead of joining two ways through memory.
    if (!deckend && e.alpha == 0)
        return;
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
                einfarbigesPaar<tiefentest, deckend, true, breite>(
                    farbe, tiefen, v, 2 * paar, e, ablage);
            else if constexpr (!tiefentest && breite == 32)
                einfarbigesPaarVier<deckend>(farbe, v, 2 * paar, e, ablage);
            else
                einfarbigesPaar<tiefentest, deckend, false, breite>(
                    farbe, tiefen, v, 2 * paar, e, ablage);
        }
    }
}

template <bool tiefentest, bool deckend>
[[gnu::always_inline]] inline void einfarbigeSpannen(std::uint32_t *farbe,
                                                     float *tiefen,
                                                     const ViererAuftrag *vierer,
                                                     int anzahl,
                                                     const Einfarbig &e)
{
    if (breiteVektoren)
        einfarbigeSpannenIn<tiefentest, deckend, 64>(farbe, tiefen, vierer, anzahl, e);
    else
        einfarbigeSpannenIn<tiefentest, deckend, 32>(farbe, tiefen, vierer, anzahl, e);
}

} // namespace raster::rasterizer::spannen
