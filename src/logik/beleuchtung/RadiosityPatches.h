#pragma once

#include "logik/beleuchtung/Eingaben.h"
#include "logik/beleuchtung/RadiosityTypen.h"

#include <vector>

// The patches of a room: floor, ceiling, walls and furniture faces of at most 0.5 m.
namespace beleuchtung {

// Edge length of the patches wherever the surface allows it.
constexpr double standardPatchGroesseM = 0.5;

struct PatchGenerierung
{
    GitterMeta bodenMeta;
    GitterMeta deckenMeta;
    std::vector<Patch> patches;
    QMap<int, GitterMeta> wandMeta;
};

// Patch edge per surface, and the hot spots of floor and ceiling: where a luminaire sits closer
// to a surface than a patch and lights it, so its hot spot is not smeared over coarse patches.
struct PatchGroessen
{
    double boden = standardPatchGroesseM;
    double decke = standardPatchGroesseM;
    // wall edges without an entry take `wand`
    double wand = standardPatchGroesseM;
    QMap<int, double> kanten;
    // plan points under or over a luminaire close to the floor or ceiling: the patches within
    // half a patch of one are split into four
    QList<QPointF> bodenStellen;
    QList<QPointF> deckenStellen;

    [[nodiscard]] static PatchGroessen ueberall(double groesseM)
    {
        return {groesseM, groesseM, groesseM, {}, {}, {}};
    }
    [[nodiscard]] double kante(int i) const { return kanten.value(i, wand); }
};

// A luminaire nearer to a surface than `groesseM` that sends more than 1 % of its flux
// towards it refines that surface: on floor and ceiling the patches around the point it
// faces, on a wall the whole edge to half the patch edge.
[[nodiscard]] PatchGroessen verfeinertePatchGroessen(const QList<Leuchtenpaar> &paare,
                                                     const QList<QPointF> &umriss,
                                                     double hoehe,
                                                     double groesseM = standardPatchGroesseM);

[[nodiscard]] PatchGenerierung generierePatches(const QList<QPointF> &umriss,
                                                const QList<WandOeffnung> &oeffnungen,
                                                const std::optional<QMap<int, double>> &kantenRho,
                                                double hoehe,
                                                double rhoDecke,
                                                double rhoWand,
                                                double rhoBoden,
                                                const QList<RadiosityMoebel> &moebelReflektoren,
                                                const PatchGroessen &groessen);

[[nodiscard]] PatchGenerierung
generierePatches(const QList<QPointF> &umriss,
                 const QList<WandOeffnung> &oeffnungen,
                 const std::optional<QMap<int, double>> &kantenRho,
                 double hoehe,
                 double rhoDecke,
                 double rhoWand,
                 double rhoBoden,
                 const QList<RadiosityMoebel> &moebelReflektoren = {},
                 double groesseM = standardPatchGroesseM);

[[nodiscard]] GitterMeta generiereEbenePatch(const QList<QPointF> &umriss,
                                             double spanneY,
                                             double spanneX,
                                             double minX,
                                             double minY,
                                             double normaleZ,
                                             double rho,
                                             double z,
                                             std::vector<Patch> &patches,
                                             double groesseM = standardPatchGroesseM,
                                             const QList<QPointF> &heisseStellen = {});

[[nodiscard]] GitterMeta generiereWandPatchesMitKante(const QPointF &p1,
                                                      const QPointF &p2,
                                                      const QList<WandOeffnung> &oeffnungen,
                                                      int kante,
                                                      double hoehe,
                                                      double rho,
                                                      double windung,
                                                      std::vector<Patch> &patches,
                                                      double groesseM = standardPatchGroesseM);

void generiereMoebelPatches(const RadiosityMoebel &box, std::vector<Patch> &patches);

} // namespace beleuchtung
