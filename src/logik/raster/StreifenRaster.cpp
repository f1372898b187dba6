#include "logik/raster/GlasPuffer.h"
#include "logik/raster/SoftwareRasterizer.h"
#include "logik/raster/SoftwareRasterizerTeile.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

// A frame drawn in strips of rows: the triangles sorted into the strips they touch, each
// strip's tiles' depths kept to pass over hidden triangles, and strips shared among threads.

namespace raster::rasterizer {

namespace {

// The farthest depth in each tile of one strip and the nearest in the strip. A triangle lying
// behind everything drawn in the tiles it touches is passed over whole instead of failing the
// depth test pixel by pixel; one lying in front of everything in the strip (glass before the
// walls behind it) is drawn without the test. A tile's farthest depth is measured again only
// when a triangle writing depth touched it since; the nearest is measured once and then
// lowered by what each such triangle can write. A strip just cleared starts with both known,
// measuring nothing: the nearest opaque layer otherwise measured every tile it touched.
class StreifenVerdeckung
{
public:
    StreifenVerdeckung(const Bildpuffer &puffer, int zeileVon, int zeileBis, bool geleert)
        : m_puffer(puffer)
        , m_von(zeileVon)
        , m_bis(zeileBis)
        , m_fernste(std::size_t((puffer.breite + kachelSpalten - 1) / kachelSpalten),
                    geleert ? double(Bildpuffer::leereTiefe) : INFINITY)
        , m_veraltet(m_fernste.size(), geleert ? 0 : 1)
        , m_naechste(geleert ? double(Bildpuffer::leereTiefe) : -INFINITY)
        , m_naechsteGemessen(geleert)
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
            if (!m_veraltet[std::size_t(k)] || !verbirgt(k, grenze))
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
    // Whether every depth of tile k lies at or nearer than `grenze` (depths that are no number
    // aside), from the depths as they stand. Measured whole, the farthest depth is kept; the
    // measuring stops at the first rows that show a depth beyond, keeping nothing: a tile the
    // nearest layer is still filling holds cleared depths in most rows, and was measured whole
    // by nearly every triangle it drew there.
    bool verbirgt(int k, double grenze)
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
                // every fourth row: the maxima only grow, so one beyond decides the tile
                if ((zeile - m_von) % 4 == 3) {
                    const VierFloat a = m0 > m1 ? m0 : m1, b = m2 > m3 ? m2 : m3;
                    const Vier jetzt = __builtin_convertvector(a > b ? a : b, Vier);
                    const VierMaske jenseits = jetzt > grenze;
                    if (jenseits[0] | jenseits[1] | jenseits[2] | jenseits[3])
                        return false;
                }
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
        return grenze >= f;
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

// One strip's triangles of one list, with the columns any of them may reach: noted as they are
// sorted in, as a pass of its own over a strip's glass fetched its list from memory once more.
struct StreifenListe
{
    std::vector<Vorab> vorab;
    Spanne spalten;

