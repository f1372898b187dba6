#include "logik/beleuchtung/Strahler.h"

#include "logik/beleuchtung/Doppelwert.h"
#include "logik/beleuchtung/PatchIntegral.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <numbers>
#include <tuple>

namespace beleuchtung {
namespace {

// Patches per run: a run stays a small piece of its surface, so its box stays tight.
constexpr std::size_t patchesJeAbschnitt = 16;

using Vier = double __attribute__((vector_size(32)));
using Maske = long long __attribute__((vector_size(32)));

// Four patches from `k` at a point by the centre rule (below), and the lanes where it counts:
// facing the point, above it, not on it. NaN and infinity in the other lanes do not pass.
struct VierLichter
{
    Vier wert;
    Vier r2;
    Maske gilt;
};

[[gnu::always_inline]] inline VierLichter
vierLichter(const Strahler &s, std::size_t k, const Vec3 &punkt)
{
    Vier x, y, z, nx, ny, nz, gewicht;
    std::memcpy(&x, s.x.data() + k, sizeof x);
    std::memcpy(&y, s.y.data() + k, sizeof y);
    std::memcpy(&z, s.z.data() + k, sizeof z);
    std::memcpy(&nx, s.nx.data() + k, sizeof nx);
    std::memcpy(&ny, s.ny.data() + k, sizeof ny);
    std::memcpy(&nz, s.nz.data() + k, sizeof nz);
    std::memcpy(&gewicht, s.gewicht.data() + k, sizeof gewicht);
    const Vier vx = punkt.x - x;
    const Vier vy = punkt.y - y;
    const Vier vz = punkt.z - z;
    const Vier r2 = vx * vx + vy * vy + vz * vz;
    const Vier a = nx * vx + ny * vy + nz * vz;
    return {gewicht * (a * -vz) / (r2 * r2), r2, (r2 >= 1e-4) & (a > 0) & (vz < 0)};
}

// The light of the patches beyond their near limit at a point, by the centre rule:
// B · cos θp · cos θr / (π r²) · area, written without the square root as
// gewicht · (n·v)(−v.z) / r⁴. Every patch is computed and the ones that do not count are
// masked, so the loop runs on the vector lanes without branches: one vector of four, two SSE2
// registers or one AVX2 register where the processor has it (chosen at load time), with the
// same four partial sums in the same order and so the same bits. Every work-plane point runs
// through here once for every patch above it.
QV_AUCH_AVX2 double fernlicht(const Strahler &s, const Vec3 &punkt)
{
    const std::size_t n = s.x.size();
    Vier summe4 {0, 0, 0, 0};
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        Vier nahGrenze2;
        std::memcpy(&nahGrenze2, s.nahGrenze2.data() + k, sizeof nahGrenze2);
        const VierLichter l = vierLichter(s, k, punkt);
        const Maske gilt = l.gilt & (l.r2 >= nahGrenze2);
        summe4 += reinterpret_cast<Vier>(reinterpret_cast<Maske>(l.wert) & gilt);
    }
    double summe = (summe4[0] + summe4[1]) + (summe4[2] + summe4[3]);
    for (; k < n; ++k) {
        const double vx = punkt.x - s.x[k];
        const double vy = punkt.y - s.y[k];
        const double vz = punkt.z - s.z[k];
        const double r2 = vx * vx + vy * vy + vz * vz;
        const double a = s.nx[k] * vx + s.ny[k] * vy + s.nz[k] * vz;
        if (r2 >= s.nahGrenze2[k] && r2 >= 1e-4 && a > 0 && vz < 0)
            summe += s.gewicht[k] * (a * -vz) / (r2 * r2);
    }
    return summe;
}

// The light of the patches of a run from `anfang`, in sight of the point and beyond every near
// limit, four at a time on the vector lanes but added one after the other in patch order, as the
// patch-by-patch loop adds them (same bits; a masked lane adds 0, which leaves the sum as it
// is). With `frei` only the patches whose sight line to the point is free (`frei` 1, counted
// from the run's start): the others' lanes add 0, as the patch-by-patch loop passes them over;
// without it every patch is in sight. Returns where the loop goes on, fewer than four before
// `ende`.
QV_AUCH_AVX2 std::size_t fernlichtDerReihe(const Strahler &s,
                                           std::size_t anfang,
                                           std::size_t ende,
                                           const Vec3 &punkt,
                                           const std::uint8_t *frei,
                                           double &summe,
                                           long long &beitraege)
{
    std::size_t k = anfang;
    for (; k + 4 <= ende; k += 4) {
        const Maske inSicht = frei == nullptr ? Maske {-1LL, -1LL, -1LL, -1LL}
                                              : Maske {frei[k - anfang] == 1 ? -1LL : 0LL,
                                                       frei[k - anfang + 1] == 1 ? -1LL : 0LL,
                                                       frei[k - anfang + 2] == 1 ? -1LL : 0LL,
                                                       frei[k - anfang + 3] == 1 ? -1LL : 0LL};
        const VierLichter vier = vierLichter(s, k, punkt);
        const Vier beitrag =
            reinterpret_cast<Vier>(reinterpret_cast<Maske>(vier.wert) & vier.gilt & inSicht);
        for (int l = 0; l < 4; ++l) {
            summe += beitrag[l];
            beitraege += beitrag[l] != 0 ? 1 : 0;
        }
    }
    return k;
}

// Some patch of the run may lie within its near limit of the point.
bool nahMoeglich(const Strahler::Abschnitt &a, const Vec3 &punkt)
{
    const double dx = std::max({a.minX - punkt.x, 0.0, punkt.x - a.maxX});
    const double dy = std::max({a.minY - punkt.y, 0.0, punkt.y - a.maxY});
    const double dz = std::max({a.minZ - punkt.z, 0.0, punkt.z - a.maxZ});
    return dx * dx + dy * dy + dz * dz < a.nahGrenze2;
}

// The light of a near patch by its exact form factor.
double nahlicht(const Strahler &s, std::size_t k, const Vec3 &punkt, const Patch &p)
{
    return s.gewicht[k] * std::numbers::pi / p.flaeche
        * formfaktorPunktRechteck(punkt, {0, 0, 1}, rechteckVon(p));
}

// Adds patch `k`'s light at the point where it faces the point, lies above it or within its near
// limit, and `inSicht(k)` says its sight line is free: near patches by their exact form factor.
template <typename InSicht>
void addierePatch(const Strahler &s,
                  std::size_t k,
                  const Vec3 &punkt,
                  const std::vector<Patch> &patches,
                  InSicht &&inSicht,
                  double &summe,
                  long long &beitraege)
{
    const double vx = punkt.x - s.x[k];
    const double vy = punkt.y - s.y[k];
    const double vz = punkt.z - s.z[k];
    const double r2 = vx * vx + vy * vy + vz * vz;
    const double a = s.nx[k] * vx + s.ny[k] * vy + s.nz[k] * vz;
    if (!(r2 >= 1e-4) || !(a > 0))
        return;
    const bool nah = r2 < s.nahGrenze2[k];
    if ((!nah && !(vz < 0)) || !inSicht(k))
        return;
    const double beitrag =
        nah ? nahlicht(s, k, punkt, patches[s.index[k]]) : s.gewicht[k] * (a * -vz) / (r2 * r2);
    summe += beitrag;
    if (beitrag != 0)
        ++beitraege;
}

} // namespace

