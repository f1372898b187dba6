#include "logik/beleuchtung/RadiosityAustausch.h"

#include "kern/Log.h"
#include "logik/beleuchtung/Doppelwert.h"
#include "logik/beleuchtung/Lichtstaerke.h"
#include "logik/beleuchtung/Parallel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <numbers>
#include <numeric>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace beleuchtung {
namespace {

constexpr std::size_t zeilenJeStueck = 32;

// The sums below run in four lanes in a fixed order, so the compiler can pair them up and the
// result is the same on every run and thread count.

// Σ k[j]·x[j]
template <typename T> double skalarprodukt(const T *k, const double *x, std::size_t n)
{
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::size_t j = 0;
    for (; j + 4 <= n; j += 4) {
        s0 += static_cast<double>(k[j]) * x[j];
        s1 += static_cast<double>(k[j + 1]) * x[j + 1];
        s2 += static_cast<double>(k[j + 2]) * x[j + 2];
        s3 += static_cast<double>(k[j + 3]) * x[j + 3];
    }
    for (; j < n; ++j)
        s0 += static_cast<double>(k[j]) * x[j];
    return (s0 + s1) + (s2 + s3);
}

// One stored row piece used twice, for its own row (Σ k[j]·x[j], returned) and for the rows of
// its columns (t[j] += k[j]·xi; the first row of a piece starts the column sums). The four
// lanes are one vector of four: two SSE2 registers, or one AVX2 register where the caller is
// built for it.
template <bool ersteZeile>
[[gnu::always_inline]] inline double
zeileUndSpalten(const float *k, const double *x, double *t, double xi, std::size_t n)
{
    using Vier = double __attribute__((vector_size(32)));
    using VierFloat = float __attribute__((vector_size(16)));
    Vier s {0, 0, 0, 0};
    const auto vier = [&s, k, x, t, xi](std::size_t j) [[gnu::always_inline]] {
        VierFloat kf;
        std::memcpy(&kf, k + j, sizeof kf);
        const Vier kj = __builtin_convertvector(kf, Vier);
        Vier xj;
        std::memcpy(&xj, x + j, sizeof xj);
        s += kj * xj;
        Vier tj = kj * xi;
        if constexpr (!ersteZeile) {
            Vier alt;
            std::memcpy(&alt, t + j, sizeof alt);
            tj = alt + tj;
        }
        std::memcpy(t + j, &tj, sizeof tj);
    };
    // two steps of four per turn: the same sums in the same order, less loop
    std::size_t j = 0;
    for (; j + 8 <= n; j += 8) {
        vier(j);
        vier(j + 4);
    }
    for (; j + 4 <= n; j += 4)
        vier(j);
    double s0 = s[0];
    for (; j < n; ++j) {
        const double kj = k[j];
        s0 += kj * x[j];
        if constexpr (ersteZeile)
            t[j] = kj * xi;
        else
            t[j] += kj * xi;
    }
    return (s0 + s[1]) + (s[2] + s[3]);
}

// Row sums of two neighbouring rows of a piece.
struct ZweiSummen
{
    double a = 0;
    double b = 0;
};

// zeileUndSpalten for two neighbouring rows of a piece at once (same columns): x is loaded and
// the column sums are read and written once for both. Each column sum still adds row a's term
// and then row b's, and each row sum runs in its own four lanes as before: the same bits as
// two single rows.
template <bool ersteZeile>
[[gnu::always_inline]] inline ZweiSummen zweiZeilenUndSpalten(const float *ka,
                                                              const float *kb,
                                                              const double *x,
                                                              double *t,
                                                              double xa,
                                                              double xb,
                                                              std::size_t n)
{
    using Vier = double __attribute__((vector_size(32)));
    using VierFloat = float __attribute__((vector_size(16)));
    Vier sa {0, 0, 0, 0};
    Vier sb {0, 0, 0, 0};
    std::size_t j = 0;
    for (; j + 4 <= n; j += 4) {
        VierFloat kfa;
        VierFloat kfb;
        std::memcpy(&kfa, ka + j, sizeof kfa);
        std::memcpy(&kfb, kb + j, sizeof kfb);
        const Vier kja = __builtin_convertvector(kfa, Vier);
        const Vier kjb = __builtin_convertvector(kfb, Vier);
        Vier xj;
        std::memcpy(&xj, x + j, sizeof xj);
        sa += kja * xj;
        sb += kjb * xj;
        Vier tj = kja * xa;
        if constexpr (!ersteZeile) {
            Vier alt;
            std::memcpy(&alt, t + j, sizeof alt);
            tj = alt + tj;
        }
        tj = tj + kjb * xb;
        std::memcpy(t + j, &tj, sizeof tj);
    }
    double sa0 = sa[0];
    double sb0 = sb[0];
    for (; j < n; ++j) {
        const double kja = ka[j];
        const double kjb = kb[j];
        sa0 += kja * x[j];
        sb0 += kjb * x[j];
        double tj = kja * xa;
        if constexpr (!ersteZeile)
            tj = t[j] + tj;
        t[j] = tj + kjb * xb;
    }
    return {(sa0 + sa[1]) + (sa[2] + sa[3]), (sb0 + sb[1]) + (sb[2] + sb[3])};
}

QV_AUCH_AVX2 ZweiSummen ersteZweiZeilenUndSpalten(const float *ka,
                                                  const float *kb,
                                                  const double *x,
                                                  double *t,
                                                  double xa,
                                                  double xb,
                                                  std::size_t n)
{
    return zweiZeilenUndSpalten<true>(ka, kb, x, t, xa, xb, n);
}

QV_AUCH_AVX2 ZweiSummen weitereZweiZeilenUndSpalten(const float *ka,
                                                    const float *kb,
                                                    const double *x,
                                                    double *t,
                                                    double xa,
                                                    double xb,
                                                    std::size_t n)
{
    return zweiZeilenUndSpalten<false>(ka, kb, x, t, xa, xb, n);
}

// y[i] += teil[i] for n values; each y gets its additions in the order of the calls.
QV_AUCH_AVX2 void addiere(double *y, const double *teil, std::size_t n)
{
    using Vier = double __attribute__((vector_size(32)));
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        Vier a;
        Vier b;
        std::memcpy(&a, y + i, sizeof a);
        std::memcpy(&b, teil + i, sizeof b);
        a += b;
        std::memcpy(y + i, &a, sizeof a);
    }
    for (; i < n; ++i)
        y[i] += teil[i];
}

