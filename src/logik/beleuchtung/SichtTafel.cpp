/*
 * Numbers the distinct plan positions of the patches and keeps sight answers under those numbers,
 * so patches stacked in plan share one test. SichtTafel holds a square table of position pairs
 * that its const lookups fill on demand, and PunktSicht borrows the same numbering for a list of
 * answers towards one point. Without a table or a numbering, the lookups pass the question
 * straight to the sight test.
 */
#include "logik/beleuchtung/SichtTafel.h"

#include <algorithm>
#include <numeric>

namespace beleuchtung {

namespace {

// About 64 MB of table: a hall of 5,000 plan positions; beyond that each question is tested.
constexpr std::size_t sichtTafelHoechstens = std::size_t(64) << 20;

} // namespace

SichtTafel::SichtTafel(const Sicht &sicht,
                       const std::vector<double> &x,
                       const std::vector<double> &y)
{
    if (!sicht.pruefen || sicht.umriss == nullptr || x.empty())
        return;
    const std::size_t n = x.size();
    std::vector<std::uint32_t> reihe(n);
    std::iota(reihe.begin(), reihe.end(), 0u);
    // Equal coordinates must end up side by side, because the numbering below compares neighbours
    // only.
    std::sort(reihe.begin(), reihe.end(), [&](std::uint32_t a, std::uint32_t b) {
        return x[a] < x[b] || (x[a] == x[b] && y[a] < y[b]);
    });
    m_platz.resize(n);
    std::uint32_t platz = 0;
    for (std::size_t k = 0; k < n; ++k) {
        // Centres (0,0), (2,0), (0,0) get the positions 0, 1, 0, which makes two places.
        if (k > 0 && !(x[reihe[k]] == x[reihe[k - 1]] && y[reihe[k]] == y[reihe[k - 1]]))
            ++platz;
        m_platz[reihe[k]] = platz;
    }
    m_plaetze = std::size_t(platz) + 1;
    // The numbering stays even without a table, so PunktSicht can still share its tests; 8,192
    // positions just fit.
    if (m_plaetze * m_plaetze > sichtTafelHoechstens)
        return;
    // The entries start at zero, which means neither line tested.
    m_tafel = std::make_unique<std::atomic<std::uint8_t>[]>(m_plaetze * m_plaetze);
}

bool SichtTafel::frei(
    const Sicht &sicht, std::size_t i, std::size_t j, const Vec3 &a, const Vec3 &b) const
{
    if (!m_tafel)
        return sicht.frei(a, b);
    const std::size_t p = m_platz[i];
    const std::size_t q = m_platz[j];
    // Relaxed order is enough: one byte carries the tested bit and its answer, and merke sets both
    // in one step.
    const std::uint8_t bekannt = m_tafel[p * m_plaetze + q].load(std::memory_order_relaxed);
    if ((bekannt & 1) != 0)
        return (bekannt & 2) != 0;
    const bool ja = sicht.frei(a, b);
    merke(p, q, ja);
    return ja;
}

SichtTafel::Beide SichtTafel::beide(
    const Sicht &sicht, std::size_t i, std::size_t j, const Vec3 &a, const Vec3 &b) const
{
    if (!m_tafel)
        return {sicht.frei(a, b), sicht.frei(b, a)};
    const std::size_t p = m_platz[i];
    const std::size_t q = m_platz[j];
    const std::uint8_t bekannt = m_tafel[p * m_plaetze + q].load(std::memory_order_relaxed);
    // The answer of an untested line is meaningless here and is replaced below.
    Beide antwort {(bekannt & 2) != 0, (bekannt & 8) != 0};
    if ((bekannt & 1) == 0) {
        antwort.hin = sicht.frei(a, b);
        merke(p, q, antwort.hin);
    }
    if ((bekannt & 4) == 0) {
        antwort.zurueck = sicht.frei(b, a);
        merke(q, p, antwort.zurueck);
    }
    return antwort;
}

void SichtTafel::merke(std::size_t p, std::size_t q, bool ja) const
{
    // A free line from 1 to 2 puts 3 into entry (1, 2) and 12 into entry (2, 1); a blocked one
    // puts 1 and 4.
    const auto wert = static_cast<std::uint8_t>(ja ? 3 : 1);
    m_tafel[p * m_plaetze + q].fetch_or(wert, std::memory_order_relaxed);
    m_tafel[q * m_plaetze + p].fetch_or(static_cast<std::uint8_t>(wert << 2),
                                        std::memory_order_relaxed);
}

void laufBoxenAnhaengen(const std::vector<double> &x,
                        const std::vector<double> &y,
                        std::size_t anfang,
                        std::size_t ende,
                        std::size_t lauf,
                        std::vector<PlanBox> &boxen)
{
    // The last run may be shorter: 0 to 10 in runs of 4 gives boxes over 4, 4 and 2 centres.
    // `lauf` must be above 0, or the loop does not advance.
    for (std::size_t a = anfang; a < ende; a += lauf) {
        PlanBox box {x[a], x[a], y[a], y[a]};
        for (std::size_t k = a; k < std::min(ende, a + lauf); ++k) {
            box.minX = std::min(box.minX, x[k]);
            box.maxX = std::max(box.maxX, x[k]);
            box.minY = std::min(box.minY, y[k]);
            box.maxY = std::max(box.maxY, y[k]);
        }
        boxen.push_back(box);
    }
}

// Keeps a pointer to the table, which must outlive the questions, and clears the answers of the
// previous point.
void PunktSicht::beginne(const SichtTafel &tafel)
{
    m_tafel = tafel.plaetze() > 0 ? &tafel : nullptr;
    if (m_tafel)
        m_merk.assign(tafel.plaetze(), 0);
}

bool PunktSicht::frei(const Sicht &sicht, std::size_t i, const Vec3 &zentrum, const Vec3 &punkt)
{
    if (!m_tafel)
        return sicht.frei(zentrum, punkt);
    // 0 is not asked yet, 1 free, 2 blocked.
    std::uint8_t &eintrag = m_merk[m_tafel->platz(i)];
    if (eintrag == 0)
        eintrag = sicht.frei(zentrum, punkt) ? 1 : 2;
    return eintrag == 1;
}

} // namespace beleuchtung
