#include "logik/beleuchtung/Parallel.h"
#include "logik/beleuchtung/RadiosityAustausch.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <numeric>
#include <vector>
#ifdef __linux__
#include <sys/mman.h>
#endif

// The exchange's sight tests between patches and the memory of its kernel.
namespace beleuchtung {

namespace {

// 16 MB: a hall of 5,000 plan positions with 200 runs; beyond that each box is tested.
constexpr std::size_t boxTafelHoechstens = std::size_t(16) << 20;

} // namespace

// Uninitialised room for the kernel. On Linux a large kernel goes in 2 MiB pages where the
// system offers them: the faults of 4 KiB pages on first touch cost more than filling the
// matrix. A small one (an office) stays on the heap, which hands it out again without mapping
// and clearing fresh pages for every room.
std::unique_ptr<float[], RadiosityAustausch::Freigabe>
RadiosityAustausch::kernSpeicher(std::size_t eintraege, int threads)
{
#ifdef __linux__
    constexpr std::size_t seite = std::size_t {2} * 1024 * 1024;
    constexpr std::size_t grosserKern = 8 * seite;
    void *speicher = nullptr;
    if (eintraege * sizeof(float) < grosserKern) {
        speicher = std::malloc(eintraege * sizeof(float));
    } else {
        const std::size_t bytes = (eintraege * sizeof(float) + seite - 1) / seite * seite;
        speicher = std::aligned_alloc(seite, bytes);
        if (speicher) {
            (void)madvise(speicher, bytes, MADV_HUGEPAGE);
            // The first touch of a page clears it, and a thread touching a page another one is
            // clearing waits for it: the kernel's rows do not end on page boundaries, so filling
            // them on all threads cleared most pages on one. Each thread touches whole pages of
            // its own first (every small page, where no large one is given).
            auto *bytes0 = static_cast<volatile unsigned char *>(speicher);
            parallelFuer(static_cast<long long>(bytes / seite),
                         1,
                         threads,
                         [bytes0](long long anfang, long long ende) {
                             constexpr std::size_t kleineSeite = 4096;
                             for (auto s = std::size_t(anfang) * seite;
                                  s < std::size_t(ende) * seite;
                                  s += kleineSeite)
                                 bytes0[s] = 0;
                         });
        }
    }
#else
    (void)threads;
    void *speicher = std::malloc(eintraege * sizeof(float));
#endif
    if (!speicher)
        throw std::bad_alloc();
    return std::unique_ptr<float[], RadiosityAustausch::Freigabe>(static_cast<float *>(speicher));
}

void RadiosityAustausch::Freigabe::operator()(float *speicher) const
{
    std::free(speicher);
}

bool RadiosityAustausch::sichtbar(std::size_t i, std::size_t j, bool planFrei) const
{
    const Patch &pi = m_gen.patches[i];
    const Patch &pj = m_gen.patches[j];
    if (!planFrei && !m_sichtTafel.frei(m_sicht, i, j, pi.zentrum, pj.zentrum))
        return false;
    if (m_e.hindernisse.isEmpty())
        return true;
    const RadiosityHindernis *ausgenommen =
        pi.moebelId && pj.moebelId && *pi.moebelId == *pj.moebelId ? eigeneBox(pi) : nullptr;
    return !segmentTrifftHindernis(pi.zentrum, pj.zentrum, m_e.hindernisse, ausgenommen);
}

void RadiosityAustausch::bereiteBoxTafel()
{
    // a wall's rows share their plan positions, as do a floor patch and the ceiling's above it
    m_boxen = m_laeufe.size() + m_gruppen.size();
    if (m_sicht.pruefen && m_sichtTafel.aktiv()
        && m_sichtTafel.plaetze() * m_boxen <= boxTafelHoechstens)
        m_boxFrei = std::make_unique<std::atomic<std::uint8_t>[]>(m_sichtTafel.plaetze() * m_boxen);
}

bool RadiosityAustausch::freiZuBox(std::size_t i, std::size_t lauf, const PlanBox &box) const
{
    if (!m_boxFrei)
        return alleFreiZu(m_sicht, box.minX, box.maxX, box.minY, box.maxY, m_x[i], m_y[i]);
    std::atomic<std::uint8_t> &eintrag = m_boxFrei[m_sichtTafel.platz(i) * m_boxen + lauf];
    const std::uint8_t bekannt = eintrag.load(std::memory_order_relaxed);
    if (bekannt != 0)
        return bekannt == 1;
    const bool ja = alleFreiZu(m_sicht, box.minX, box.maxX, box.minY, box.maxY, m_x[i], m_y[i]);
    eintrag.store(ja ? 1 : 2, std::memory_order_relaxed);
    return ja;
}

SichtTafel::Beide
RadiosityAustausch::sichtbarBeide(std::size_t i, std::size_t j, bool planFrei) const
{
    if (!m_sichtPruefen)
        return {};
    if (!m_e.hindernisse.isEmpty())
        return {sichtbar(i, j, planFrei), sichtbar(j, i, planFrei)};
    if (planFrei)
        return {};
    return m_sichtTafel.beide(m_sicht, i, j, m_gen.patches[i].zentrum, m_gen.patches[j].zentrum);
}

long long RadiosityAustausch::blockiertePatchpaare() const
{
    if (!m_e.mitFormfaktoren || m_e.hindernisse.isEmpty())
        return 0;
    const auto &p = m_gen.patches;
    const std::size_t n = p.size();
    std::vector<long long> jeZeile(n, 0);
    parallelFuer(static_cast<long long>(n), 16, m_threads, [&](long long a, long long b) {
        for (auto i = static_cast<std::size_t>(a); i < static_cast<std::size_t>(b); ++i)
            for (std::size_t j = 0; j < n; ++j) {
                if (j == i)
                    continue;
                const RadiosityHindernis *ausgenommen =
                    p[i].moebelId && p[j].moebelId && *p[i].moebelId == *p[j].moebelId
                    ? eigeneBox(p[i])
                    : nullptr;
                if (segmentTrifftHindernis(
                        p[i].zentrum, p[j].zentrum, m_e.hindernisse, ausgenommen))
                    ++jeZeile[i];
            }
    });
    return std::accumulate(jeZeile.begin(), jeZeile.end(), 0LL);
}

} // namespace beleuchtung
