#include "logik/raster/SoftwareRasterizer.h"

#include "logik/beleuchtung/Doppelwert.h"
#include "logik/raster/KleinsteGroesste.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <span>
#include <type_traits>

namespace raster::rasterizer {

namespace {

// Pixel bounds from double corners: NaN or huge coordinates never reach an integer cast.
int begrenzt(double wert, int hoechstens)
{
    if (std::isnan(wert) || wert < 0)
        return 0;
    if (wert > hoechstens)
        return hoechstens;
    return static_cast<int>(wert);
}

struct Spanne
{
    int von = 0;
    int bis = -1;
};

// floor and ceil of a whole-number part that fits an integer, by a cast and one comparison:
// the same values as the library's (the sign of a zero aside, which no bound looks at), where
// the library is a call on processors without a rounding instruction, several times a triangle.
// Anything larger, infinite or no number takes the library's way.
double abgerundet(double v)
{
    if (!(std::abs(v) < 0x1p52))
        return std::floor(v);
    const double t = double(std::int64_t(v));
    return t > v ? t - 1 : t;
}

double aufgerundet(double v)
{
    if (!(std::abs(v) < 0x1p52))
        return std::ceil(v);
    const double t = double(std::int64_t(v));
    return t < v ? t + 1 : t;
}

// inlined: a frame asks it twice for each of its triangles
[[gnu::always_inline]] inline Spanne spanne(double a, double b, double c, int groesse)
{
    const double lo = abgerundet(kleinste(a, b, c));
    const double hi = aufgerundet(groesste(a, b, c) - 1e-9);
    if (std::isnan(lo) || std::isnan(hi) || hi < 0 || lo > groesse - 1)
        return {};
    return {begrenzt(lo, groesse - 1), begrenzt(hi, groesse - 1)};
}

// 0..255 rounded half away from zero; NaN counts as 0.
std::uint32_t kanal(double wert)
{
    if (!(wert > 0))
        return 0;
    if (wert >= 255)
        return 255;
    // half away from zero for the positive values that reach here
    return static_cast<std::uint32_t>(wert + 0.5);
}

double klemme01(double wert)
{
    if (!(wert > 0))
        return 0;
    return wert > 1 ? 1 : wert;
}

constexpr double lightmapMindestDeckung = 32;
// Rows of a strip: its colour and depth (1600 px × 24 × 8 bytes, 300 KB) fit a core's L2
// cache. Taller strips set a triangle up for fewer strips, lower ones keep the occlusion tiles
// finer; of 16, 20, 24, 28, 32 and 64 rows, 24 and 28 drew the frame fastest on one core.
constexpr int streifenZeilen = 24;
// columns of a tile of a strip whose farthest depth is kept for the occlusion test
constexpr int kachelSpalten = 16;
// how many triangles of a strip ahead their data is fetched from memory
constexpr std::size_t vorausHolen = 8;
// A pixel passes the depth test only when it is nearer than the buffer by more than this.
constexpr double tiefenAbstand = 1e-6;

} // namespace

namespace {

// Blending divides each channel by the resulting alpha, a + q ≤ 510. A division per channel
// and pixel dominated the transparent layers; x / d is exactly (x · (⌊2⁴⁰ / d⌋ + 1)) >> 40 for
// every x < 2⁴⁰ / 510, far above the largest sum 255 · 255 · 2.
constexpr int kehrwertGrenze = 511;
constexpr std::array<std::uint64_t, kehrwertGrenze> kehrwerte = [] {
    std::array<std::uint64_t, kehrwertGrenze> k {};
    for (std::uint64_t d = 1; d < kehrwertGrenze; ++d)
        k[d] = (std::uint64_t(1) << 40) / d + 1;
    return k;
}();

inline std::uint32_t geteilt(std::uint32_t x, std::uint32_t d)
{
    return std::uint32_t((std::uint64_t(x) * kehrwerte[d]) >> 40);
}

inline std::uint32_t mischeSchnell(std::uint32_t alt, std::uint32_t neu)
{
    const std::uint32_t a = neu >> 24;
    if (a == 255)
        return neu;
    if (a == 0)
        return alt;
    const std::uint32_t q = ((alt >> 24) * (255 - a)) >> 8;
    const std::uint32_t aus = a + q;
    // The three colour channels side by side in 21-bit lanes of one word: n · a + o · q is at
    // most 255 · 255 · 2 < 2¹⁷ per lane, so one multiply-add serves all three. Each quotient is
    // at most 255, as n · a + o · q ≤ 255 · aus.
    const auto lanes = [](std::uint32_t c) {
        return std::uint64_t(c & 0xFF) | std::uint64_t((c >> 8) & 0xFF) << 21
            | std::uint64_t((c >> 16) & 0xFF) << 42;
    };
    const std::uint64_t summe = lanes(neu) * a + lanes(alt) * q;
    const std::uint64_t k = kehrwerte[aus];
    const auto kanalVon = [&](int lane) {
        return std::uint32_t((((summe >> (21 * lane)) & 0x1FFFFF) * k) >> 40);
    };
    return std::min<std::uint32_t>(aus, 255) << 24 | kanalVon(0) | kanalVon(1) << 8
        | kanalVon(2) << 16;
}

} // namespace

std::uint32_t mische(std::uint32_t alt, std::uint32_t neu)
{
    return mischeSchnell(alt, neu);
}

namespace {

// Four values side by side (a row's three edges, a span's three weights). On every x86-64
// processor the compiler keeps a vector in two SSE2 registers; the AVX2 build of the triangle loop
// (see QV_AUCH_AVX2) holds it in one. Each lane does the operations of the pixel-by-pixel code in
// the same order, so coverage is decided on the same values whichever way a row went.
using Vier = double __attribute__((vector_size(32)));
using VierMaske = std::int64_t __attribute__((vector_size(32)));
using VierFloat = float __attribute__((vector_size(16)));
using VierGanz = std::int32_t __attribute__((vector_size(16)));
using VierWort = std::uint32_t __attribute__((vector_size(16)));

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

// One row's span of an untextured triangle of one alpha, kept until the triangle's rows are
// found: drawn apart from the rows' search, the group loop has the registers to itself and
// decides the triangle's alpha and depth test once, not at every group.
struct SpannenAuftrag
{
    std::uint32_t *farbe;
    float *tiefen;
    int anzahl;
    int platz;
    SpannenWerte werte;
};

constexpr int auftraegeHoechstens = 32;

template <bool tiefentest, bool deckend>
[[gnu::always_inline]] inline void
einfarbigeSpannen(const SpannenAuftrag *auftraege, int anzahl, const Einfarbig &e)
{
    const auto alle = [&](auto schreibt) __attribute__((always_inline))
    {
        for (int i = 0; i < anzahl; ++i) {
            const SpannenAuftrag &a = auftraege[i];
            einfarbigeSpanne<tiefentest, deckend, decltype(schreibt)::value>(
                a.farbe, a.tiefen, a.anzahl, a.platz, a.werte, e);
        }
    };
    if (e.schreibeTiefe)
        alle(std::true_type {});
    else
        alle(std::false_type {});
}

enum class Deckung { jePixel, spanne };

// A triangle's columns and rows in the frame, worked out once for every strip it touches.
struct Rahmen
{
    Spanne spalten, zeilen;
};

[[gnu::always_inline]] inline Rahmen rahmenVon(const RasterDreieck &d, const Bildpuffer &puffer)
{
    return {spanne(d.x0, d.x1, d.x2, puffer.breite), spanne(d.y0, d.y1, d.y2, puffer.hoehe)};
}

// A colour channel c as the per-pixel products always had it, c / 255 · 255, from a table: four
// divisions a triangle and strip were a share of setting a triangle up.
constexpr std::array<double, 256> kanalMal255 = [] {
    std::array<double, 256> t {};
    for (int c = 0; c < 256; ++c)
        t[std::size_t(c)] = double(c) / 255.0 * 255;
    return t;
}();

// `jePixel` tests the three edges at every pixel of the row's window; `spanne` finds the row's
// first and last covered pixel with the same edge values and draws the pixels between without
// testing them. Each edge value is monotone along a row (every step of it rounds monotonically),
// so the covered pixels of a row are one run and both ways cover the same pixels.
// Inlined into both callers, so the AVX2 build of the span-wise one covers the whole triangle
// with its span loop, and the per-pixel one keeps its separate compile. `davor`: every pixel the
// triangle covers in these rows is known to pass the depth test (see StreifenVerdeckung).
template <Deckung deckung>
[[gnu::always_inline]] inline void dreieckZeichnen(Bildpuffer &puffer,
                                                   const RasterDreieck &d,
                                                   const Rahmen &rahmen,
                                                   TiefeSchreiben tiefeSchreiben,
                                                   int zeileVon,
                                                   int zeileBis,
                                                   bool davor)
{
    const Spanne spalten = rahmen.spalten;
    Spanne zeilen = rahmen.zeilen;
    zeilen.von = std::max(zeilen.von, zeileVon);
    zeilen.bis = std::min(zeilen.bis, zeileBis - 1);
    if (spalten.von > spalten.bis || zeilen.von > zeilen.bis)
        return;
    const double flaeche = (d.x2 - d.x0) * (d.y1 - d.y0) - (d.y2 - d.y0) * (d.x1 - d.x0);
    if (!(std::abs(flaeche) >= 1e-9))
        return;
    // Top-left rule: a pixel centre exactly on an edge belongs to the triangle only when that
    // edge is a top or left one, so two triangles sharing an edge never both draw it (a split
    // transparent quad would otherwise blend its diagonal twice).
    const double s = flaeche > 0 ? 1.0 : -1.0;
    const auto obenLinks = [s](double ax, double ay, double bx, double by) {
        const double dx = bx - ax;
        const double dy = by - ay;
        // without short cuts: whether the first part decides was a branch taken at random
        return (s * dy > 0) | ((dy == 0) & (s * dx < 0));
    };
    const bool ol0 = obenLinks(d.x1, d.y1, d.x2, d.y2);
    const bool ol1 = obenLinks(d.x2, d.y2, d.x0, d.y0);
    const bool ol2 = obenLinks(d.x0, d.y0, d.x1, d.y1);
    const auto innen = [](double e, bool obenLinksKante) {
        return e > 0 || (e == 0 && obenLinksKante);
    };
    const bool alphaKonstant = d.alpha0 == d.alpha1 && d.alpha1 == d.alpha2;
    // the colour's channels times 255, in the order the per-pixel products always had
    const double fr255 = kanalMal255[(d.farbe >> 16) & 0xFF];
    const double fg255 = kanalMal255[(d.farbe >> 8) & 0xFF];
    const double fb255 = kanalMal255[d.farbe & 0xFF];
    const double fa255 = kanalMal255[d.farbe >> 24];
    // an untextured triangle of one alpha writes one alpha byte everywhere
    const std::uint32_t alphaFest = kanal(fa255 * klemme01(d.alpha0)) << 24;
    const bool schreibeTiefe = tiefeSchreiben == TiefeSchreiben::ja;

    // the edges' reciprocals and the area's in the lanes of one division (each lane the
    // quotient of its own), a horizontal edge's as 0
    const Vier teiler = {d.y2 - d.y1, d.y0 - d.y2, d.y1 - d.y0, flaeche};
    const VierMaske teilerNull = teiler == Vier {0, 0, 0, 0};
    const Vier eins = {1, 1, 1, 1};
    Vier kehrwert = eins / (teilerNull ? eins : teiler);
    kehrwert = teilerNull ? Vier {0, 0, 0, 0} : kehrwert;
    const double invFlaeche = kehrwert[3];
    // one pixel to the right moves each edge value by its edge's dy
    const double schritt0 = (d.y2 - d.y1) * invFlaeche;
    const double schritt1 = (d.y0 - d.y2) * invFlaeche;
    const double schritt2 = (d.y1 - d.y0) * invFlaeche;
    const double schrittTiefe = schritt0 * d.z0 + schritt1 * d.z1 + schritt2 * d.z2;
    const double schrittW0 = schritt0 * d.invW0;
    const double schrittW1 = schritt1 * d.invW1;
    const double schrittW2 = schritt2 * d.invW2;
    const double schrittQ = schrittW0 + schrittW1 + schrittW2;
    const double schrittHell = schrittW0 * d.hell0 + schrittW1 * d.hell1 + schrittW2 * d.hell2;
    const bool istEinfarbig = !d.textur && !d.lightmapTextur && alphaKonstant;
    const Einfarbig einfarbig {float(fr255),
                               float(fg255),
                               float(fb255),
                               std::int32_t(alphaFest >> 24),
                               schreibeTiefe,
                               {schrittTiefe, schrittQ, schrittHell},
                               std::int32_t(255 - (alphaFest >> 24))};
    // a texture without coordinates is sampled at its corner (0, 0)
    static constexpr RasterUvs keineUvs {};
    const RasterUvs &uvs = d.uvs ? *d.uvs : keineUvs;
    // the pixel `index` once it has passed the depth test, from its perspective weights
    const auto zeichne = [&](std::size_t index, double tiefe, double w0, double w1, double w2) {
        const double q = w0 + w1 + w2;
        const double k = q == 0 ? 1.0 : 1.0 / q;
        const auto perspektivisch = [&](double a0, double a1, double a2) {
            return (w0 * a0 + w1 * a1 + w2 * a2) * k;
        };
        double hell = perspektivisch(d.hell0, d.hell1, d.hell2);
        if (d.lightmapTextur) {
            const RasterTextur::GreyAlpha probe = d.lightmapTextur->abtastenBilinearGreyAlpha(
                perspektivisch(uvs.lmUv0.u, uvs.lmUv1.u, uvs.lmUv2.u),
                perspektivisch(uvs.lmUv0.v, uvs.lmUv1.v, uvs.lmUv2.v));
            if (probe.deckung > lightmapMindestDeckung)
                hell *= probe.grau / 255.0;
        }
        const double m = alphaKonstant ? d.alpha0 : perspektivisch(d.alpha0, d.alpha1, d.alpha2);
        std::uint32_t neu = 0;
        if (!d.textur) {
            const double l = klemme01(hell);
            neu = kanal(fr255 * l) | kanal(fg255 * l) << 8 | kanal(fb255 * l) << 16
                | (alphaKonstant ? alphaFest : kanal(fa255 * klemme01(m)) << 24);
        } else {
            const std::uint32_t texel =
                d.textur->abtasten(perspektivisch(uvs.uv0.u, uvs.uv1.u, uvs.uv2.u),
                                   perspektivisch(uvs.uv0.v, uvs.uv1.v, uvs.uv2.v));
            const std::uint32_t a = m >= 1 ? 255u : kanal(double(texel >> 24) * m);
            neu = kanal(double(texel & 0xFF) * hell)
                | kanal(double((texel >> 8) & 0xFF) * hell) << 8
                | kanal(double((texel >> 16) & 0xFF) * hell) << 16 | a << 24;
        }
        puffer.farbe[index] = mischeSchnell(puffer.farbe[index], neu);
        if (schreibeTiefe)
            puffer.tiefe[index] = static_cast<float>(tiefe);
    };
    // Each edge's crossing with a row, from a reciprocal taken once: a division per edge and
    // row cost as much as the pixels of a small triangle's row.
    struct Kante
    {
        double xa, dy, kehrDy;
        bool links;
    };
    const auto kante = [s](double xa, double dy, double kehrDy) {
        return Kante {xa, dy, kehrDy, s * dy > 0};
    };
    const Kante kanten[3] = {kante(d.x1, d.y2 - d.y1, kehrwert[0]),
                             kante(d.x2, d.y0 - d.y2, kehrwert[1]),
                             kante(d.x0, d.y1 - d.y0, kehrwert[2])};
    // The three edges side by side in the lanes of a vector (the fourth repeats the third):
    // each lane does the operations of one edge's value in their order, so the coverage is
    // decided on the same values as edge by edge.
    const Vier kanteX = {d.x1, d.x2, d.x0, d.x0};
    const Vier kanteY = {d.y1, d.y2, d.y0, d.y0};
    const Vier kanteDx = {d.x2 - d.x1, d.x0 - d.x2, d.x1 - d.x0, d.x1 - d.x0};
    const Vier kanteDy = {d.y2 - d.y1, d.y0 - d.y2, d.y1 - d.y0, d.y1 - d.y0};
    const VierMaske kanteOl = {
        -std::int64_t(ol0), -std::int64_t(ol1), -std::int64_t(ol2), -std::int64_t(ol2)};
    const Vier kanteKehrDy = __builtin_shuffle(kehrwert, VierMaske {0, 1, 2, 2});
    const VierMaske kanteWaagerecht = kanteDy == Vier {0, 0, 0, 0};
    // The margin a row's crossing must keep from a pixel centre for its ends to be taken from
    // it: far above the rounding of the crossing and of the edge test, which grow with the
    // corner's coordinate and the crossing's distance from it, here bounded over this call's rows.
    const Vier vonEcke = (zeilen.von + 0.5) - kanteY, bisEcke = (zeilen.bis + 0.5) - kanteY;
    const Vier steigung = kanteDx * kanteKehrDy;
    const Vier vonBetrag = vonEcke < 0 ? -vonEcke : vonEcke;
    const Vier bisBetrag = bisEcke < 0 ? -bisEcke : bisEcke;
    const Vier reichweite = (kanteX < 0 ? -kanteX : kanteX)
        + (vonBetrag > bisBetrag ? vonBetrag : bisBetrag) * (steigung < 0 ? -steigung : steigung);
    const Vier abstand = 1e-9 * (1 + reichweite);
    const Vier einsOhneAbstand = 1 - abstand;
    // crossings that stay well within the range where the floor below is exact
    const VierMaske kreuzungKlar = ~kanteWaagerecht & (reichweite < 0x1p49);
    // a horizontal edge decides a row whole, from a finite corner
    const VierMaske waagerechtKlar = kanteWaagerecht & (kanteX - kanteX == 0);
    const VierMaske kanteLinks = {-std::int64_t(kanten[0].links),
                                  -std::int64_t(kanten[1].links),
                                  -std::int64_t(kanten[2].links),
                                  -std::int64_t(kanten[2].links)};
    const auto gedeckt = [&](int j, const Vier &r) {
        const double px = j + 0.5;
        const Vier e = s * ((px - kanteX) * kanteDy - r);
        const VierMaske drin = (e > 0) | ((e == 0) & kanteOl);
        // all lanes inside, folded into the first one
        const VierMaske halb = drin & __builtin_shuffle(drin, VierMaske {2, 3, 0, 1});
        return (halb[0] & halb[1]) != 0;
    };
    SpannenAuftrag auftraege[auftraegeHoechstens];
    int auftraegeAnzahl = 0;
    // called from one place only, so its four group loops are inlined once
    const auto zeichneAuftraege = [&]() __attribute__((always_inline))
    {
        const bool deckend = einfarbig.alpha == 255;
        if (davor && deckend)
            einfarbigeSpannen<false, true>(auftraege, auftraegeAnzahl, einfarbig);
        else if (davor)
            einfarbigeSpannen<false, false>(auftraege, auftraegeAnzahl, einfarbig);
        else if (deckend)
            einfarbigeSpannen<true, true>(auftraege, auftraegeAnzahl, einfarbig);
        else
            einfarbigeSpannen<true, false>(auftraege, auftraegeAnzahl, einfarbig);
        auftraegeAnzahl = 0;
    };
    // The columns where a row can be covered at all, from each edge's crossing with the row,
    // widened by a pixel (a pixel centre a whole pixel beyond the crossing is outside whatever
    // the rounding); coverage itself is still decided by the edge values.
    const auto fenster = [&](double r0, double r1, double r2, int &von, int &bis) {
        double links = spalten.von, rechts = spalten.bis;
        const auto grenze = [&](const Kante &k, double r) {
            // s·((px − xa)·dy − r) ≥ 0
            if (k.dy == 0)
                return;
            const double px = k.xa + r * k.kehrDy;
            if (k.links)
                links = std::max(links, std::ceil(px - 0.5) - 1);
            else
                rechts = std::min(rechts, std::floor(px - 0.5) + 1);
        };
        grenze(kanten[0], r0);
        grenze(kanten[1], r1);
        grenze(kanten[2], r2);
        if (!(links <= rechts))
            return false;
        von = static_cast<int>(links);
        bis = static_cast<int>(rechts);
        return true;
    };
    if constexpr (deckung == Deckung::jePixel) {
        for (int i = zeilen.von; i <= zeilen.bis; ++i) {
            const double py = i + 0.5;
            const Vier r = (py - kanteY) * kanteDx;
            const double r0 = r[0], r1 = r[1], r2 = r[2];
            int von = 0, bis = -1;
            if (!fenster(r0, r1, r2, von, bis))
                continue;
            const std::size_t zeile = static_cast<std::size_t>(i) * puffer.breite;
            for (int j = von; j <= bis; ++j) {
                const double px = j + 0.5;
                const double e0 = (px - d.x1) * (d.y2 - d.y1) - r0;
                const double e1 = (px - d.x2) * (d.y0 - d.y2) - r1;
                const double e2 = (px - d.x0) * (d.y1 - d.y0) - r2;
                if (!innen(s * e0, ol0) || !innen(s * e1, ol1) || !innen(s * e2, ol2))
                    continue;
                const double b0 = e0 * invFlaeche;
                const double b1 = e1 * invFlaeche;
                const double b2 = e2 * invFlaeche;
                const double tiefe = b0 * d.z0 + b1 * d.z1 + b2 * d.z2;
                const std::size_t index = zeile + j;
                if (!(tiefe < double(puffer.tiefe[index]) - tiefenAbstand))
                    continue;
                zeichne(index, tiefe, b0 * d.invW0, b1 * d.invW1, b2 * d.invW2);
            }
        }
        return;
    }
    // Four rows at a time, one in each lane of the vectors below, edge after edge: a lane does
    // for its row the operations the edges' lanes did for one row, in their order, so a row's
    // ends and its span's first values are the same, and the rows need no folding of lanes.
    // A row's ends come straight from the edges' crossings where every crossing lies clear of a
    // pixel centre: the pixel centres on either side of a crossing then get the sign the edge
    // test gives them, whose rounding (a few units in the last place of the coordinates) is far
    // below the margin. A horizontal edge covers a whole row or none of it, whatever the
    // column. Otherwise the ends are searched.
    const Vier spurV = {0, 1, 2, 3};
    // floor by adding and taking away 1.5 · 2⁵², exact below 2⁵¹ in magnitude, which every
    // crossing of an edge in kreuzungKlar keeps
    const Vier magie = {0x1.8p52, 0x1.8p52, 0x1.8p52, 0x1.8p52};
    const Vier nullV = {0, 0, 0, 0};
    const VierMaske alleV = {-1, -1, -1, -1};
    for (int i0 = zeilen.von;; i0 += 4) {
        // the spans found so far, when the batch could not take four more or the rows are done
        if (auftraegeAnzahl > auftraegeHoechstens - 4 || (i0 > zeilen.bis && auftraegeAnzahl > 0))
            zeichneAuftraege();
        if (i0 > zeilen.bis)
            break;
        const Vier py = (double(i0) + spurV) + 0.5;
        Vier rk[3];
        Vier ab = nullV + double(spalten.von), bisZu = nullV + double(spalten.bis);
        VierMaske klarZeile = alleV, drinZeile = alleV;
        // unrolled, so each edge's decisions have branches of their own
#pragma GCC unroll 3
        for (int k = 0; k < 3; ++k) {
            rk[k] = (py - kanteY[k]) * kanteDx[k];
            if (kanteWaagerecht[k]) {
                // A horizontal edge's value s·((px − xa)·0 − r) does not depend on the column:
                // with a finite corner it is −s·r in sign, in being zero and in being no number.
                const Vier e = rk[k] * -s;
                klarZeile &= waagerechtKlar[k] ? alleV : ~alleV;
                drinZeile &= (e > 0) | ((e == 0) & (kanteOl[k] ? alleV : ~alleV));
                continue;
            }
            const Vier t = kanteX[k] + rk[k] * kanteKehrDy[k] - 0.5;
            const Vier naechste = (t + magie) - magie;
            const Vier unten = naechste > t ? naechste - 1 : naechste;
            const Vier rest = t - unten;
            klarZeile &= (kreuzungKlar[k] ? alleV : ~alleV) & (rest > abstand[k])
                & (rest < einsOhneAbstand[k]);
            if (kanteLinks[k]) {
                const Vier erste = unten + 1;
                ab = erste > ab ? erste : ab;
            } else {
                bisZu = unten < bisZu ? unten : bisZu;
            }
        }
        int von[4] = {0, 0, 0, 0}, bis[4] = {-1, -1, -1, -1};
        bool gefunden = false;
        // the lanes that are rows of this call
        const VierMaske zeileDa = (double(i0) + spurV) <= double(zeilen.bis);
        const VierMaske ungeklaert = zeileDa & ~klarZeile;
        if (!(ungeklaert[0] | ungeklaert[1] | ungeklaert[2] | ungeklaert[3])) {
            // Every row's ends from the crossings, all four at once: deciding lane by lane was
            // a chain of branches no predictor follows from one row to the next. A row is
            // covered where it lies inside every horizontal edge and its ends meet; the others
            // keep no span (their values are set aside before the conversion, which the bounds
            // of a row without one need not fit).
            const VierMaske voll = zeileDa & drinZeile & (ab <= bisZu);
            const VierGanz vonG = __builtin_convertvector(voll ? ab : nullV, VierGanz);
            const VierGanz bisG = __builtin_convertvector(voll ? bisZu : nullV - 1, VierGanz);
            std::memcpy(von, &vonG, sizeof von);
            std::memcpy(bis, &bisG, sizeof bis);
            gefunden = (voll[0] | voll[1] | voll[2] | voll[3]) != 0;
        } else {
            for (int l = 0; l < 4 && i0 + l <= zeilen.bis; ++l) {
                if (klarZeile[l] && drinZeile[l]) {
                    if (!(ab[l] <= bisZu[l]))
                        continue;
                    von[l] = static_cast<int>(ab[l]);
                    bis[l] = static_cast<int>(bisZu[l]);
                } else if (klarZeile[l]) {
                    // a horizontal edge leaves the row outside
                    continue;
                } else {
                    const Vier r = {rk[0][l], rk[1][l], rk[2][l], rk[2][l]};
                    int a = 0, z = -1;
                    if (!fenster(r[0], r[1], r[2], a, z))
                        continue;
                    // the window is the crossings widened by a pixel: a few steps from either end
                    while (a <= z && !gedeckt(a, r))
                        ++a;
                    while (z > a && !gedeckt(z, r))
                        --z;
                    if (a > z)
                        continue;
                    von[l] = a;
                    bis[l] = z;
                }
                gefunden = true;
            }
        }
        if (!gefunden)
            continue;
        // Depth and the weights are linear along the row: each span's first pixel from the
        // edge values, every further one a step on.
        const Vier px = {von[0] + 0.5, von[1] + 0.5, von[2] + 0.5, von[3] + 0.5};
        const Vier b0 = ((px - kanteX[0]) * kanteDy[0] - rk[0]) * invFlaeche;
        const Vier b1 = ((px - kanteX[1]) * kanteDy[1] - rk[1]) * invFlaeche;
        const Vier b2 = ((px - kanteX[2]) * kanteDy[2] - rk[2]) * invFlaeche;
        const Vier tiefeV = b0 * d.z0 + b1 * d.z1 + b2 * d.z2;
        const Vier w0V = b0 * d.invW0, w1V = b1 * d.invW1, w2V = b2 * d.invW2;
        if (istEinfarbig) {
            // Colour and alpha of one triangle colour: only the brightness changes along the
            // span, its perspective numerator and denominator each by a fixed step. Every lane's
            // span is written and only those with pixels are counted (whether a row has one was
            // a branch no predictor follows); a lane without keeps the first row for its place.
            const Vier qV = w0V + w1V + w2V;
            const Vier hellV = w0V * d.hell0 + w1V * d.hell1 + w2V * d.hell2;
            for (int l = 0; l < 4; ++l) {
                const bool da = von[l] <= bis[l];
                const std::size_t zeile =
                    static_cast<std::size_t>(da ? i0 + l : i0) * puffer.breite;
                auftraege[auftraegeAnzahl] = {puffer.farbe.data() + zeile + von[l],
                                              puffer.tiefe.data() + zeile + von[l],
                                              bis[l] - von[l] + 1,
                                              puffer.breite - von[l],
                                              {tiefeV[l], qV[l], hellV[l]}};
                auftraegeAnzahl += da;
            }
            continue;
        }
        for (int l = 0; l < 4; ++l) {
            if (von[l] > bis[l])
                continue;
            const std::size_t zeile = static_cast<std::size_t>(i0 + l) * puffer.breite;
            double tiefe = tiefeV[l];
            double w0 = w0V[l];
            double w1 = w1V[l];
            double w2 = w2V[l];
            for (int j = von[l]; j <= bis[l]; ++j) {
                const std::size_t index = zeile + j;
                if (tiefe < double(puffer.tiefe[index]) - tiefenAbstand)
                    zeichne(index, tiefe, w0, w1, w2);
                tiefe += schrittTiefe;
                w0 += schrittW0;
                w1 += schrittW1;
                w2 += schrittW2;
            }
        }
    }
}

} // namespace

namespace {

QV_AUCH_AVX2 void dreiecksRasterIn(Bildpuffer &puffer,
                                   const RasterDreieck &d,
                                   const Rahmen &rahmen,
                                   TiefeSchreiben tiefeSchreiben,
                                   int zeileVon,
                                   int zeileBis,
                                   bool davor)
{
    dreieckZeichnen<Deckung::spanne>(puffer, d, rahmen, tiefeSchreiben, zeileVon, zeileBis, davor);
}

} // namespace

void dreiecksRaster(Bildpuffer &puffer,
                    const RasterDreieck &d,
                    TiefeSchreiben tiefeSchreiben,
                    int zeileVon,
                    int zeileBis)
{
    dreiecksRasterIn(puffer, d, rahmenVon(d, puffer), tiefeSchreiben, zeileVon, zeileBis, false);
}

void dreiecksRasterJePixel(Bildpuffer &puffer,
                           const RasterDreieck &d,
                           TiefeSchreiben tiefeSchreiben,
                           int zeileVon,
                           int zeileBis)
{
    dreieckZeichnen<Deckung::jePixel>(
        puffer, d, rahmenVon(d, puffer), tiefeSchreiben, zeileVon, zeileBis, false);
}

namespace {

// The farthest depth in each tile of one strip and the nearest in the strip. A triangle lying
// behind everything drawn in the tiles it touches is passed over whole instead of failing the
// depth test pixel by pixel; one lying in front of everything in the strip (glass before the
// walls behind it) is drawn without the test. A tile's farthest depth is measured again only
// when a triangle writing depth touched it since; the nearest is measured once and then
// lowered by what each such triangle can write.
class StreifenVerdeckung
{
public:
    StreifenVerdeckung(const Bildpuffer &puffer, int zeileVon, int zeileBis)
        : m_puffer(puffer)
        , m_von(zeileVon)
        , m_bis(zeileBis)
        , m_fernste(std::size_t((puffer.breite + kachelSpalten - 1) / kachelSpalten), INFINITY)
        , m_veraltet(m_fernste.size(), 1)
    {}

