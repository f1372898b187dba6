#include "logik/raster/SoftwareRasterizer.h"

#include "logik/beleuchtung/Doppelwert.h"
#include "logik/raster/Anteil.h"
#include "logik/raster/EinfarbigeSpannen.h"
#include "logik/raster/GlasSpannen.h"
#include "logik/raster/SoftwareRasterizerTeile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

// One triangle's pixels: its edges, spans, depth test, blending and light-map texels.
namespace raster::rasterizer {

namespace {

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

constexpr double lightmapMindestDeckung = 32;

} // namespace

namespace {

// Blending divides each channel by the resulting alpha, a + q ≤ 255. A division per channel
// and pixel dominated the transparent layers; x / d is exactly (x · (⌊2⁴⁰ / d⌋ + 1)) >> 40 for
// every x < 2⁴⁰ / 255, far above the largest sum 255 · 255.
constexpr int kehrwertGrenze = 256;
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
    // Porter–Duff "over": the old alpha's share q = altA · (255 − a) / 255 correctly rounded
    // ((w + 128 + ((w + 128) >> 8)) >> 8 is round(w / 255) for every w ≤ 255 · 255), so glass
    // over an opaque pixel leaves it opaque: a + q = 255 there, and never more anywhere.
    const std::uint32_t v = (alt >> 24) * (255 - a) + 128;
    const std::uint32_t q = (v + (v >> 8)) >> 8;
    const std::uint32_t aus = a + q;
    // The three colour channels side by side in 21-bit lanes of one word: n · a + o · q is at
    // most 255 · 255 < 2¹⁷ per lane, so one multiply-add serves all three. Each quotient is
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
    return aus << 24 | kanalVon(0) | kanalVon(1) << 8 | kanalVon(2) << 16;
}

} // namespace

std::uint32_t mische(std::uint32_t alt, std::uint32_t neu)
{
    return mischeSchnell(alt, neu);
}