Strahler
strahlerUeber(const std::vector<Patch> &patches, const std::vector<double> &b, double hoehe)
{
    Strahler s;
    for (std::size_t k = 0; k < patches.size(); ++k) {
        const Patch &p = patches[k];
        const double oben = p.zentrum.z + std::abs(p.halbU.z) + std::abs(p.halbV.z);
        if (!(b[k] > 0) || !(oben > hoehe))
            continue;
        const std::size_t i = s.x.size();
        s.index.push_back(k);
        s.x.push_back(p.zentrum.x);
        s.y.push_back(p.zentrum.y);
        s.z.push_back(p.zentrum.z);
        s.nx.push_back(p.normale.x);
        s.ny.push_back(p.normale.y);
        s.nz.push_back(p.normale.z);
        s.gewicht.push_back(b[k] * p.flaeche / std::numbers::pi);
        s.nahGrenze2.push_back(nahFaktor2 * diagonale2(p));
        // a run stays within one row of its surface, so the rows of a wall share plan positions
        const bool neu = s.abschnitte.empty()
            || s.abschnitte.back().ende - s.abschnitte.back().anfang >= patchesJeAbschnitt
            || s.abschnitte.back().ende != i || !(patches[s.index[i - 1]].normale == p.normale)
            || patches[s.index[i - 1]].gitterIndexY != p.gitterIndexY
            || patches[s.index[i - 1]].wandIndexHoehe != p.wandIndexHoehe;
        if (neu)
            s.abschnitte.push_back({i,
                                    i,
                                    p.zentrum.x,
                                    p.zentrum.x,
                                    p.zentrum.y,
                                    p.zentrum.y,
                                    p.zentrum.z,
                                    p.zentrum.z,
                                    0});
        Strahler::Abschnitt &a = s.abschnitte.back();
        a.ende = i + 1;
        a.minX = std::min(a.minX, p.zentrum.x);
        a.maxX = std::max(a.maxX, p.zentrum.x);
        a.minY = std::min(a.minY, p.zentrum.y);
        a.maxY = std::max(a.maxY, p.zentrum.y);
        a.minZ = std::min(a.minZ, p.zentrum.z);
        a.maxZ = std::max(a.maxZ, p.zentrum.z);
        a.nahGrenze2 = std::max(a.nahGrenze2, s.nahGrenze2.back());
    }
    // Runs over the same plan positions, known by their first one and their length.
    std::map<std::tuple<double, double, std::size_t>, std::size_t> erste;
    for (std::size_t r = 0; r < s.abschnitte.size(); ++r) {
        Strahler::Abschnitt &a = s.abschnitte[r];
        const std::size_t laenge = a.ende - a.anfang;
        const auto [it, neu] = erste.try_emplace({s.x[a.anfang], s.y[a.anfang], laenge}, r);
        if (neu)
            continue;
        const Strahler::Abschnitt &v = s.abschnitte[it->second];
        const bool gleich =
            std::equal(s.x.begin() + a.anfang, s.x.begin() + a.ende, s.x.begin() + v.anfang)
            && std::equal(s.y.begin() + a.anfang, s.y.begin() + a.ende, s.y.begin() + v.anfang);
        if (gleich)
            a.vorbild = it->second;
    }
    return s;
}