// The two uses of a stored row piece, also built for AVX2 (see QV_AUCH_AVX2). The sweeps of a
// hall spend most of their time here.

QV_AUCH_AVX2 double
ersteZeileUndSpalten(const float *k, const double *x, double *t, double xi, std::size_t n)
{
    return zeileUndSpalten<true>(k, x, t, xi, n);
}

QV_AUCH_AVX2 double
weitereZeileUndSpalten(const float *k, const double *x, double *t, double xi, std::size_t n)
{
    return zeileUndSpalten<false>(k, x, t, xi, n);
}

// The centre-rule kernel from a patch at (xi, yi, zi) with normal `ni` to the `laenge` patches
// of a group with normal `nj`: cos θi · cos θj / (π r²) = (ni·d)(−nj·d) / (π r⁴), without the
// square root. Swapping i and j negates d and swaps the two factors, so K[j][i] comes out bit
// for bit the same. Four patches at a time on the vector lanes, masked instead of branched;
// each lane does the scalar rest's operations. Into doubles, or straight into the stored
// floats of a row with no near pair (rounded as a cast of the double rounds).
template <typename Wert>
[[gnu::always_inline]] inline void fernKern(const double *x,
                                            const double *y,
                                            const double *z,
                                            double xi,
                                            double yi,
                                            double zi,
                                            const Vec3 &ni,
                                            const Vec3 &nj,
                                            Wert *k,
                                            std::size_t laenge)
{
    using Vier = double __attribute__((vector_size(32)));
    using VierFloat = float __attribute__((vector_size(16)));
    std::size_t l = 0;
    for (; l + 4 <= laenge; l += 4) {
        Vier xl, yl, zl;
        std::memcpy(&xl, x + l, sizeof xl);
        std::memcpy(&yl, y + l, sizeof yl);
        std::memcpy(&zl, z + l, sizeof zl);
        const Vier dx = xl - xi;
        const Vier dy = yl - yi;
        const Vier dz = zl - zi;
        const Vier r2 = dx * dx + dy * dy + dz * dz;
        const Vier a = ni.x * dx + ni.y * dy + ni.z * dz;
        const Vier b = -(nj.x * dx + nj.y * dy + nj.z * dz);
        const Vier wert = a * b / (std::numbers::pi * r2 * r2);
        auto gilt = (r2 >= 1e-6) & (a > 0) & (b > 0);
        const Vier maskiert = reinterpret_cast<Vier>(reinterpret_cast<decltype(gilt)>(wert) & gilt);
        if constexpr (std::is_same_v<Wert, float>) {
            const VierFloat f = __builtin_convertvector(maskiert, VierFloat);
            std::memcpy(k + l, &f, sizeof f);
        } else {
            std::memcpy(k + l, &maskiert, sizeof maskiert);
        }
    }
    for (; l < laenge; ++l) {
        const double dx = x[l] - xi;
        const double dy = y[l] - yi;
        const double dz = z[l] - zi;
        const double r2 = dx * dx + dy * dy + dz * dz;
        const double a = ni.x * dx + ni.y * dy + ni.z * dz;
        const double b = -(nj.x * dx + nj.y * dy + nj.z * dz);
        k[l] = static_cast<Wert>(r2 >= 1e-6 && a > 0 && b > 0 ? a * b / (std::numbers::pi * r2 * r2)
                                                              : 0.0);
    }
}

