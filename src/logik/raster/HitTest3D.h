#pragma once

#include "kern/geo3d/Vec2.h"
#include "kern/geo3d/Vec3.h"
#include "logik/raster/Kamera3D.h"
#include "logik/szene/Flaechentyp.h"

#include <QSizeF>
#include <QString>

#include <optional>

struct Szene3D;

namespace raster {

// What the material tool paints: a face, or one triangle group of a placed mesh.
struct MalZiel3D
{
    QString id;
    Flaechentyp typ = Flaechentyp::wand;
    std::optional<int> gruppe;
    bool operator==(const MalZiel3D &) const = default;
};

// The view's cut-away as drawn, so that picking never hits what the frame does not show.
struct Ausschnitt
{
    std::optional<geo3d::Vec3> raumZentrum;
    bool einzelraum = false;
};

// Screen-space picking in the 3D view: candidates under the tap ranked by the camera depth of
// the view ray's hit on their plane; on equal depth the earlier one wins.
namespace hittest {

// The id of the nearest face or mesh instance under the tap.
[[nodiscard]] std::optional<QString> treffer(const Szene3D &szene,
                                             const Kamera3D &kamera,
                                             const geo3d::Vec2 &tap,
                                             const QSizeF &groesse,
                                             const Ausschnitt &ausschnitt = {});

// The nearest paintable face (an edge-on one within 5 px of its outline) or mesh group.
[[nodiscard]] std::optional<MalZiel3D> malZielTreffer(const Szene3D &szene,
                                                      const Kamera3D &kamera,
                                                      const geo3d::Vec2 &tap,
                                                      const QSizeF &groesse,
                                                      const Ausschnitt &ausschnitt = {});

} // namespace hittest
} // namespace raster
