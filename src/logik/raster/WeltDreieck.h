#pragma once

#include "kern/geo3d/Vec3.h"
#include "logik/raster/RasterDreieck.h"
#include "logik/raster/RasterTextur.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct Szene3D;

namespace raster {

class RasterBeleuchtung;

namespace pipeline {
struct Projektionsliste;
}

// One scene triangle in world metres with its light baked in, as the render worker keeps it.
struct WeltDreieck
{
    geo3d::Vec3 p0, p1, p2;
    double hell0 = 1, hell1 = 1, hell2 = 1;
    // ARGB
    std::uint32_t farbe = 0xFFFFFFFFu;
    double opazitaet = 1;
    double alpha0 = 1, alpha1 = 1, alpha2 = 1;
    std::optional<RasterTextur> textur;
    Uv uv0, uv1, uv2;
    // takes part in the cut-away of what stands between the camera and the room
    bool ausblendbar = false;
    bool cutawayNurEinzelraum = false;
    std::optional<geo3d::Vec3> normale;
    // seen only from the side `normale` points to, however translucent
    bool einseitig = false;
    std::optional<geo3d::Vec3> aussenNormale;
    std::optional<RasterTextur> lightmapTextur;
    Uv lmUv0, lmUv1, lmUv2;
};

// Decoded mesh textures by the image's cache key (stable while the image lives unchanged).
using TexturTabelle = QHash<qint64, RasterTextur>;

// Faces first, then mesh instances, each in scene order.
[[nodiscard]] std::vector<WeltDreieck> baueWeltDreiecke(const RasterBeleuchtung &beleuchtung,
                                                        const Szene3D &szene,
                                                        const TexturTabelle &texturen);

// Which faces and meshes of a scene a build takes, by their id.
struct Auswahl
{
    // none: all of them
    std::optional<QString> objekt;
    // only the object's own (true), or all but those
    bool nurObjekt = false;
};

// At least as many triangles as a scene's faces and meshes give: the room a list takes before
// it is filled, so it never grows by copying what it holds.
[[nodiscard]] std::size_t dreieckeHoechstens(const Szene3D &szene);

// The triangles baueWeltDreiecke() gives of what `auswahl` takes, appended to `liste` as each is
// made: the whole list of world triangles, more than twice the size, is never held.
void baueDazu(const RasterBeleuchtung &beleuchtung,
              const Szene3D &szene,
              const TexturTabelle &texturen,
              pipeline::Projektionsliste &liste,
              const Auswahl &auswahl = {});

} // namespace raster