    // What the tiles are asked about a triangle whose depth along a row is known to within
    // `spielraum` of its corners' depths: corners near the frame and at least half a pixel of
    // area. The others get none (keine()), are always drawn and always depth-tested.
    struct Tiefen
    {
        // below this a pixel of the triangle could pass the test (no number: none)
        double grenze;
        // no pixel lies farther than this (no number: some corner has no finite depth)
        double bis;

        [[nodiscard]] bool sind() const { return grenze == grenze; }
    };

    static constexpr Tiefen keine() { return {NAN, NAN}; }

    [[nodiscard]] static Tiefen tiefenVon(const RasterDreieck &d, const Bildpuffer &puffer)
    {
        const double b = puffer.breite, h = puffer.hoehe;
        const auto nah = [](double v, double groesse) {
            return v >= -4 * groesse && v <= 5 * groesse;
        };
        if (!nah(d.x0, b) || !nah(d.x1, b) || !nah(d.x2, b) || !nah(d.y0, h) || !nah(d.y1, h)
            || !nah(d.y2, h))
            return keine();
        const double flaeche = (d.x2 - d.x0) * (d.y1 - d.y0) - (d.y2 - d.y0) * (d.x1 - d.x0);
        if (!(std::abs(flaeche) >= 0.5))
            return keine();
        const double zMin = kleinste(d.z0, d.z1, d.z2);
        const double zBetrag = groesste(std::abs(d.z0), std::abs(d.z1), std::abs(d.z2));
        // far above the rounding of the barycentric weights and the steps along a row for
        // such a triangle, far below the depth between two surfaces worth telling apart
        const double spielraum = 1e-6 * (1 + zBetrag);
        // z − z is zero exactly for a finite z
        const bool endlich = d.z0 - d.z0 + (d.z1 - d.z1) + (d.z2 - d.z2) == 0;
        const double zMax = d.z0 > d.z1 ? (d.z0 > d.z2 ? d.z0 : d.z2) : (d.z1 > d.z2 ? d.z1 : d.z2);
        // Drawing without the test trusts the bound above the pixels' depths, so it keeps ten
        // times the margin of passing over. A bound below that is no number (a corner's depth is
        // none) makes none: such a triangle is drawn and tested like one without.
        return Tiefen {zMin - spielraum + tiefenAbstand, endlich ? zMax + 10 * spielraum : NAN};
    }

