#pragma once

#include "kern/geo3d/Vec3.h"
#include "logik/raster/RasterDreieck.h"
#include "logik/raster/RasterTextur.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <optional>
#include <vector>

struct Szene3D;

namespace raster {

class RasterBeleuchtung;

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

} // namespace raster