void addierePatchlicht(const Strahler &s,
                       const Vec3 &punkt,
                       const std::vector<Patch> &patches,
                       const Sicht &sicht,
                       const SichtTafel &tafel,
                       const QList<RadiosityHindernis> &hindernisse,
                       Punktsumme &ps)
{
    if (!sicht.pruefen && hindernisse.isEmpty()) {
        double summe = fernlicht(s, punkt);
        for (const Strahler::Abschnitt &a : s.abschnitte) {
            if (!nahMoeglich(a, punkt))
                continue;
            for (std::size_t k = a.anfang; k < a.ende; ++k) {
                const double vx = punkt.x - s.x[k];
                const double vy = punkt.y - s.y[k];
                const double vz = punkt.z - s.z[k];
                const double r2 = vx * vx + vy * vy + vz * vz;
                const double n = s.nx[k] * vx + s.ny[k] * vy + s.nz[k] * vz;
                if (r2 >= 1e-4 && n > 0 && r2 < s.nahGrenze2[k])
                    summe += nahlicht(s, k, punkt, patches[s.index[k]]);
            }
        }
        ps.summe += summe;
        return;
    }
    thread_local PunktSicht punktSicht;
    punktSicht.beginne(tafel);
    double summe = ps.summe;
    long long beitraege = ps.beitraege;
    if (hindernisse.isEmpty() && sicht.umriss && sicht.kanten) {
        // The sight lines to every patch told on the vector lanes from the edges' sides; the
        // few left open go to the test, which patches on one plan position share.
        thread_local std::vector<std::uint8_t> frei;
        frei.resize(s.x.size());
        const auto inSicht = [&](std::size_t k) {
            if (frei[k] == 2)
                frei[k] =
                    punktSicht.frei(sicht, s.index[k], patches[s.index[k]].zentrum, punkt) ? 1 : 0;
            return frei[k] == 1;
        };
        for (const Strahler::Abschnitt &abschnitt : s.abschnitte) {
            std::size_t k = abschnitt.anfang;
            // a run in sight as a whole needs no line told
            if (abschnitt.vorbild != Strahler::ohneVorbild)
                std::copy_n(frei.begin() + s.abschnitte[abschnitt.vorbild].anfang,
                            abschnitt.ende - k,
                            frei.begin() + k);
            else if (alleFreiZu(sicht,
                                abschnitt.minX,
                                abschnitt.maxX,
                                abschnitt.minY,
                                abschnitt.maxY,
                                punkt.x,
                                punkt.y))
                std::fill(frei.begin() + k, frei.begin() + abschnitt.ende, std::uint8_t {1});
            else
                sichtlinienVorab(*sicht.kanten,
                                 s.x.data() + k,
                                 s.y.data() + k,
                                 abschnitt.ende - k,
                                 punkt.x,
                                 punkt.y,
                                 frei.data() + k);
            if (!nahMoeglich(abschnitt, punkt)) {
                for (std::size_t j = k; j < abschnitt.ende; ++j)
                    (void)inSicht(j);
                k = fernlichtDerReihe(
                    s, k, abschnitt.ende, punkt, frei.data() + k, summe, beitraege);
            }
            for (; k < abschnitt.ende; ++k)
                addierePatch(s, k, punkt, patches, inSicht, summe, beitraege);
        }
        ps.summe = summe;
        ps.beitraege = beitraege;
        return;
    }
    // With obstacles each patch in turn: the tests cost far more than the light, and patches on
    // one plan position share the plan's.
    for (const Strahler::Abschnitt &abschnitt : s.abschnitte) {
        // A run whose every sight line to the point is free skips the tests; the sum keeps
        // its order.
        const bool alleFrei = alleFreiZu(sicht,
                                         abschnitt.minX,
                                         abschnitt.maxX,
                                         abschnitt.minY,
                                         abschnitt.maxY,
                                         punkt.x,
                                         punkt.y);
        std::size_t k = abschnitt.anfang;
        if (alleFrei && hindernisse.isEmpty() && !nahMoeglich(abschnitt, punkt))
            k = fernlichtDerReihe(s, k, abschnitt.ende, punkt, nullptr, summe, beitraege);
        const auto inSicht = [&](std::size_t j) {
            const Patch &p = patches[s.index[j]];
            return (alleFrei || punktSicht.frei(sicht, s.index[j], p.zentrum, punkt))
                && (hindernisse.isEmpty()
                    || !segmentTrifftHindernis(p.zentrum, punkt, hindernisse));
        };
        for (; k < abschnitt.ende; ++k)
            addierePatch(s, k, punkt, patches, inSicht, summe, beitraege);
    }
    ps.summe = summe;
    ps.beitraege = beitraege;
}

} // namespace beleuchtung