    enum class Lage { verdeckt, davor, offen };

    // Whether every pixel of a triangle with the columns `spalten` and tiefenVon() `tiefen`
    // passes the depth test in this strip (its farthest depth lies nearer than every depth of
    // the strip by more than the test's margin), or none can (it lies behind every depth in the
    // tiles it touches).
    [[nodiscard]] Lage lage(Spanne spalten, const Tiefen &tiefen)
    {
        if (!tiefen.sind() || spalten.von > spalten.bis)
            return Lage::offen;
        // a bound that is no number is never in front
        if (tiefen.bis == tiefen.bis && tiefen.bis < naechste() - tiefenAbstand)
            return Lage::davor;
        const double grenze = tiefen.grenze;
        for (int k = spalten.von / kachelSpalten; k <= spalten.bis / kachelSpalten; ++k) {
            // depths only ever come nearer, so a stale farthest depth is still an upper bound
            // and is measured again only when it alone does not hide the triangle
            if (grenze >= m_fernste[std::size_t(k)])
                continue;
            if (!m_veraltet[std::size_t(k)] || !(grenze >= messe(k)))
                return Lage::offen;
        }
        return Lage::verdeckt;
    }

    // Whether the farthest depths as they stand hide the triangle, measuring nothing: then
    // lage() will find it hidden too, as depths only ever come nearer.
    [[nodiscard]] bool schonVerdeckt(Spanne spalten, const Tiefen &tiefen) const
    {
        if (!tiefen.sind() || spalten.von > spalten.bis)
            return false;
        for (int k = spalten.von / kachelSpalten; k <= spalten.bis / kachelSpalten; ++k)
            if (!(tiefen.grenze >= m_fernste[std::size_t(k)]))
                return false;
        return true;
    }

