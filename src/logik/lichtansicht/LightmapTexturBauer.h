#pragma once

#include "kern/geo3d/Vec2.h"
#include "kern/geo3d/Vec3.h"
#include "logik/beleuchtung/RadiosityTypen.h"
#include "logik/raster/RasterTextur.h"
#include "logik/szene/LichtDienste.h"
#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/leuchte/LeuchteModel.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace lichtansicht {

// The direct illuminance in lux on a point (room coordinates, z from the room's floor) with
// the given normal: each luminaire's intensity towards the point as the lighting engine
// computes it (flux and dimming included), cut off where an obstacle stands in the way.
// A luminaire within 1 cm of the point or behind the surface adds nothing.
[[nodiscard]] double direktLuxAuf(const geo3d::Vec3 &normale,
                                  const QList<beleuchtung::RadiosityHindernis> &hindernisse,
                                  const QList<LeuchtenInstanz> &leuchten,
                                  const QHash<QString, LeuchteModel> &modelle,
                                  const geo3d::Vec3 &punkt);

// The furniture and sanitary objects standing in the room (their plan position inside the
// outline, metres) as boxes with an exact test against their turned body.
[[nodiscard]] QList<beleuchtung::RadiosityHindernis>
raumHindernisse(const QList<MoebelInstanz> &moebel,
                const QList<SanitaerInstanz> &sanitaer,
                const QList<geo3d::Vec2> &umrissM);

// A texel grid over an extent of `breiteM` × `hoeheM` with texels of about `texelM`, enlarged
// once so that it holds about 50,000 texels at most.
struct TexelGitter
{
    int spalten = 1;
    int zeilen = 1;
    double texelM = 0;
};
[[nodiscard]] TexelGitter adaptivesTexelGitter(double breiteM, double hoeheM, double texelM);

// What a lightmap of one room is made of: the indirect light from the engine's grids, the
// room's obstacles and luminaires, the texel edge wanted and the white point it is toned to.
struct LightmapEingabe
{
    LuxSampler indirekt;
    QList<beleuchtung::RadiosityHindernis> hindernisse;
    QList<LeuchtenInstanz> leuchten;
    QHash<QString, LeuchteModel> modelle;
    double texelM = 0.04;
    double weisspunktLux = 500;
};

// Grey lightmap textures of a calculated room: each texel the direct light with the shadows
// of the room's furniture plus the engine's indirect light at its centre, toned against the
// white point; openings and points outside the outline are transparent, and texels above
// 1.5 cm are softened by a blur that leaves transparent texels out. Unusable geometry gives
// the neutral 1 × 1 grey lightmap.
namespace lightmap {

[[nodiscard]] SchattenLightmap wand(const LightmapEingabe &e,
                                    const geo3d::Vec2 &start,
                                    const geo3d::Vec2 &ende,
                                    const geo3d::Vec3 &normale,
                                    double hoeheM,
                                    const QList<WandAussparung> &oeffnungen);
[[nodiscard]] SchattenLightmap
decke(const LightmapEingabe &e, const QList<geo3d::Vec2> &polygonM, double deckenhoeheM);
[[nodiscard]] SchattenLightmap boden(const LightmapEingabe &e, const QList<geo3d::Vec2> &polygonM);
[[nodiscard]] SchattenLightmap leer();
// the grey texel of an illuminance
[[nodiscard]] std::uint32_t grau(double lux, double weisspunktLux);
// in place; only for at least 3 × 3 texels
void weichzeichnen(std::vector<std::uint32_t> &texel, int breite, int hoehe);

} // namespace lightmap

} // namespace lichtansicht
