#pragma once

// The glass of an untextured triangle of one alpha over a strip's GlasPuffer: its spans'
// pixels shaded and laid over the planes eight at a time. Read by the triangle loop alone, whose
// builds for AVX2 and AVX-512 inline it.

#include "logik/raster/EinfarbigeSpannen.h"
#include "logik/raster/GlasPuffer.h"
#include "logik/raster/SoftwareRasterizerTeile.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace raster::rasterizer::spannen {

// What a layer of glass of alpha a does to a pixel: each plane times 1 − a, plus the triangle's
// channel (0 … 255) times a times the brightness, and alpha 255 · a.
struct GlasSchicht
{
    float rest, r, g, b, alpha;
};

// Whether the processor runs the triangle loop's x86-64-v3 or v4 build, which have fused
// multiply-add: there a plane's layer is one rounding instead of two. Every other value of the
// frame keeps the separate operations, and the planes are rounded to bytes once at the end, so
// a channel stays within a step of the exact picture either way. Decided once at load time, as
// the builds cannot tell at compile time which one they are; the triangle loop's dispatch asks
// the processor the same question.
inline const bool glasMitFma = [] {
#if defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("x86-64-v3");
#else
    return false;
#endif
}();

// w = w · f + n, with one rounding where `fma`: the builds with fused multiply-add take the
// lanes' fmaf as one instruction (the others never get here with `fma`)
template <bool fma, typename V>
[[gnu::always_inline]] inline void malPlus(V &w, const V &f, const V &n)
{
    if constexpr (fma) {
        for (std::size_t k = 0; k < sizeof(V) / sizeof(float); ++k)
            w[k] = __builtin_fmaf(w[k], f[k], n[k]);
    } else {
        w = w * f + n;
    }
}

[[gnu::always_inline]] inline GlasSchicht glasSchicht(const Einfarbig &e)
{
    const float a = float(e.alpha) / 255.0f;
    return {1.0f - a, e.fr * a, e.fg * a, e.fb * a, 255.0f * a};
}

// How a glass triangle's brightness is found along its spans (see glasSpannen()).
enum class GlasLicht {
    // its perspective numerator over its denominator at every pixel
    perspektivisch,
    // the numerator times the reciprocal of the denominator at the span's start
    jeSpanne,
    // the brightness itself, affine over the triangle: the span's first value and its step
    flach,
};