    // a triangle with the columns `spalten` and tiefenVon() `tiefen` is about to write depth
    // into the tiles it touches
    void schreibt(Spanne spalten, const Tiefen &tiefen)
    {
        for (int k = spalten.von / kachelSpalten; k <= spalten.bis / kachelSpalten; ++k)
            m_veraltet[std::size_t(k)] = 1;
        if (!m_naechsteGemessen)
            return;
        // Below every depth the triangle writes: its depths lie above grenze − tiefenAbstand
        // (within rounding), and rounding one to single precision takes it down by less than
        // 6e-8 of itself. Past the range of single precision it may be written as −∞.
        double untere = -INFINITY;
        if (tiefen.sind()) {
            const double u = tiefen.grenze - tiefenAbstand - 1e-7 * (1 + std::abs(tiefen.grenze));
            untere = u >= -std::numeric_limits<float>::max() ? u : -INFINITY;
        }
        m_naechste = untere < m_naechste ? untere : m_naechste;
    }

private:
    double messe(int k)
    {
        const int von = k * kachelSpalten;
        const int breite = std::min(m_puffer.breite - von, kachelSpalten);
        // a maximum per column first, four columns to a vector (the compiler left the plain
        // loop scalar, and it cost more than the tests it serves)
        std::array<float, kachelSpalten> spalte;
        spalte.fill(-INFINITY);
        if (breite == kachelSpalten) {
            static_assert(kachelSpalten == 16);
            // four named maxima, so they stay in registers across the rows (an array of them
            // went through memory on every row)
            const VierFloat keine = {-INFINITY, -INFINITY, -INFINITY, -INFINITY};
            VierFloat m0 = keine, m1 = keine, m2 = keine, m3 = keine;
            const auto nimm = [](VierFloat &m, const float *t) {
                VierFloat v;
                std::memcpy(&v, t, sizeof v);
                m = v > m ? v : m;
            };
            for (int zeile = m_von; zeile < m_bis; ++zeile) {
                const float *t = m_puffer.tiefe.data() + std::size_t(zeile) * m_puffer.breite + von;
                nimm(m0, t);
                nimm(m1, t + 4);
                nimm(m2, t + 8);
                nimm(m3, t + 12);
            }
            const VierFloat max[] = {m0, m1, m2, m3};
            std::memcpy(spalte.data(), max, sizeof max);
        } else {
            for (int zeile = m_von; zeile < m_bis; ++zeile) {
                const float *t = m_puffer.tiefe.data() + std::size_t(zeile) * m_puffer.breite + von;
                for (int j = 0; j < breite; ++j)
                    spalte[j] = t[j] > spalte[j] ? t[j] : spalte[j];
            }
        }
        const float f = *std::max_element(spalte.begin(), spalte.end());
        m_fernste[std::size_t(k)] = f;
        m_veraltet[std::size_t(k)] = 0;
        return f;
    }