namespace {

using namespace spannen;

enum class Deckung { jePixel, spanne };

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
// `glas`: the strip's glass planes, for untextured glass of one alpha only.
template <Deckung deckung>
[[gnu::always_inline]] inline void dreieckZeichnen(Bildpuffer &puffer,
                                                   const RasterDreieck &d,
                                                   const Rahmen &rahmen,
                                                   TiefeSchreiben tiefeSchreiben,
                                                   int zeileVon,
                                                   int zeileBis,
                                                   bool davor,
                                                   GlasPuffer *glas)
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
    // Glass whose brightness denominator 1 / w is the same at its three corners to within 1e-7
    // of its smallest value (glass facing the camera): it lies between the corners' values at
    // every pixel, so the brightness is affine over the triangle to within a few 1e-7 of the
    // corners' brightness, and its edge values times the corners' brightness over the area
    // give it without any perspective weight or division.
    const double wKleinste = kleinste(d.invW0, d.invW1, d.invW2);
    const bool glasFlach = glas && wKleinste > 1e-30
        && groesste(d.invW0, d.invW1, d.invW2) - wKleinste <= 1e-7 * wKleinste;
    const double hellFlach0 = d.hell0 * invFlaeche, hellFlach1 = d.hell1 * invFlaeche,
                 hellFlach2 = d.hell2 * invFlaeche;
    const double schrittHellFlach =
        (d.y2 - d.y1) * hellFlach0 + (d.y0 - d.y2) * hellFlach1 + (d.y1 - d.y0) * hellFlach2;
    const Einfarbig einfarbig {float(fr255),
                               float(fg255),
                               float(fb255),
                               std::int32_t(alphaFest >> 24),
                               schreibeTiefe,
                               {schrittTiefe, schrittQ, glasFlach ? schrittHellFlach : schrittHell},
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
    const bool tiefeNoetig = !davor || schreibeTiefe || !istEinfarbig;
    // Other glass whose brightness denominator (1 / w, between its corners' values at every
    // pixel it covers) changes along the widest row it may have by at most 1e-7 of its smallest
    // value.
    const GlasLicht glasLicht = glasFlach ? GlasLicht::flach
        : glas && wKleinste > 1e-30
            && std::abs(schrittQ) * double(spalten.bis - spalten.von + 1) <= 1e-7 * wKleinste
        ? GlasLicht::jeSpanne
        : GlasLicht::perspektivisch;
    ViererAuftrag vierer[viererHoechstens];
    int viererAnzahl = 0;
    // called from one place only, so its four group loops are inlined once
    const auto zeichneAuftraege = [&]() __attribute__((always_inline))
    {
        const bool deckend = einfarbig.alpha == 255;
        std::uint32_t *farbe = puffer.farbe.data();
        float *tiefen = puffer.tiefe.data();
        const std::size_t pixel = puffer.tiefe.size();
        if (glas && davor)
            glasSpannen<false>(*glas, tiefen, pixel, vierer, viererAnzahl, einfarbig, glasLicht);
        else if (glas)
            glasSpannen<true>(*glas, tiefen, pixel, vierer, viererAnzahl, einfarbig, glasLicht);
        else if (davor && deckend)
            einfarbigeSpannen<false, true>(farbe, tiefen, vierer, viererAnzahl, einfarbig);
        else if (davor)
            einfarbigeSpannen<false, false>(farbe, tiefen, vierer, viererAnzahl, einfarbig);
        else if (deckend)
            einfarbigeSpannen<true, true>(farbe, tiefen, vierer, viererAnzahl, einfarbig);
        else
            einfarbigeSpannen<true, false>(farbe, tiefen, vierer, viererAnzahl, einfarbig);
        viererAnzahl = 0;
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
    const std::int64_t b64 = puffer.breite;
    const VierMaske zeilenAbstand = {0, b64, 2 * b64, 3 * b64};
    for (int i0 = zeilen.von;; i0 += 4) {
        // the spans found so far, when the batch could not take four more or the rows are done
        if (viererAnzahl == viererHoechstens || (i0 > zeilen.bis && viererAnzahl > 0))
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
        // the rows' ends as vectors in both ways of finding them: kept in registers, not stored
        // lane by lane and read back whole
        VierGanz vonV, bisV;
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
            vonV = __builtin_convertvector(voll ? ab : nullV, VierGanz);
            bisV = __builtin_convertvector(voll ? bisZu : nullV - 1, VierGanz);
            gefunden = (voll[0] | voll[1] | voll[2] | voll[3]) != 0;
        } else {
            int von[4] = {0, 0, 0, 0}, bis[4] = {-1, -1, -1, -1};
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
            std::memcpy(&vonV, von, sizeof vonV);
            std::memcpy(&bisV, bis, sizeof bisV);
        }
        if (!gefunden)
            continue;
        // Depth and the weights are linear along the row: each span's first pixel from the
        // edge values, every further one a step on.
        const Vier px = __builtin_convertvector(vonV, Vier) + 0.5;
        const Vier e0 = (px - kanteX[0]) * kanteDy[0] - rk[0];
        const Vier e1 = (px - kanteX[1]) * kanteDy[1] - rk[1];
        const Vier e2 = (px - kanteX[2]) * kanteDy[2] - rk[2];
        // the rows' first places from one product: the processor has no multiplication of
        // 64-bit lanes
        const VierMaske zeileV = std::int64_t(i0) * puffer.breite + zeilenAbstand;
        if (glasFlach) {
            // the brightness itself, and depth only where it is tested; the denominator is
            // not asked for, so it is not written
            ViererAuftrag &v = vierer[viererAnzahl++];
            if (tiefeNoetig)
                v.tiefe = e0 * invFlaeche * d.z0 + e1 * invFlaeche * d.z1 + e2 * invFlaeche * d.z2;
            v.hell = __builtin_convertvector(e0 * hellFlach0 + e1 * hellFlach1 + e2 * hellFlach2,
                                             VierFloat);
            v.index = zeileV + __builtin_convertvector(vonV, VierMaske);
            v.anzahl = bisV - vonV + 1;
            v.platz = puffer.breite - vonV;
            continue;
        }
        const Vier b0 = e0 * invFlaeche;
        const Vier b1 = e1 * invFlaeche;
        const Vier b2 = e2 * invFlaeche;
        // glass in front of everything in its strip does no depth work
        const Vier tiefeV = tiefeNoetig ? b0 * d.z0 + b1 * d.z1 + b2 * d.z2 : nullV;
        const Vier w0V = b0 * d.invW0, w1V = b1 * d.invW1, w2V = b2 * d.invW2;
        if (istEinfarbig) {
            // Colour and alpha of one triangle colour: only the brightness changes along the
            // span, its perspective numerator and denominator each by a fixed step. The four
            // rows' spans are kept as they are, a row without one as one of no pixels (whether
            // a row has one was a branch no predictor follows).
            const Vier qV = w0V + w1V + w2V;
            const Vier hellV = w0V * d.hell0 + w1V * d.hell1 + w2V * d.hell2;
            vierer[viererAnzahl++] = {tiefeV,
                                      __builtin_convertvector(qV, VierFloat),
                                      __builtin_convertvector(hellV, VierFloat),
                                      zeileV + __builtin_convertvector(vonV, VierMaske),
                                      bisV - vonV + 1,
                                      puffer.breite - vonV};
            continue;
        }
        int von[4], bis[4];
        std::memcpy(von, &vonV, sizeof von);
        std::memcpy(bis, &bisV, sizeof bis);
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

QV_AUCH_AVX512 void dreiecksRasterIn(Bildpuffer &puffer,
                                     const RasterDreieck &d,
                                     const Rahmen &rahmen,
                                     TiefeSchreiben tiefeSchreiben,
                                     int zeileVon,
                                     int zeileBis,
                                     bool davor,
                                     GlasPuffer *glas)
{
    dreieckZeichnen<Deckung::spanne>(
        puffer, d, rahmen, tiefeSchreiben, zeileVon, zeileBis, davor, glas);
}

void dreiecksRaster(Bildpuffer &puffer,
                    const RasterDreieck &d,
                    TiefeSchreiben tiefeSchreiben,
                    int zeileVon,
                    int zeileBis)
{
    dreiecksRasterIn(
        puffer, d, rahmenVon(d, puffer), tiefeSchreiben, zeileVon, zeileBis, false, nullptr);
}

void dreiecksRasterJePixel(Bildpuffer &puffer,
                           const RasterDreieck &d,
                           TiefeSchreiben tiefeSchreiben,
                           int zeileVon,
                           int zeileBis)
{
    dreieckZeichnen<Deckung::jePixel>(
        puffer, d, rahmenVon(d, puffer), tiefeSchreiben, zeileVon, zeileBis, false, nullptr);
}

} // namespace raster::rasterizer