// The spans `vierer` over the planes of `glas`; `tiefen` the frame's depths, `pixel` how many
// it holds. A group of eight reaching past its span reads and writes the planes beyond
// unchanged (each lane off keeps its value exactly: times 1, plus 0), so no group goes through
// a copy; the planes hold eight places past the strip's last pixel. The brightness is the one
// einfarbigeSpanne() finds for the pixel, found as `licht` says. Without `tiefentest` every
// pixel of the spans is known to pass the depth test.
template <bool tiefentest, GlasLicht licht, bool fma, std::size_t breite>
[[gnu::always_inline]] inline void glasSpannenIn(GlasPuffer &glas,
                                                 const float *tiefen,
                                                 std::size_t pixel,
                                                 const ViererAuftrag *vierer,
                                                 int anzahl,
                                                 const Einfarbig &e)
{
    const GlasSchicht s = glasSchicht(e);
    const AchtGanz spur = {0, 1, 2, 3, 4, 5, 6, 7};
    const AchtFloat spurF = {0, 1, 2, 3, 4, 5, 6, 7};
    [[maybe_unused]] const AchtDoppel spurD = {0, 1, 2, 3, 4, 5, 6, 7};
    const float dq = float(e.schritt.q), dh = float(e.schritt.hell);
    float *const ebenen[4] = {glas.ebene(0), glas.ebene(1), glas.ebene(2), glas.ebene(3)};
    const std::size_t basis = glas.basis();
    const int breiteBild = glas.breite(), alphaFreiVon = glas.alphaFreiVon();
    const unsigned alphaFreiAnzahl = glas.alphaFreiAnzahl();
    const AchtFloat eins = AchtFloat {} + 1.0f, null = AchtFloat {};
    const AchtFloat rest = eins * s.rest;
    const AchtFloat alpha = eins * s.alpha;
    for (int i = 0; i < anzahl; ++i) {
        const ViererAuftrag &v = vierer[i];
        for (int l = 0; l < 4; ++l) {
            const int n = v.anzahl[l];
            if (n == 0)
                continue;
            const std::size_t index = std::size_t(v.index[l]);
            const std::size_t platz = index - basis;
            // the span's first column, from its row's pixels left
            const int spalte = breiteBild - v.platz[l];
            // flat glass hands over no denominator
            [[maybe_unused]] const float q0 = licht == GlasLicht::flach ? 0.0f : v.q[l];
            const float h0 = v.hell[l];
            [[maybe_unused]] const float kehrQ = licht == GlasLicht::jeSpanne ? 1.0f / q0 : 0.0f;
            [[maybe_unused]] AchtDoppel tiefe0, tiefenSchritt;
            if constexpr (tiefentest) {
                breit<breite>(tiefe0, v.tiefe[l]);
                breit<breite>(tiefenSchritt, e.schritt.tiefe);
            }
            // the span's first group apart: its distances and lanes need no conversion of j
            const auto gruppe = [&](int j, const AchtFloat &abstand, AchtGanz vorn)
                __attribute__((always_inline))
            {
                if constexpr (tiefentest) {
                    // the frame's last group through a copy: the depths end with the frame
                    AchtFloat puffertiefe = {};
                    const std::size_t ab = index + std::size_t(j);
                    if (ab + 8 <= pixel)
                        std::memcpy(&puffertiefe, tiefen + ab, sizeof puffertiefe);
                    else
                        for (std::size_t k = 0; ab + k < pixel; ++k)
                            puffertiefe[k] = tiefen[ab + k];
                    AchtDoppel abstandD;
                    breit<breite>(abstandD, double(j));
                    const AchtDoppel tiefe = tiefe0 + (spurD + abstandD) * tiefenSchritt;
                    AchtGanz davor;
                    stueckweise<breite>(davor,
                                        tiefe,
                                        __builtin_convertvector(puffertiefe, AchtDoppel)
                                            - tiefenAbstand,
                                        Kleiner {});
                    vorn &= davor;
                    std::uint64_t irgendein[4];
                    std::memcpy(irgendein, &vorn, sizeof irgendein);
                    if (!(irgendein[0] | irgendein[1] | irgendein[2] | irgendein[3]))
                        return;
                }
                AchtFloat hell;
                if constexpr (licht == GlasLicht::flach) {
                    hell = abstand;
                    malPlus<fma>(hell, AchtFloat {} + dh, AchtFloat {} + h0);
                    hell = hell > null ? hell : null;
                    hell = hell > eins ? eins : hell;
                } else if constexpr (licht == GlasLicht::jeSpanne) {
                    hell = (h0 + abstand * dh) * kehrQ;
                    hell = hell > null ? hell : null;
                    hell = hell > eins ? eins : hell;
                } else {
                    Helligkeit {}(hell, q0 + abstand * dq, h0 + abstand * dh);
                }
                // lanes off take each plane times 1 plus 0
                const AchtFloat faktor = vorn ? rest : eins;
                const AchtFloat hellVorn = vorn ? hell : null;
                const AchtFloat dazu = vorn ? alpha : null;
                const std::size_t ort = platz + std::size_t(j);
                const auto schicht = [&](float *ebene, const AchtFloat &neu) {
                    AchtFloat wert;
                    std::memcpy(&wert, ebene + ort, sizeof wert);
                    malPlus<fma>(wert, faktor, neu);
                    std::memcpy(ebene + ort, &wert, sizeof wert);
                };
                schicht(ebenen[0], hellVorn * s.r);
                schicht(ebenen[1], hellVorn * s.g);
                schicht(ebenen[2], hellVorn * s.b);
                // over opaque pixels alpha stays 255
                if (unsigned(spalte + j - alphaFreiVon) >= alphaFreiAnzahl)
                    schicht(ebenen[3], dazu);
            };
            gruppe(0, spurF, spur < n);
            for (int j = 8; j < n; j += 8)
                gruppe(j, spurF + float(j), spur < n - j);
        }
    }
}

// With GlasLicht::jeSpanne the brightness's perspective denominator changes along every span by
// less than 1e-7 of itself (glass facing the camera, or small enough): a division per span
// instead of one per pixel moves a channel by less than 1e-4 of a step. With GlasLicht::flach
// it changes over the whole triangle by less than that (1 / w at the three corners alike): the
// brightness is then affine over the triangle to within 3e-7 of itself, and the rows hand over
// its value at each span's start with its step along the row, a multiply-add a group and no
// division at all.
template <bool tiefentest>
[[gnu::always_inline]] inline void glasSpannen(GlasPuffer &glas,
                                               const float *tiefen,
                                               std::size_t pixel,
                                               const ViererAuftrag *vierer,
                                               int anzahl,
                                               const Einfarbig &e,
                                               GlasLicht licht)
{
    // glass of alpha 0 changes no pixel
    if (e.alpha == 0)
        return;
    const auto mit = [&]<bool fma, std::size_t breite>() __attribute__((always_inline))
    {
        if (licht == GlasLicht::flach)
            glasSpannenIn<tiefentest, GlasLicht::flach, fma, breite>(
                glas, tiefen, pixel, vierer, anzahl, e);
        else if (licht == GlasLicht::jeSpanne)
            glasSpannenIn<tiefentest, GlasLicht::jeSpanne, fma, breite>(
                glas, tiefen, pixel, vierer, anzahl, e);
        else
            glasSpannenIn<tiefentest, GlasLicht::perspektivisch, fma, breite>(
                glas, tiefen, pixel, vierer, anzahl, e);
    };
    // the AVX-512 build has fused multiply-add as well
    if (breiteVektoren)
        mit.template operator()<true, 64>();
    else if (glasMitFma)
        mit.template operator()<true, 32>();
    else
        mit.template operator()<false, 32>();
}

} // namespace raster::rasterizer::spannen