    // A bound below every depth of the strip, measured when first asked for and lowered by
    // every triangle writing depth since; a depth that is no number counts as nearer than all.
    double naechste()
    {
        if (m_naechsteGemessen)
            return m_naechste;
        const int breite = m_puffer.breite;
        const VierFloat alle = {INFINITY, INFINITY, INFINITY, INFINITY};
        VierFloat n0 = alle, n1 = alle;
        float rest = INFINITY;
        // kept apart, so the minimum stays one instruction
        VierGanz keineZahl = {0, 0, 0, 0};
        const auto nimm = [&keineZahl](VierFloat &n, const float *t) {
            VierFloat v;
            std::memcpy(&v, t, sizeof v);
            n = v < n ? v : n;
            keineZahl |= v != v;
        };
        for (int zeile = m_von; zeile < m_bis; ++zeile) {
            const float *t = m_puffer.tiefe.data() + std::size_t(zeile) * breite;
            int j = 0;
            for (; j + 8 <= breite; j += 8) {
                nimm(n0, t + j);
                nimm(n1, t + j + 4);
            }
            for (; j < breite; ++j) {
                const float zahl = t[j] == t[j] ? t[j] : -INFINITY;
                rest = zahl < rest ? zahl : rest;
            }
        }
        const VierFloat n = n0 < n1 ? n0 : n1;
        const bool irgendeineKeineZahl = keineZahl[0] | keineZahl[1] | keineZahl[2] | keineZahl[3];
        m_naechste = irgendeineKeineZahl ? -INFINITY : std::min({rest, n[0], n[1], n[2], n[3]});
        m_naechsteGemessen = true;
        return m_naechste;
    }

