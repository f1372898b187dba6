#pragma once

#include "logik/beleuchtung/RadiosityTransfer.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace beleuchtung {

// The plan-view sight tests of a non-convex room, remembered by plan position. The test reads
// only the plan coordinates of its two points, and many patches share theirs (the rows of a
// wall, a ceiling patch above a floor patch), so each ordered pair of positions is tested once.
// The answers are those of `Sicht::frei` bit for bit. Several threads may ask at once: an
// entry only gains bits, each the answer of the test, the same whichever thread writes it.
class SichtTafel
{
public:
    SichtTafel() = default;
    // `x`, `y`: the patches' centres. Without a sight test (convex room), or with more positions
    // than the table's budget, every question goes to the test itself.
    SichtTafel(const Sicht &sicht, const std::vector<double> &x, const std::vector<double> &y);
    SichtTafel(SichtTafel &&) = default;
    SichtTafel &operator=(SichtTafel &&) = default;

    [[nodiscard]] bool aktiv() const { return m_tafel != nullptr; }
    // The plan position of patch `i`; positions count from 0 to `plaetze()`.
    [[nodiscard]] std::uint32_t platz(std::size_t i) const { return m_platz[i]; }
    [[nodiscard]] std::size_t plaetze() const { return m_plaetze; }
    // Whether the sight line from patch i's centre `a` to patch j's `b` is free in plan.
    [[nodiscard]] bool
    frei(const Sicht &sicht, std::size_t i, std::size_t j, const Vec3 &a, const Vec3 &b) const;
    struct Beide
    {
        bool hin = true;
        bool zurueck = true;
    };
    // Both lines, a to b and b to a, from one entry: the exchange asks for both of every pair.
    [[nodiscard]] Beide
    beide(const Sicht &sicht, std::size_t i, std::size_t j, const Vec3 &a, const Vec3 &b) const;

private:
    // Stores the answer for the line from position p to q in both entries of the pair.
    void merke(std::size_t p, std::size_t q, bool ja) const;

    std::vector<std::uint32_t> m_platz;
    std::size_t m_plaetze = 0;
    // Position p's row, q's column: bit 0 the line p to q tested, bit 1 free; bits 2 and 3 the
    // same for q to p. Entry (q, p) mirrors them, so both lines of a pair are one load.
    std::unique_ptr<std::atomic<std::uint8_t>[]> m_tafel;
};

// The plan box of some patch centres.
struct PlanBox
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};
// The boxes of the runs of `lauf` centres from `anfang` to `ende`, appended to `boxen`.
void laufBoxenAnhaengen(const std::vector<double> &x,
                        const std::vector<double> &y,
                        std::size_t anfang,
                        std::size_t ende,
                        std::size_t lauf,
                        std::vector<PlanBox> &boxen);
// Every plan sight line between the point (x, y) and a point of the box is free.
[[nodiscard]] inline bool alleFreiZu(
    const Sicht &sicht, double minX, double maxX, double minY, double maxY, double x, double y)
{
    return !sicht.pruefen || sicht.umriss == nullptr
        || (sicht.kanten && punktZuBoxFrei(*sicht.kanten, x, y, minX, maxX, minY, maxY));
}

// The sight tests from one point to the patches, remembered by the patches' plan positions
// while the point stays the same: one per thread, started anew for every point.
class PunktSicht
{
public:
    void beginne(const SichtTafel &tafel);
    // Whether the sight line from `zentrum` (patch i's centre) to `punkt` is free in plan.
    [[nodiscard]] bool
    frei(const Sicht &sicht, std::size_t i, const Vec3 &zentrum, const Vec3 &punkt);

private:
    const SichtTafel *m_tafel = nullptr;
    std::vector<std::uint8_t> m_merk;
};

} // namespace beleuchtung