QV_AUCH_AVX2 void fernKernDoppelt(const double *x,
                                  const double *y,
                                  const double *z,
                                  double xi,
                                  double yi,
                                  double zi,
                                  const Vec3 &ni,
                                  const Vec3 &nj,
                                  double *k,
                                  std::size_t laenge)
{
    fernKern(x, y, z, xi, yi, zi, ni, nj, k, laenge);
}

QV_AUCH_AVX2 void fernKernFloat(const double *x,
                                const double *y,
                                const double *z,
                                double xi,
                                double yi,
                                double zi,
                                const Vec3 &ni,
                                const Vec3 &nj,
                                float *k,
                                std::size_t laenge)
{
    fernKern(x, y, z, xi, yi, zi, ni, nj, k, laenge);
}

} // namespace

RadiosityAustausch::RadiosityAustausch(Eingabe eingabe)
    : m_e(std::move(eingabe))
{
    m_threads = m_e.threads > 0 ? m_e.threads : standardThreads();
    verteilungenVorbereiten(m_e.paare);
    m_gen = generierePatches(m_e.umriss,
                             m_e.oeffnungen,
                             m_e.kantenRho,
                             m_e.hoeheM,
                             m_e.reflexionDecke,
                             m_e.reflexionWaende,
                             m_e.reflexionBoden,
                             m_e.moebelReflektoren,
                             m_e.verfeinern ? verfeinertePatchGroessen(
                                 m_e.paare, m_e.umriss, m_e.hoeheM, m_e.patchGroesseM)
                                            : PatchGroessen::ueberall(m_e.patchGroesseM));
    m_sicht = Sicht::fuer(m_e.umriss);
    m_sichtPruefen = m_sicht.pruefen || !m_e.hindernisse.isEmpty();
    for (const auto &box : std::as_const(m_e.moebelReflektoren))
        m_eigeneBoxen.insert(box.id, box.alsHindernis());

    const auto &p = m_gen.patches;
    const std::size_t n = p.size();
    // The exchange costs about n² steps per sweep.
    m_threads = threadsFuer(static_cast<long long>(n) * static_cast<long long>(n), m_threads);
    m_rho.resize(n);
    m_ed.assign(n, 0.0);
    for (auto *feld : {&m_x, &m_y, &m_z, &m_flaeche, &m_diagonale2})
        feld->resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        m_rho[k] = p[k].rho;
        m_x[k] = p[k].zentrum.x;
        m_y[k] = p[k].zentrum.y;
        m_z[k] = p[k].zentrum.z;
        m_flaeche[k] = p[k].flaeche;
        m_diagonale2[k] = diagonale2(p[k]);
    }
    m_sichtTafel = SichtTafel(m_sicht, m_x, m_y);
    parallelFuer(static_cast<long long>(n), 64, m_threads, [this, &p](long long a, long long b) {
        for (auto k = static_cast<std::size_t>(a); k < static_cast<std::size_t>(b); ++k) {
            double summe = 0;
            for (const auto &paar : std::as_const(m_e.paare))
                summe +=
                    direktBeitragAufPatch(p[k], paar, m_sicht, m_e.hindernisse, eigeneBox(p[k]));
            m_ed[k] = summe;
        }
    });
    if (m_e.mitFormfaktoren && n > 0) {
        baueGruppen();
        baueMatrix();
    }
}