    const Bildpuffer &m_puffer;
    int m_von;
    int m_bis;
    std::vector<double> m_fernste;
    std::vector<unsigned char> m_veraltet;
    double m_naechste = -INFINITY;
    bool m_naechsteGemessen = false;
};

} // namespace

namespace {

// One list of triangles drawn over the frame, each with or without writing depth.
struct Lage
{
    const std::vector<const RasterDreieck *> *dreiecke;
    TiefeSchreiben tiefeSchreiben;
};

// What every strip asks of a triangle, worked out once per triangle and kept in each strip's
// list by value, so a strip reads its own list from one end to the other instead of reaching
// for each triangle's facts far apart in memory. Half a cache line: the rows are worked out
// again where the triangle is drawn, from its corners at hand.
struct alignas(32) Vorab
{
    Spanne spalten;
    StreifenVerdeckung::Tiefen tiefen;
    // beside the rest, so a strip finds the triangle with what it asks of it
    const RasterDreieck *d;
};
static_assert(sizeof(Vorab) == 32);

// A fixed height, so finding a triangle's strips divides by a constant (a frame lower than that
// is one strip of its own rows).
constexpr int hoeheStreifen = streifenZeilen;

// The triangles [von, bis) of the lists `lagen`, numbered one after the other (`lagenAb`), into
// the lists `eigene` of the strips they touch, list by list. A function of its own, as is a
// strip's drawing below: the frame took 2 % less time than with both inside the frame's
// function, and more with both built for AVX2 too.
void sortiereEin(const Bildpuffer &puffer,
                 std::span<const Lage> lagen,
                 std::span<const std::size_t> lagenAb,
                 std::size_t von,
                 std::size_t bis,
                 std::vector<Vorab> *eigene,
                 int streifen)
{
    for (std::size_t l = 0; l < lagen.size(); ++l) {
        const std::vector<const RasterDreieck *> &dreiecke = *lagen[l].dreiecke;
        std::vector<Vorab> *proStreifen = eigene + l * std::size_t(streifen);
        // this list's share of [von, bis)
        const std::size_t erster = std::max(von, lagenAb[l]) - lagenAb[l];
        const std::size_t letzter = std::min(bis, lagenAb[l + 1]);
        const std::size_t ende = letzter > lagenAb[l] ? letzter - lagenAb[l] : 0;
        for (std::size_t n = erster; n < ende; ++n) {
            // the corners and depths of a triangle further on: the list need not follow memory
            if (n + 4 * vorausHolen < dreiecke.size()) {
                const char *ecken = reinterpret_cast<const char *>(dreiecke[n + 4 * vorausHolen]);
                __builtin_prefetch(ecken);
                __builtin_prefetch(ecken + offsetof(RasterDreieck, invW0) - 1);
            }
            const RasterDreieck &d = *dreiecke[n];
            const Rahmen rahmen = rahmenVon(d, puffer);
            const Vorab v {rahmen.spalten, StreifenVerdeckung::tiefenVon(d, puffer), &d};
            const Spanne zeilen = rahmen.zeilen;
            if (zeilen.von > zeilen.bis)
                continue;
            const int letzterStreifen = zeilen.bis / hoeheStreifen;
            for (int b = zeilen.von / hoeheStreifen; b <= letzterStreifen; ++b)
                proStreifen[b].push_back(v);
        }
    }
}

// The triangles `liste` of one list over the rows [von, bis) of a strip, in list order.
void zeichneListe(Bildpuffer &puffer,
                  std::span<const Vorab> liste,
                  TiefeSchreiben tiefeSchreiben,
                  int von,
                  int bis)
{
    StreifenVerdeckung verdeckung(puffer, von, bis);
    for (std::size_t n = 0; n < liste.size(); ++n) {
        // A strip's triangles lie far apart in memory, and waiting for each one's corners took
        // as long as drawing it: they are fetched a few triangles ahead, unless the tiles'
        // farthest depths as they stand already hide the triangle.
        if (n + vorausHolen < liste.size()) {
            const Vorab &spaeter = liste[n + vorausHolen];
            if (!verdeckung.schonVerdeckt(spaeter.spalten, spaeter.tiefen)) {
                // what an untextured triangle's drawing reads
                const char *ecken = reinterpret_cast<const char *>(spaeter.d);
                constexpr std::size_t gelesen = sizeof(RasterDreieck);
                for (std::size_t versatz = 0; versatz < gelesen; versatz += 64)
                    __builtin_prefetch(ecken + versatz);
                __builtin_prefetch(ecken + gelesen - 1);
            }
        }
        const Vorab &v = liste[n];
        const RasterDreieck &d = *v.d;
        const StreifenVerdeckung::Lage lage = verdeckung.lage(v.spalten, v.tiefen);
        if (lage == StreifenVerdeckung::Lage::verdeckt)
            continue;
        const bool davor = lage == StreifenVerdeckung::Lage::davor;
        if (tiefeSchreiben == TiefeSchreiben::ja)
            verdeckung.schreibt(v.spalten, v.tiefen);
        const Rahmen rahmen {v.spalten, spanne(d.y0, d.y1, d.y2, puffer.hoehe)};
        dreiecksRasterIn(puffer, d, rahmen, tiefeSchreiben, von, bis, davor);
    }
}

// `leeren`: the buffers whose strips are cleared first, each by the thread drawing it, while it
// is in the cache.
void zeichneLagen(Bildpuffer &puffer,
                  std::span<const Lage> lagen,
                  int baender,
                  Bildpuffer::Ungeleert leeren)
{
    // The frame is drawn in strips of a few rows: the triangles touching a strip, in list
    // order, list after list, then the next strip. A strip's colour and depth stay in the cache
    // while its triangles are drawn, and a pixel sees the same sequence of writes as in one
    // pass over the frame per list, so strips may also run on several threads with the same
    // result.
    const int streifen = (puffer.hoehe + hoeheStreifen - 1) / hoeheStreifen;
    // the lists' triangles numbered one after the other
    std::vector<std::size_t> lagenAb(lagen.size() + 1, 0);
    for (std::size_t l = 0; l < lagen.size(); ++l)
        lagenAb[l + 1] = lagenAb[l] + lagen[l].dreiecke->size();
    const std::size_t gesamt = lagenAb.back();
    // Each part of the numbering sorts its triangles into the strips they touch while working
    // out their bounds; a strip then takes the parts' lists in part order, which is list order.
    // No thread walks all triangles for its strips, and any thread may draw any strip. Kept
    // from frame to frame on the calling thread, so their memory is not faulted in anew, one
    // set of lists per part (per list and strip), each filled by one thread only; the pool's
    // threads fill them through the reference, not through a name of their own.
    const std::size_t teile = baender <= 1 || gesamt < 4096 ? 1 : std::size_t(baender);
    const std::size_t listenJeTeil = lagen.size() * std::size_t(streifen);
    thread_local std::vector<std::vector<std::vector<Vorab>>> eigeneListen;
    std::vector<std::vector<std::vector<Vorab>>> &listen = eigeneListen;
    listen.resize(std::max(listen.size(), teile));
    const auto bereite = [&](std::size_t teil) {
        const std::size_t von = gesamt * teil / teile;
        const std::size_t bis = gesamt * (teil + 1) / teile;
        std::vector<std::vector<Vorab>> &eigene = listen[teil];
        eigene.resize(listenJeTeil);
        for (std::vector<Vorab> &liste : eigene)
            liste.clear();
        sortiereEin(puffer, lagen, lagenAb, von, bis, eigene.data(), streifen);
    };
    if (teile == 1) {
        bereite(0);
    } else {
        std::vector<std::size_t> nummern(teile);
        std::iota(nummern.begin(), nummern.end(), std::size_t(0));
        QtConcurrent::blockingMap(nummern, bereite);
    }
    // one strip with the triangles of each list in list order
    const auto zeichneStreifen = [&](int b) {
        thread_local std::vector<Vorab> eigeneFolge;
        const int von = b * hoeheStreifen;
        const int bis = std::min(puffer.hoehe, von + hoeheStreifen);
        if (leeren.farbe || leeren.tiefe)
            puffer.leereZeilen(von, bis, leeren);
        for (std::size_t l = 0; l < lagen.size(); ++l) {
            const std::size_t nummer = l * std::size_t(streifen) + std::size_t(b);
            // one part's list is the strip's list as it stands; several are joined in part order
            std::vector<Vorab> &liste = teile == 1 ? listen[0][nummer] : eigeneFolge;
            if (teile > 1) {
                liste.clear();
                for (std::size_t t = 0; t < teile; ++t)
                    liste.insert(liste.end(), listen[t][nummer].begin(), listen[t][nummer].end());
            }
            zeichneListe(puffer, liste, lagen[l].tiefeSchreiben, von, bis);
        }
    };
    if (baender <= 1) {
        for (int b = 0; b < streifen; ++b)
            zeichneStreifen(b);
        return;
    }
    // Each of `baender` threads takes the next strip not yet taken until none is left: on a
    // busy machine a thread that runs late draws fewer strips instead of holding up the frame.
    std::atomic<int> naechster {0};
    std::vector<int> faeden(static_cast<std::size_t>(std::min(baender, streifen)));
    std::iota(faeden.begin(), faeden.end(), 0);
    QtConcurrent::blockingMap(faeden, [&](int) {
        for (int b = naechster.fetch_add(1, std::memory_order_relaxed); b < streifen;
             b = naechster.fetch_add(1, std::memory_order_relaxed))
            zeichneStreifen(b);
    });
}

} // namespace

void rasterisiereAlle(Bildpuffer &puffer,
                      const std::vector<const RasterDreieck *> &dreiecke,
                      TiefeSchreiben tiefeSchreiben,
                      int baender)
{
    const Lage lage {&dreiecke, tiefeSchreiben};
    zeichneLagen(puffer, std::span<const Lage>(&lage, 1), baender, {false, false});
}

void rasterisiereBild(Bildpuffer &puffer,
                      int breite,
                      int hoehe,
                      const std::vector<const RasterDreieck *> &opak,
                      const std::vector<const RasterDreieck *> &transparent,
                      int baender)
{
    const Lage lagen[] = {{&opak, TiefeSchreiben::ja}, {&transparent, TiefeSchreiben::nein}};
    zeichneLagen(puffer, lagen, baender, puffer.neueGroesseUngeleert(breite, hoehe));
}

void rasterisiereAlle(Bildpuffer &puffer,
                      const std::vector<RasterDreieck> &dreiecke,
                      TiefeSchreiben tiefeSchreiben,
                      int baender)
{
    std::vector<const RasterDreieck *> zeiger;
    zeiger.reserve(dreiecke.size());
    for (const RasterDreieck &d : dreiecke)
        zeiger.push_back(&d);
    rasterisiereAlle(puffer, zeiger, tiefeSchreiben, baender);
}

} // namespace raster::rasterizer
