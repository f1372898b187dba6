#pragma once

#include "logik/beleuchtung/Geometrie.h"
#include "logik/beleuchtung/RadiosityTransfer.h"
#include "logik/beleuchtung/RadiosityTypen.h"
#include "logik/beleuchtung/SichtTafel.h"

#include <QList>

#include <cstddef>
#include <vector>

// The patches' light at the points of a grid: which patches can light a point, and their sum.
namespace beleuchtung {

// The patches that can light an upward-facing receiver at one height: exitance above 0 and
// some part above that height (a patch wholly level with or below the receiver has
// cos θr ≤ 0). They keep patch order, side by side for the vector lanes.
struct Strahler
{
    std::vector<std::size_t> index;
    std::vector<double> x, y, z, nx, ny, nz;
    // B · area / π
    std::vector<double> gewicht;
    // within this squared distance the patch is integrated over its area
    std::vector<double> nahGrenze2;
    static constexpr std::size_t ohneVorbild = std::size_t(-1);
    // Runs of neighbouring patches of one surface: the box of their centres and their largest
    // near limit. A point farther from the box than that has no near patch in the run.
    struct Abschnitt
    {
        std::size_t anfang = 0;
        std::size_t ende = 0;
        double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
        double nahGrenze2 = 0;
        // an earlier run over the same plan positions in the same order (the row of a wall
        // below), whose sight lines to a point this one shares; or `ohneVorbild`
        std::size_t vorbild = ohneVorbild;
    };
    std::vector<Abschnitt> abschnitte;
};

// The patches of `b` above `hoehe` (see above), in patch order.
[[nodiscard]] Strahler
strahlerUeber(const std::vector<Patch> &patches, const std::vector<double> &b, double hoehe);

struct Punktsumme
{
    // direct and patch light, before maintenance factor and 0.98
    double summe = 0;
    // patches whose contribution is not 0
    long long beitraege = 0;
};

// The light of the patches at a point; near patches by their exact form factor, the sum in patch
// order whatever the sight tests.
void addierePatchlicht(const Strahler &s,
                       const Vec3 &punkt,
                       const std::vector<Patch> &patches,
                       const Sicht &sicht,
                       const SichtTafel &tafel,
                       const QList<RadiosityHindernis> &hindernisse,
                       Punktsumme &ps);

} // namespace beleuchtung
