#pragma once

#include "kern/geo3d/Vec2.h"
#include "logik/beleuchtung/RadiosityTypen.h"
#include "logik/szene/RasterAabb.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/MoebelTyp.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/projekt/RaumModel.h"

#include <QList>
#include <QString>

#include <optional>

// What stands between a room's luminaires and its surfaces: the boxes of its furniture and
// sanitary objects (split into seat, backrest, legs … where a piece is open underneath) and a
// slab along the inside of every wall edge.
namespace lichtansicht {

// A part of a piece in the piece's own frame: centre (dx, dy) on the plan from the piece's
// position (x along its width, y along its depth), bottom above the piece's base. Metres.
struct SubQuader
{
    double dxM = 0;
    double dyM = 0;
    double zUntenM = 0;
    double breiteM = 0;
    double tiefeM = 0;
    double hoeheM = 0;

    // the part's centre on the plan for a piece at `positionM` turned by `winkelGrad`
    [[nodiscard]] geo3d::Vec2 welt(const geo3d::Vec2 &positionM, double winkelGrad) const;

    bool operator==(const SubQuader &) const = default;
};

// The parts of a sofa, armchair, table or chair (by type, or by the name of a custom piece);
// empty for every other piece and for sizes too small for the shape, which stay one box.
[[nodiscard]] QList<SubQuader> subGeometrieFuer(const std::optional<QString> &bezeichnung,
                                                MoebelTyp typ,
                                                double breiteM,
                                                double hoeheM,
                                                double tiefeM);

// ids of wall slabs begin with this; light sums and the engine's obstacles leave them out
inline constexpr QStringView wandSlabPraefix = u"wand:";
[[nodiscard]] bool istWandSlab(const RasterAabb &h);

// The box around a body centred on `positionM`, turned by `winkelGrad` about the vertical, with
// the exact test against the turned body (its own surface and a luminaire touching it excluded).
[[nodiscard]] RasterAabb hindernisAusKoerper(const geo3d::Vec2 &positionM,
                                             const QString &id,
                                             double zUntenM,
                                             double breiteM,
                                             double hoeheM,
                                             double tiefeM,
                                             double winkelGrad);

// A room's obstacles (room coordinates, z from its floor): furniture whose position lies in
// `polygonM`, then sanitary objects, then the 0.2 m wall slabs up to the ceiling height (ids
// "wand:<room>:<edge>", edges shorter than 1 µm skipped but counted; a path from a lamp or a
// surface inside a slab is blocked by it only where it goes through the wall). Writes one log
// line.
[[nodiscard]] QList<RasterAabb> raumLichtHindernisse(const QList<MoebelInstanz> &moebel,
                                                     const RaumModel &raum,
                                                     const QList<geo3d::Vec2> &polygonM,
                                                     const QList<SanitaerInstanz> &sanitaer);

// the obstacles for the engine's direct light: all but the wall slabs
[[nodiscard]] QList<beleuchtung::RadiosityHindernis>
alsRadiosityHindernisse(const QList<RasterAabb> &hindernisse);

} // namespace lichtansicht