const RadiosityHindernis *RadiosityAustausch::eigeneBox(const Patch &p) const
{
    if (!p.moebelId)
        return nullptr;
    const auto it = m_eigeneBoxen.constFind(*p.moebelId);
    return it == m_eigeneBoxen.cend() ? nullptr : &it.value();
}

void RadiosityAustausch::baueGruppen()
{
    const auto &p = m_gen.patches;
    m_gruppeVon.resize(p.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (m_gruppen.empty() || !(m_gruppen.back().normale == p[k].normale)) {
            Gruppe g;
            g.anfang = k;
            g.normale = p[k].normale;
            g.minX = g.maxX = m_x[k];
            g.minY = g.maxY = m_y[k];
            g.minZ = g.maxZ = m_z[k];
            m_gruppen.push_back(g);
        }
        Gruppe &g = m_gruppen.back();
        g.ende = k + 1;
        g.minX = std::min(g.minX, m_x[k]);
        g.maxX = std::max(g.maxX, m_x[k]);
        g.minY = std::min(g.minY, m_y[k]);
        g.maxY = std::max(g.maxY, m_y[k]);
        g.minZ = std::min(g.minZ, m_z[k]);
        g.maxZ = std::max(g.maxZ, m_z[k]);
        g.groessteDiagonale2 = std::max(g.groessteDiagonale2, m_diagonale2[k]);
        m_gruppeVon[k] = m_gruppen.size() - 1;
    }
    if (m_sicht.pruefen)
        for (Gruppe &g : m_gruppen) {
            g.laufAnfang = m_laeufe.size();
            laufBoxenAnhaengen(m_x, m_y, g.anfang, g.ende, sichtLauf, m_laeufe);
        }
    // Patches with equal normals never see each other (cos θi = −cos θj), so such pairs of
    // groups have no block.
    for (std::size_t g = 0; g < m_gruppen.size(); ++g) {
        m_groessteGruppe = std::max(m_groessteGruppe, m_gruppen[g].ende - m_gruppen[g].anfang);
        for (std::size_t h = g + 1; h < m_gruppen.size(); ++h)
            if (!(m_gruppen[g].normale == m_gruppen[h].normale)) {
                m_gruppen[g].spaeter.push_back(h);
                m_gruppen[h].frueher.push_back(g);
            }
    }
}

bool RadiosityAustausch::geometrie(std::size_t i, const Gruppe &g, double *k, double *rueck) const
{
    const Vec3 ni = m_gruppen[m_gruppeVon[i]].normale;
    const Vec3 nj = g.normale;
    const double xi = m_x[i];
    const double yi = m_y[i];
    const double zi = m_z[i];
    const double *x = m_x.data() + g.anfang;
    const double *y = m_y.data() + g.anfang;
    const double *z = m_z.data() + g.anfang;
    const std::size_t laenge = g.ende - g.anfang;
    fernKernDoppelt(x, y, z, xi, yi, zi, ni, nj, k, laenge);
    // Pairs closer than about twice their size take the exact kernel from i's centre; with
    // `rueck` also the one back from j's centre (0 for the pairs of the centre rule). A group
    // whose box of centres lies beyond that reach of i has none, and `rueck` is left as it is.
    if (!nahMoeglich(i, g))
        return false;
    const double grenzeI = m_diagonale2[i];
    if (rueck)
        std::fill(rueck, rueck + laenge, 0.0);
    for (std::size_t l = 0; l < laenge; ++l) {
        if (k[l] == 0)
            continue;
        const double dx = x[l] - xi;
        const double dy = y[l] - yi;
        const double dz = z[l] - zi;
        const double r2 = dx * dx + dy * dy + dz * dz;
        const Patch &pi = m_gen.patches[i];
        const Patch &pj = m_gen.patches[g.anfang + l];
        if (r2 < 0.5 * nahFaktorPaar2 * (grenzeI + m_diagonale2[g.anfang + l])
            && istNahesPaar(pi, pj, r2)) {
            k[l] = nahKern(pi, pj);
            if (rueck)
                rueck[l] = nahKern(pj, pi);
        }
    }
    return true;
}

