#pragma once

#include "logik/beleuchtung/Eingaben.h"
#include "logik/beleuchtung/PatchIntegral.h"
#include "logik/beleuchtung/RadiosityTypen.h"

#include <memory>
#include <vector>

// The point-to-point rules of the radiosity solver: direct light, patch light, form factors
// and the two visibility tests.
namespace beleuchtung {

// The room outline for the plan-view sight test. In a convex room every sight line is free,
// so the test is skipped there.
struct Sicht
{
    const QList<QPointF> *umriss = nullptr;
    bool pruefen = false;
    // the outline's edges with their boxes, made once for the many tests of a room
    std::shared_ptr<const std::vector<SichtKante>> kanten;

    [[nodiscard]] static Sicht fuer(const QList<QPointF> &umriss)
    {
        const bool pruefen = !istKonvex(umriss);
        return {&umriss,
                pruefen,
                pruefen ? std::make_shared<const std::vector<SichtKante>>(sichtKanten(umriss))
                        : nullptr};
    }
    [[nodiscard]] bool frei(const Vec3 &a, const Vec3 &b) const
    {
        if (!pruefen || umriss == nullptr)
            return true;
        return kanten ? sichtlinieFreiXY(a, b, *kanten) : sichtlinieFreiXY(a, b, *umriss);
    }
    // Every sight line within the plan box is free: `frei` would say so for each.
    [[nodiscard]] bool boxFrei(double minX, double maxX, double minY, double maxY) const
    {
        return !pruefen || umriss == nullptr
            || (kanten && boxFernVonKanten(*kanten, minX, maxX, minY, maxY));
    }
};

[[nodiscard]] inline bool hatAusdehnung(const Patch &p)
{
    return p.halbU.dot(p.halbU) > 0 && p.halbV.dot(p.halbV) > 0;
}

// Squared diagonal of a patch; 0 for a patch known by its centre only.
[[nodiscard]] inline double diagonale2(const Patch &p)
{
    return hatAusdehnung(p) ? 4 * (p.halbU.dot(p.halbU) + p.halbV.dot(p.halbV)) : 0.0;
}

// Within about twice its diagonal the centre of a patch no longer stands for the patch: a
// transfer from closer is integrated over the rectangle.
constexpr double nahFaktor2 = 4;
// the same for pairs of patches
constexpr double nahFaktorPaar2 = 4;

[[nodiscard]] inline bool istNahAmPunkt(const Patch &p, double abstand2)
{
    return abstand2 < nahFaktor2 * diagonale2(p);
}
[[nodiscard]] inline bool istNahesPaar(const Patch &i, const Patch &j, double abstand2)
{
    return hatAusdehnung(i) && hatAusdehnung(j)
        && abstand2 < 0.5 * nahFaktorPaar2 * (diagonale2(i) + diagonale2(j));
}

[[nodiscard]] inline Rechteck rechteckVon(const Patch &p)
{
    return {p.zentrum, p.halbU, p.halbV};
}

// The kernel from patch i to a near patch j (see formfaktorKern): the exact form factor from
// i's centre to the rectangle j, per area of j. Unlike the centre rule it differs between the
// two directions; from each centre the exact values of a closed room sum to 1.
[[nodiscard]] double nahKern(const Patch &i, const Patch &j);

// Direct illuminance on a patch. Light leaving above the horizontal reaches the patches
// above the luminaire (ceiling, upper walls) like any other.
[[nodiscard]] double direktBeitragAufPatch(const Patch &patch,
                                           const Leuchtenpaar &paar,
                                           const Sicht &sicht,
                                           const QList<RadiosityHindernis> &hindernisse = {},
                                           const RadiosityHindernis *ausgenommen = nullptr);

// Direct illuminance on an upward-facing receiver at the point; light from a luminaire that
// the room's walls hide (around the corner of an L-shaped room) does not arrive.
[[nodiscard]] double direktBeitragAufPunkt(const Vec3 &punkt,
                                           const Leuchtenpaar &paar,
                                           const Sicht &sicht,
                                           const QList<RadiosityHindernis> &hindernisse = {});

// Illuminance that a patch of exitance `b` (lm/m²) gives an upward-facing receiver.
[[nodiscard]] double patchBeitragAufPunkt(const Patch &patch,
                                          const Vec3 &punkt,
                                          double b,
                                          const Sicht &sicht,
                                          const QList<RadiosityHindernis> &hindernisse = {});

// Point-to-area form factor from patch i to patch j.
[[nodiscard]] double formfaktor(const Patch &i,
                                const Patch &j,
                                const Sicht &sicht,
                                const QList<RadiosityHindernis> &hindernisse = {},
                                const RadiosityHindernis *ausgenommen = nullptr);

// The symmetric part of the form factor: cos θi · cos θj / (π r²) with both visibility tests;
// formfaktor(i, j) = kern(i, j) · area of j.
[[nodiscard]] double formfaktorKern(const Patch &i,
                                    const Patch &j,
                                    const Sicht &sicht,
                                    const QList<RadiosityHindernis> &hindernisse,
                                    const RadiosityHindernis *ausgenommen);

[[nodiscard]] bool segmentTrifftHindernis(const Vec3 &a,
                                          const Vec3 &b,
                                          const QList<RadiosityHindernis> &hindernisse,
                                          const RadiosityHindernis *ausgenommen = nullptr);

} // namespace beleuchtung
