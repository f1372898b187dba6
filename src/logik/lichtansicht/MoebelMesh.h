#pragma once

#include "kern/geo3d/Mat4.h"
#include "logik/lichtansicht/LichtMoebel.h"
#include "logik/szene/Mesh3D.h"
#include "models/profil/NutzerprofilModel.h"
#include "models/projekt/RaumModel.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

// A furniture or sanitary piece that carries a 3D model, lit in its room: one brightness per
// vertex from the room's luminaires with the shadows of the room's obstacles, the light the
// floor sends back and the piece's inter-reflected light from the engine. The brightnesses of
// the last 50 pieces are kept, each checked against a signature of everything it came from, so
// an unchanged piece costs a signature and a lookup on the next build.
namespace lichtansicht {

// What the samplers of `licht` read for the piece `id` in `raum`: the floor grids, the floor's
// reflectance and the piece's face results. Part of the brightness's signature, because a
// sampler is a function that cannot be compared.
[[nodiscard]] quint64 raumLichtSignatur(const RaumModel &raum, const QString &id);

// The signature of a piece's vertex brightness: the mesh and its placement, the quality, the
// storey offset, the white point, the room, every obstacle's box and id, and every luminaire's
// placement and type. Segment tests are not part of it; a box that changes changes it.
[[nodiscard]] quint64 aoSignatur(const Mesh3D &mesh,
                                 const geo3d::Mat4 &transform,
                                 const MoebelLicht &licht,
                                 DreiDQualitaet qualitaet,
                                 quint64 raumSignatur);

// One brightness per vertex of `mesh` placed by `transform`, each within 0..1.2; a vertex whose
// normal has no length keeps 0. The piece's own obstacles do not shade it. From the cache when
// the piece's signature is unchanged (the same shared list as before). Empty without vertices
// or without luminaires.
[[nodiscard]] std::shared_ptr<const QList<double>>
meshVertexHelligkeit(const QString &id,
                     const Mesh3D &mesh,
                     const geo3d::Mat4 &transform,
                     const MoebelLicht &licht,
                     DreiDQualitaet qualitaet,
                     quint64 raumSignatur);

// Forgets every cached brightness; the drawing canvas calls it when it goes.
void leereAoCache();

} // namespace lichtansicht