bool RadiosityAustausch::nahMoeglich(std::size_t i, const Gruppe &g) const
{
    const double xi = m_x[i];
    const double yi = m_y[i];
    const double zi = m_z[i];
    const double bx = std::max({g.minX - xi, 0.0, xi - g.maxX});
    const double by = std::max({g.minY - yi, 0.0, yi - g.maxY});
    const double bz = std::max({g.minZ - zi, 0.0, zi - g.maxZ});
    return bx * bx + by * by + bz * bz
        < 0.5 * nahFaktorPaar2 * (m_diagonale2[i] + g.groessteDiagonale2);
}

void RadiosityAustausch::baueMatrix()
{
    const std::size_t n = m_gen.patches.size();
    m_zeilenAnfang.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t laenge = 0;
        for (const std::size_t h : m_gruppen[m_gruppeVon[i]].spaeter)
            laenge += m_gruppen[h].ende - m_gruppen[h].anfang;
        m_zeilenAnfang[i + 1] = m_zeilenAnfang[i] + laenge;
    }
    for (std::size_t g = 0; g < m_gruppen.size(); ++g) {
        Gruppe &gruppe = m_gruppen[g];
        gruppe.stueckAnfang = m_stuecke.size();
        for (std::size_t a = gruppe.anfang; a < gruppe.ende; a += zeilenJeStueck) {
            m_stuecke.push_back({a, std::min(gruppe.ende, a + zeilenJeStueck), g, m_teilGroesse});
            m_teilGroesse += n - gruppe.ende;
        }
        gruppe.stueckEnde = m_stuecke.size();
    }
    m_normierung.assign(n, 1.0);

    const std::size_t eintraege = m_zeilenAnfang[n];
    // The column scratch of the sweeps counts too: rooms with many small groups (furniture
    // faces) have many pieces.
    if (eintraege * sizeof(float) + m_teilGroesse * sizeof(double) > m_e.speicherBudgetBytes) {
        parallelFuer(static_cast<long long>(n), 16, m_threads, [this](long long a, long long b) {
            std::vector<double> zeile;
            std::vector<double> puffer(m_groessteGruppe);
            for (auto i = static_cast<std::size_t>(a); i < static_cast<std::size_t>(b); ++i) {
                zeile.resize(volleZeile(m_gruppen[m_gruppeVon[i]]));
                m_normierung[i] = berechneZeile(i, zeile.data(), puffer.data());
            }
        });
        return;
    }

    bereiteBoxTafel();
    // Not zero-filled: every entry is written once below, by the piece that owns its row.
    m_kern = kernSpeicher(eintraege, m_threads);
    std::vector<std::vector<Ausnahme>> ausnahmen(m_stuecke.size());
    parallelFuer(
        static_cast<long long>(m_stuecke.size()), 1, m_threads, [&](long long a, long long b) {
            std::vector<double> puffer(m_groessteGruppe);
            std::vector<double> rueck(m_groessteGruppe);
            for (auto s = static_cast<std::size_t>(a); s < static_cast<std::size_t>(b); ++s) {
                const Stueck &stueck = m_stuecke[s];
                const Gruppe &gi = m_gruppen[stueck.gruppe];
                for (std::size_t i = stueck.anfang; i < stueck.ende; ++i) {
                    float *zeile = m_kern.get() + m_zeilenAnfang[i];
                    for (const std::size_t h : gi.spaeter) {
                        const Gruppe &gj = m_gruppen[h];
                        const std::size_t laenge = gj.ende - gj.anfang;
                        // most blocks: the centre rule alone, written as stored; so too where
                        // every plan sight line of the block is free and no obstacle stands
                        const bool ohneTest = !m_sichtPruefen
                            || (m_e.hindernisse.isEmpty()
                                && freiZuBox(
                                    i, m_laeufe.size() + h, {gj.minX, gj.maxX, gj.minY, gj.maxY}));
                        if (ohneTest && !this->nahMoeglich(i, gj)) {
                            fernKernFloat(m_x.data() + gj.anfang,
                                          m_y.data() + gj.anfang,
                                          m_z.data() + gj.anfang,
                                          m_x[i],
                                          m_y[i],
                                          m_z[i],
                                          gi.normale,
                                          gj.normale,
                                          zeile,
                                          laenge);
                            zeile += laenge;
                            continue;
                        }
                        const bool nahMoeglich = geometrie(i, gj, puffer.data(), rueck.data());
                        // plan sight free for the whole run: only the obstacles are tested
                        bool planFrei = !m_sicht.pruefen;
                        for (std::size_t l = 0; l < laenge; ++l) {
                            if (m_sicht.pruefen && l % sichtLauf == 0) {
                                const std::size_t lauf = gj.laufAnfang + l / sichtLauf;
                                planFrei = freiZuBox(i, lauf, m_laeufe[lauf]);
                            }
                            const double hinWert = puffer[l];
                            if (hinWert == 0) {
                                zeile[l] = 0;
                                continue;
                            }
                            // the centre rule gives one value for both directions
                            const bool nah = nahMoeglich && rueck[l] != 0;
                            // in sight both ways with nothing in between: as stored below
                            if (planFrei && !nah && m_e.hindernisse.isEmpty()) {
                                zeile[l] = static_cast<float>(hinWert);
                                continue;
                            }
                            const double rueckWert = nah ? rueck[l] : hinWert;
                            const std::size_t j = gj.anfang + l;
                            const auto [hin, zurueck] = sichtbarBeide(i, j, planFrei);
                            if (hin && zurueck && !nah) {
                                zeile[l] = static_cast<float>(hinWert);
                                continue;
                            }
                            // The block holds what both directions share; the rest of each
                            // direction is kept apart.
                            const float gemeinsam = hin && zurueck
                                ? static_cast<float>(0.5 * (hinWert + rueckWert))
                                : 0.0f;
                            zeile[l] = gemeinsam;
                            const double hinRest = hin ? hinWert - gemeinsam : 0.0;
                            const double rueckRest = zurueck ? rueckWert - gemeinsam : 0.0;
                            if (hinRest != 0)
                                ausnahmen[s].push_back({i, j, hinRest});
                            if (rueckRest != 0)
                                ausnahmen[s].push_back({j, i, rueckRest});
                        }
                        zeile += laenge;
                    }
                }
            }
        });
    // By row, and within a row in the order they were found (piece by piece): a counting sort,
    // the same at any thread count.
    std::vector<std::size_t> platz(n + 1, 0);
    for (const auto &teil : ausnahmen)
        for (const Ausnahme &a : teil)
            ++platz[a.zeile + 1];
    std::partial_sum(platz.begin(), platz.end(), platz.begin());
    m_ausnahmen.resize(platz[n]);
    for (const auto &teil : ausnahmen)
        for (const Ausnahme &a : teil)
            m_ausnahmen[platz[a.zeile]++] = a;

    std::vector<double> summen(n);
    const auto spaltenTeile = std::make_unique_for_overwrite<double[]>(m_teilGroesse);
    produkt(m_flaeche, summen, spaltenTeile.get());
    for (std::size_t i = 0; i < n; ++i)
        m_normierung[i] = summen[i] > 1 ? summen[i] : 1.0;
}

