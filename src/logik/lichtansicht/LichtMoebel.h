#pragma once

#include "kern/geo3d/Vec2.h"
#include "logik/lichtansicht/LichtUeberlagerung.h"
#include "logik/szene/Flaeche3D.h"
#include "logik/szene/LichtDienste.h"
#include "logik/szene/RasterAabb.h"
#include "models/projekt/RaumModel.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// Furniture in a lit room drawn as boxes cut into tiles of at most 10 cm, each tile corner as
// bright as the room's luminaires light it there, with the shadows of the room's obstacles and,
// on a raised piece's underside, the light the floor sends back.
namespace lichtansicht {

// the most a tile corner or a model's vertex is brightened to
inline constexpr double moebelHellHoechstens = 1.2;

// The engine's result for the face of a piece that best faces `richtung`: (direct, total) lux.
struct MoebelLux
{
    double direkt = 0;
    double gesamt = 0;
};
using MoebelLuxSampler =
    std::function<std::optional<MoebelLux>(const QString &id, const geo3d::Vec3 &richtung)>;
// none when the room was not calculated with its furniture
[[nodiscard]] std::optional<MoebelLuxSampler> moebelLuxSampler(const RaumModel &raum);

struct MoebelLicht
{
    const QList<RasterAabb> *hindernisse = nullptr;
    const QList<LambertQuelle> *quellen = nullptr;
    double zOffsetM = 0;
    std::optional<LuxSampler> boden;
    // the engine's furniture faces: their inter-reflected light is added to each face
    std::optional<MoebelLuxSampler> moebel;
    double reflexionsgradBoden = 0.2;
    double weisspunktLux = 500;
    BlockDiagnose *diagnose = nullptr;
};

// A box of `breiteM` × `tiefeM` × `hoeheM` centred on `positionM`, turned by `winkelGrad` about
// the vertical, its bottom `bodenabstandM` above the floor: top, the four sides and, when it
// stands at least 1 cm off the floor, the bottom. Nothing for a size that is not positive.
void baueQuaderKacheliert(QList<Flaeche3D> &flaechen,
                          quint32 farbe,
                          const QString &id,
                          double bodenabstandM,
                          double breiteM,
                          double hoeheM,
                          double tiefeM,
                          double winkelGrad,
                          const geo3d::Vec2 &positionM,
                          const MoebelLicht &licht);

} // namespace lichtansicht