    void leeren(int breite)
    {
        vorab.clear();
        spalten = {breite, -1};
    }
    void nimm(const Vorab &v)
    {
        vorab.push_back(v);
        spalten = {std::min(spalten.von, v.spalten.von), std::max(spalten.bis, v.spalten.bis)};
    }
};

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
                 StreifenListe *eigene,
                 int streifen)
{
    for (std::size_t l = 0; l < lagen.size(); ++l) {
        const std::vector<const RasterDreieck *> &dreiecke = *lagen[l].dreiecke;
        StreifenListe *proStreifen = eigene + l * std::size_t(streifen);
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
                proStreifen[b].nimm(v);
        }
    }
}

// every line of what an untextured triangle's drawing reads, into the caches
[[gnu::always_inline]] inline void holeVoraus(const RasterDreieck *d)
{
    const char *ecken = reinterpret_cast<const char *>(d);
    constexpr std::size_t gelesen = sizeof(RasterDreieck);
    for (std::size_t versatz = 0; versatz < gelesen; versatz += 64)
        __builtin_prefetch(ecken + versatz);
    __builtin_prefetch(ecken + gelesen - 1);
}

// The triangles `liste` of one list over the rows [von, bis) of a strip, in list order.
void zeichneListe(Bildpuffer &puffer,
                  StreifenVerdeckung &verdeckung,
                  std::span<const Vorab> liste,
                  TiefeSchreiben tiefeSchreiben,
                  int von,
                  int bis)
{
    for (std::size_t n = 0; n < liste.size(); ++n) {
        // A strip's triangles lie far apart in memory, and waiting for each one's corners took
        // as long as drawing it: they are fetched a few triangles ahead, unless the tiles'
        // farthest depths as they stand already hide the triangle.
        if (n + vorausHolen < liste.size()) {
            const Vorab &spaeter = liste[n + vorausHolen];
            if (!verdeckung.schonVerdeckt(spaeter.spalten, spaeter.tiefen))
                holeVoraus(spaeter.d);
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
        dreiecksRasterIn(puffer, d, rahmen, tiefeSchreiben, von, bis, davor, nullptr);
    }
}

// The glass `liste` (a list that writes no depth) over the rows [von, bis) of a strip, in list
// order: untextured glass of one alpha is laid over a GlasPuffer, taken from the frame before
// the first such triangle and written back before any other triangle and after the last, so a
// pixel still sees the list's triangles in their order. The planes of a whole strip (1600 px ×
// 24 rows, 460 or 610 KB) reach past a core's L2 cache, yet drew the frame faster than half
// strips, each of whose triangles was set up once more.
void zeichneGlas(Bildpuffer &puffer,
                 StreifenVerdeckung &verdeckung,
                 const StreifenListe &streifenListe,
                 int von,
                 int bis)
{
    const std::span<const Vorab> liste = streifenListe.vorab;
    if (liste.empty())
        return;
    thread_local GlasPuffer eigenerGlasPuffer;
    GlasPuffer &glas = eigenerGlasPuffer;
    const int spalteVon = streifenListe.spalten.von, spalteBis = streifenListe.spalten.bis;
    bool offen = false;
    for (std::size_t n = 0; n < liste.size(); ++n) {
        // fetched ahead as in zeichneListe(): glass is hidden by the tiles' depths only rarely
        if (n + vorausHolen < liste.size())
            holeVoraus(liste[n + vorausHolen].d);
        const Vorab &v = liste[n];
        const StreifenVerdeckung::Lage lage = verdeckung.lage(v.spalten, v.tiefen);
        if (lage == StreifenVerdeckung::Lage::verdeckt)
            continue;
        const RasterDreieck &d = *v.d;
        const Rahmen rahmen {v.spalten, spanne(d.y0, d.y1, d.y2, puffer.hoehe)};
        const bool gesammelt =
            !d.textur && !d.lightmapTextur && d.alpha0 == d.alpha1 && d.alpha1 == d.alpha2;
        if (gesammelt && !offen)
            glas.beginne(puffer, von, bis, spalteVon, spalteBis);
        else if (!gesammelt && offen)
            glas.zurueck(puffer);
        offen = gesammelt;
        dreiecksRasterIn(puffer,
                         d,
                         rahmen,
                         TiefeSchreiben::nein,
                         von,
                         bis,
                         lage == StreifenVerdeckung::Lage::davor,
                         gesammelt ? &glas : nullptr);
    }
    if (offen)
        glas.zurueck(puffer);
}

// A run's screen triangles as every strip asks of them, from its projection: the lists of the
// strips from `ersterStreifen` on one after the other, each strip's from `ab[b]` to `ab[b + 1]`.
struct LaufStand
{
    std::vector<Vorab> vorab;
    std::vector<std::uint32_t> ab;
    int ersterStreifen = 0;
};

// A run's projection once a frame, from whichever strip first finds it may show, and whether it
// is done, so a strip may fetch a later run's triangles ahead without projecting it.
struct LaufEinmal
{
    std::once_flag einmal;
    std::atomic<bool> fertig {false};
};

// The screen triangles of run `lauf` sorted into the strips they touch, in list order.
void ordneLauf(LaufStand &stand,
               const OpakeLaeufe::Lauf &lauf,
               std::span<const RasterDreieck> dreiecke,
               const Bildpuffer &puffer)
{
    thread_local std::vector<std::pair<Vorab, Spanne>> eigeneRahmen;
    std::vector<std::pair<Vorab, Spanne>> &rahmen = eigeneRahmen;
    rahmen.clear();
    for (const RasterDreieck &d : dreiecke) {
        const Rahmen r = rahmenVon(d, puffer);
        if (r.zeilen.von <= r.zeilen.bis)
            rahmen.push_back({{r.spalten, StreifenVerdeckung::tiefenVon(d, puffer), &d}, r.zeilen});
    }
    // the run's bounds hold every row of its triangles; clamped all the same, so a bound gone
    // wrong shows as a wrong picture, never as a write out of place
    stand.ersterStreifen = lauf.zeileVon / hoeheStreifen;
    const int streifen = lauf.zeileBis / hoeheStreifen - stand.ersterStreifen + 1;
    const auto streifenVon = [&](int zeile) {
        return std::size_t(
            std::clamp(zeile / hoeheStreifen - stand.ersterStreifen, 0, streifen - 1));
    };
    stand.ab.assign(std::size_t(streifen) + 1, 0);
    for (const auto &[v, zeilen] : rahmen)
        for (std::size_t b = streifenVon(zeilen.von); b <= streifenVon(zeilen.bis); ++b)
            ++stand.ab[b + 1];
    for (std::size_t b = 0; b < std::size_t(streifen); ++b)
        stand.ab[b + 1] += stand.ab[b];
    stand.vorab.resize(stand.ab.back());
    thread_local std::vector<std::uint32_t> eigeneStellen;
    std::vector<std::uint32_t> &stelle = eigeneStellen;
    stelle.assign(stand.ab.begin(), stand.ab.end() - 1);
    for (const auto &[v, zeilen] : rahmen)
        for (std::size_t b = streifenVon(zeilen.von); b <= streifenVon(zeilen.bis); ++b)
            stand.vorab[stelle[b]++] = v;
}

// The runs `nummern` of `laeufe` over the rows [von, bis) of strip `streifen`, in list order,
// writing depth. A run lying behind every depth in the tiles it may touch is passed over as its
// triangles would be one by one: its bound lies below theirs. Another is projected when first
// reached by any strip (`einmal`), and its triangles go as the strip's own list would.
void zeichneLaeufe(Bildpuffer &puffer,
                   StreifenVerdeckung &verdeckung,
                   const OpakeLaeufe &laeufe,
                   std::span<const std::uint32_t> nummern,
                   LaufStand *staende,
                   LaufEinmal *einmal,
                   int streifen,
                   int von,
                   int bis)
{
    // A run's share of a strip is a few triangles (a run goes down a column of the scene's
    // grid through most strips), too few to fetch its own ahead: the runs further on, already
    // projected, are fetched stage by stage, their place in the strip's list three runs ahead,
    // that list two ahead, its triangles one ahead.
    const auto projiziert = [&](std::size_t k) -> const LaufStand * {
        if (k >= nummern.size() || !einmal[nummern[k]].fertig.load(std::memory_order_acquire))
            return nullptr;
        return &staende[nummern[k]];
    };
    const auto teilVon = [streifen](const LaufStand &s) {
        return std::size_t(streifen - s.ersterStreifen);
    };
    for (std::size_t k = 0; k < nummern.size(); ++k) {
        if (const LaufStand *s = projiziert(k + 3))
            __builtin_prefetch(s->ab.data() + teilVon(*s));
        if (const LaufStand *s = projiziert(k + 2)) {
            const char *liste =
                reinterpret_cast<const char *>(s->vorab.data() + s->ab[teilVon(*s)]);
            __builtin_prefetch(liste);
            __builtin_prefetch(liste + 64);
        }
        if (const LaufStand *s = projiziert(k + 1)) {
            const std::size_t b = teilVon(*s);
            const std::uint32_t ende = std::min<std::uint32_t>(s->ab[b + 1], s->ab[b] + 4);
            for (std::uint32_t n = s->ab[b]; n < ende; ++n)
                if (!verdeckung.schonVerdeckt(s->vorab[n].spalten, s->vorab[n].tiefen))
                    holeVoraus(s->vorab[n].d);
        }
        const std::uint32_t i = nummern[k];
        const OpakeLaeufe::Lauf &lauf = laeufe.laeufe[i];
        // as tiefenVon() bounds each triangle, from bounds on its corners' depths, and never in
        // front: the run's farthest depth is not bounded
        const StreifenVerdeckung::Tiefen tiefen {
            lauf.tiefe - 1e-6 * (1 + lauf.betrag) + tiefenAbstand, NAN};
        if (verdeckung.lage({lauf.spalteVon, lauf.spalteBis}, tiefen)
            == StreifenVerdeckung::Lage::verdeckt)
            continue;
        LaufStand &stand = staende[i];
        std::call_once(einmal[i].einmal, [&] {
            ordneLauf(stand, lauf, laeufe.projiziere(i), puffer);
            einmal[i].fertig.store(true, std::memory_order_release);
        });
        const std::size_t b = std::size_t(streifen - stand.ersterStreifen);
        const std::uint32_t ende = stand.ab[b + 1];
        for (std::uint32_t n = stand.ab[b]; n < ende; ++n) {
            // A strip after the one that projected the run finds its triangles gone from the
            // caches: fetched ahead as in zeichneListe().
            if (n + vorausHolen < ende) {
                const Vorab &spaeter = stand.vorab[n + vorausHolen];
                if (!verdeckung.schonVerdeckt(spaeter.spalten, spaeter.tiefen))
                    holeVoraus(spaeter.d);
            }
            const Vorab &v = stand.vorab[n];
            const StreifenVerdeckung::Lage lage = verdeckung.lage(v.spalten, v.tiefen);
            if (lage == StreifenVerdeckung::Lage::verdeckt)
                continue;
            verdeckung.schreibt(v.spalten, v.tiefen);
            const RasterDreieck &d = *v.d;
            const Rahmen rahmen {v.spalten, spanne(d.y0, d.y1, d.y2, puffer.hoehe)};
            dreiecksRasterIn(puffer,
                             d,
                             rahmen,
                             TiefeSchreiben::ja,
                             von,
                             bis,
                             lage == StreifenVerdeckung::Lage::davor,
                             nullptr);
        }
    }
}

// `leeren`: the buffers whose strips are cleared first, each by the thread drawing it, while it
// is in the cache; `frisch`: every depth is a cleared one before the strip is drawn (cleared
// there or with the buffer), else they are the caller's; `glasSammeln`: a frame's glass goes
// through the strips' GlasPuffer (see zeichneGlas()).
void zeichneLagen(Bildpuffer &puffer,
                  const OpakeLaeufe *laeufe,
                  std::span<const Lage> lagen,
                  int baender,
                  Bildpuffer::Ungeleert leeren,
                  bool frisch,
                  bool glasSammeln)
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
    thread_local std::vector<std::vector<StreifenListe>> eigeneListen;
    std::vector<std::vector<StreifenListe>> &listen = eigeneListen;
    listen.resize(std::max(listen.size(), teile));
    const auto bereite = [&](std::size_t teil) {
        const std::size_t von = gesamt * teil / teile;
        const std::size_t bis = gesamt * (teil + 1) / teile;
        std::vector<StreifenListe> &eigene = listen[teil];
        eigene.resize(listenJeTeil);
        for (StreifenListe &liste : eigene)
            liste.leeren(puffer.breite);
        sortiereEin(puffer, lagen, lagenAb, von, bis, eigene.data(), streifen);
    };
    if (teile == 1) {
        bereite(0);
    } else {
        std::vector<std::size_t> nummern(teile);
        std::iota(nummern.begin(), nummern.end(), std::size_t(0));
        QtConcurrent::blockingMap(nummern, bereite);
    }
    // The runs sorted into the strips they may touch, and their projections, kept from frame to
    // frame like the lists.
    thread_local std::vector<std::vector<std::uint32_t>> eigeneLaufListen;
    thread_local std::vector<LaufStand> eigeneStaende;
    std::vector<std::vector<std::uint32_t>> &laufListen = eigeneLaufListen;
    std::vector<LaufStand> &staende = eigeneStaende;
    std::unique_ptr<LaufEinmal[]> einmal;
    if (laeufe) {
        laufListen.resize(std::max(laufListen.size(), std::size_t(streifen)));
        for (std::vector<std::uint32_t> &liste : laufListen)
            liste.clear();
        staende.resize(std::max(staende.size(), laeufe->laeufe.size()));
        einmal = std::make_unique<LaufEinmal[]>(laeufe->laeufe.size());
        for (std::size_t i = 0; i < laeufe->laeufe.size(); ++i) {
            const OpakeLaeufe::Lauf &lauf = laeufe->laeufe[i];
            if (lauf.zeileVon > lauf.zeileBis)
                continue;
            for (int b = lauf.zeileVon / hoeheStreifen; b <= lauf.zeileBis / hoeheStreifen; ++b)
                laufListen[std::size_t(b)].push_back(std::uint32_t(i));
        }
    }
    // one strip with the triangles of each list in list order
    const auto zeichneStreifen = [&](int b) {
        thread_local StreifenListe eigeneFolge;
        const int von = b * hoeheStreifen;
        const int bis = std::min(puffer.hoehe, von + hoeheStreifen);
        if (leeren.farbe || leeren.tiefe)
            puffer.leereZeilen(von, bis, leeren);
        // one for the strip's lists one after the other: depths only ever come nearer, and what
        // it knows of them holds across the lists
        StreifenVerdeckung verdeckung(puffer, von, bis, frisch);
        if (laeufe)
            zeichneLaeufe(puffer,
                          verdeckung,
                          *laeufe,
                          laufListen[std::size_t(b)],
                          staende.data(),
                          einmal.get(),
                          b,
                          von,
                          bis);
        for (std::size_t l = 0; l < lagen.size(); ++l) {
            const std::size_t nummer = l * std::size_t(streifen) + std::size_t(b);
            // one part's list is the strip's list as it stands; several are joined in part order
            StreifenListe &liste = teile == 1 ? listen[0][nummer] : eigeneFolge;
            if (teile > 1) {
                liste.leeren(puffer.breite);
                for (std::size_t t = 0; t < teile; ++t) {
                    const StreifenListe &teilListe = listen[t][nummer];
                    liste.vorab.insert(
                        liste.vorab.end(), teilListe.vorab.begin(), teilListe.vorab.end());
                    liste.spalten = {std::min(liste.spalten.von, teilListe.spalten.von),
                                     std::max(liste.spalten.bis, teilListe.spalten.bis)};
                }
            }
            const TiefeSchreiben tiefeSchreiben = lagen[l].tiefeSchreiben;
            if (glasSammeln && tiefeSchreiben == TiefeSchreiben::nein)
                zeichneGlas(puffer, verdeckung, liste, von, bis);
            else
                zeichneListe(puffer, verdeckung, liste.vorab, tiefeSchreiben, von, bis);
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
    zeichneLagen(
        puffer, nullptr, std::span<const Lage>(&lage, 1), baender, {false, false}, false, false);
}

void rasterisiereBild(Bildpuffer &puffer,
                      int breite,
                      int hoehe,
                      const std::vector<const RasterDreieck *> &opak,
                      const std::vector<const RasterDreieck *> &transparent,
                      int baender)
{
    const Lage lagen[] = {{&opak, TiefeSchreiben::ja}, {&transparent, TiefeSchreiben::nein}};
    zeichneLagen(
        puffer, nullptr, lagen, baender, puffer.neueGroesseUngeleert(breite, hoehe), true, true);
}

void rasterisiereBild(Bildpuffer &puffer,
                      int breite,
                      int hoehe,
                      const OpakeLaeufe &opak,
                      const std::vector<const RasterDreieck *> &transparent,
                      int baender)
{
    const Lage glas {&transparent, TiefeSchreiben::nein};
    const Bildpuffer::Ungeleert leeren = puffer.neueGroesseUngeleert(breite, hoehe);
    zeichneLagen(puffer, &opak, std::span<const Lage>(&glas, 1), baender, leeren, true, true);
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