std::size_t RadiosityAustausch::volleZeile(const Gruppe &g) const
{
    std::size_t laenge = 0;
    for (const std::size_t h : g.frueher)
        laenge += m_gruppen[h].ende - m_gruppen[h].anfang;
    for (const std::size_t h : g.spaeter)
        laenge += m_gruppen[h].ende - m_gruppen[h].anfang;
    return laenge;
}

double RadiosityAustausch::berechneZeile(std::size_t i, double *zeile, double *puffer) const
{
    const Gruppe &gi = m_gruppen[m_gruppeVon[i]];
    double summe = 0;
    std::size_t pos = 0;
    const auto abschnitt = [&](const Gruppe &gj) {
        const std::size_t laenge = gj.ende - gj.anfang;
        geometrie(i, gj, puffer);
        for (std::size_t l = 0; l < laenge; ++l) {
            double k = puffer[l];
            if (k != 0 && m_sichtPruefen && !sichtbar(i, gj.anfang + l))
                k = 0;
            summe += k * m_flaeche[gj.anfang + l];
            zeile[pos + l] = k;
        }
        pos += laenge;
    };
    for (const std::size_t h : gi.frueher)
        abschnitt(m_gruppen[h]);
    for (const std::size_t h : gi.spaeter)
        abschnitt(m_gruppen[h]);
    return summe > 1 ? summe : 1.0;
}

void RadiosityAustausch::produkt(const std::vector<double> &x,
                                 std::vector<double> &y,
                                 double *spaltenTeile) const
{
    const std::size_t n = m_gen.patches.size();
    if (!m_kern) {
        parallelFuer(static_cast<long long>(n), 16, m_threads, [&](long long a, long long b) {
            std::vector<double> zeile;
            std::vector<double> puffer(m_groessteGruppe);
            for (auto i = static_cast<std::size_t>(a); i < static_cast<std::size_t>(b); ++i) {
                const Gruppe &gi = m_gruppen[m_gruppeVon[i]];
                zeile.resize(volleZeile(gi));
                (void)berechneZeile(i, zeile.data(), puffer.data());
                double summe = 0;
                std::size_t pos = 0;
                for (const auto *liste : {&gi.frueher, &gi.spaeter})
                    for (const std::size_t h : *liste) {
                        const Gruppe &gj = m_gruppen[h];
                        const std::size_t laenge = gj.ende - gj.anfang;
                        summe += skalarprodukt(zeile.data() + pos, x.data() + gj.anfang, laenge);
                        pos += laenge;
                    }
                y[i] = summe;
            }
        });
        return;
    }

    // Each piece multiplies its rows' blocks with x, and with the same entries gathers its
    // share of the columns (the rows of the later groups) in its own part of the scratch. Its
    // first row writes every column that a later row reads, so the scratch needs no clearing.
    const auto stuecke = static_cast<long long>(m_stuecke.size());
    parallelFuer(stuecke, 1, m_threads, [&](long long a, long long b) {
        for (auto s = static_cast<std::size_t>(a); s < static_cast<std::size_t>(b); ++s) {
            const Stueck &stueck = m_stuecke[s];
            const Gruppe &gi = m_gruppen[stueck.gruppe];
            double *teil = spaltenTeile + stueck.teilAnfang;
            std::size_t i = stueck.anfang;
            for (; i + 2 <= stueck.ende; i += 2) {
                const float *zeileA = m_kern.get() + m_zeilenAnfang[i];
                const float *zeileB = m_kern.get() + m_zeilenAnfang[i + 1];
                double summeA = 0;
                double summeB = 0;
                for (const std::size_t h : gi.spaeter) {
                    const Gruppe &gj = m_gruppen[h];
                    const std::size_t laenge = gj.ende - gj.anfang;
                    const double *xj = x.data() + gj.anfang;
                    double *tj = teil + (gj.anfang - gi.ende);
                    const ZweiSummen zwei = i == stueck.anfang
                        ? ersteZweiZeilenUndSpalten(zeileA, zeileB, xj, tj, x[i], x[i + 1], laenge)
                        : weitereZweiZeilenUndSpalten(
                            zeileA, zeileB, xj, tj, x[i], x[i + 1], laenge);
                    summeA += zwei.a;
                    summeB += zwei.b;
                    zeileA += laenge;
                    zeileB += laenge;
                }
                y[i] = summeA;
                y[i + 1] = summeB;
            }
            for (; i < stueck.ende; ++i) {
                const float *zeile = m_kern.get() + m_zeilenAnfang[i];
                double summe = 0;
                for (const std::size_t h : gi.spaeter) {
                    const Gruppe &gj = m_gruppen[h];
                    const std::size_t laenge = gj.ende - gj.anfang;
                    const double *xj = x.data() + gj.anfang;
                    double *tj = teil + (gj.anfang - gi.ende);
                    summe += i == stueck.anfang
                        ? ersteZeileUndSpalten(zeile, xj, tj, x[i], laenge)
                        : weitereZeileUndSpalten(zeile, xj, tj, x[i], laenge);
                    zeile += laenge;
                }
                y[i] = summe;
            }
        }
    });
    // Then every row adds the column parts of the earlier groups' pieces, in piece order, and
    // its pairs visible in one direction only.
    parallelFuer(stuecke, 1, m_threads, [&](long long a, long long b) {
        for (auto s = static_cast<std::size_t>(a); s < static_cast<std::size_t>(b); ++s) {
            const Stueck &stueck = m_stuecke[s];
            const Gruppe &gi = m_gruppen[stueck.gruppe];
            for (const std::size_t h : gi.frueher) {
                const Gruppe &gj = m_gruppen[h];
                for (std::size_t t = gj.stueckAnfang; t < gj.stueckEnde; ++t) {
                    const double *teil =
                        spaltenTeile + m_stuecke[t].teilAnfang + (stueck.anfang - gj.ende);
                    addiere(y.data() + stueck.anfang, teil, stueck.ende - stueck.anfang);
                }
            }
            auto it = std::lower_bound(
                m_ausnahmen.begin(),
                m_ausnahmen.end(),
                stueck.anfang,
                [](const Ausnahme &e, std::size_t zeile) { return e.zeile < zeile; });
            for (; it != m_ausnahmen.end() && it->zeile < stueck.ende; ++it)
                y[it->zeile] += it->wert * x[it->spalte];
        }
    });
}

RadiosityAustausch::Stand RadiosityAustausch::ohneAustausch() const
{
    Stand s;
    s.e = m_ed;
    s.b.resize(m_ed.size());
    for (std::size_t k = 0; k < m_ed.size(); ++k)
        s.b[k] = m_rho[k] * m_ed[k];
    return s;
}

void RadiosityAustausch::sweep(const std::vector<double> &bAlt,
                               Stand &neu,
                               double *spaltenTeile) const
{
    const std::size_t n = m_gen.patches.size();
    std::vector<double> x(n);
    for (std::size_t j = 0; j < n; ++j)
        x[j] = m_flaeche[j] * bAlt[j];
    std::vector<double> summen(n);
    produkt(x, summen, spaltenTeile);
    neu.e.resize(n);
    neu.b.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        neu.e[i] = m_ed[i] + summen[i] / m_normierung[i];
        neu.b[i] = m_rho[i] * neu.e[i];
    }
}

void RadiosityAustausch::loese(Stand &fruehesEnde, Stand *zwoelf) const
{
    Stand s = ohneAustausch();
    s.sweeps = 0;
    bool gestoppt = false;
    if (m_gruppen.empty()) {
        fruehesEnde = s;
        if (zwoelf)
            *zwoelf = s;
        return;
    }
    const auto spaltenTeile = std::make_unique_for_overwrite<double[]>(m_kern ? m_teilGroesse : 0);
    double deltaVorher = 0;
    double delta = 0;
    for (int sweepNr = 1; sweepNr <= hoechstensSweeps; ++sweepNr) {
        Stand neu;
        sweep(s.b, neu, spaltenTeile.get());
        deltaVorher = delta;
        delta = 0;
        for (std::size_t k = 0; k < neu.b.size(); ++k)
            if (s.b[k] > 0)
                delta = std::max(delta, std::abs(neu.b[k] - s.b[k]) / s.b[k]);
        neu.sweeps = sweepNr;
        s = std::move(neu);
        // The changes shrink by a factor q per sweep, so the light still missing is about
        // δ·q/(1 − q): with high reflectances far more than the last change.
        const double q = sweepNr > 1 && deltaVorher > 0 ? delta / deltaVorher : 1.0;
        const bool konvergiert = delta == 0
            || (delta < konvergenzGrenze && q < 1 && delta * q / (1 - q) < konvergenzGrenze);
        const bool amEnde = sweepNr == hoechstensSweeps;
        if (amEnde && !konvergiert)
            logbuch::zeile(u"[Radiosity] Austausch nach "_s + QString::number(sweepNr)
                           + u" Durchläufen abgebrochen, letzte Änderung "_s
                           + QString::number(delta, 'g', 3));
        if (!gestoppt && (konvergiert || amEnde)) {
            fruehesEnde = s;
            gestoppt = true;
            if (!zwoelf)
                return;
        }
        if (gestoppt && ((sweepNr >= mindestensSweepsWand && konvergiert) || amEnde))
            break;
    }
    if (zwoelf)
        *zwoelf = s;
}

} // namespace beleuchtung
