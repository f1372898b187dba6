#pragma once

#include "kern/ReihenKarte.h"
#include "kern/geo3d/Vec2.h"
#include "kern/geo3d/Vec3.h"
#include "logik/szene/Flaeche3D.h"
#include "logik/szene/MeshInstanz3D.h"
#include "logik/szene/RasterAabb.h"
#include "models/elemente/MoebelInstanz.h"
#include "models/elemente/SanitaerInstanz.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandOeffnung.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

// Illuminance in lux at a plan point (metres).
using LuxSampler = std::function<double(double x, double y)>;

// An opening of a wall as fractions of its length (u) and height (v).
struct WandAussparung
{
    double uMin = 0;
    double uMax = 0;
    double vMin = 0;
    double vMax = 0;
};

// colours of furniture and sanitary objects that have none of their own
inline constexpr quint32 moebelGrundfarbe = 0xFF9E8B74;
inline constexpr quint32 sanitaerGrundfarbe = 0xFFF2F2F2;

// Obstacle boxes per room id, in the order the rooms were met.
using HindernisKarte = ReihenKarte<QString, QList<RasterAabb>>;

// What the scene builders ask of the lighting visualisation: lux samplers over a room's grids,
// the tone map, luminaire bodies, furniture and light overlays. This base is the plain view
// without light: no samplers, and furniture as plain boxes.
class LichtDienste
{
public:
    virtual ~LichtDienste() = default;

    // total and direct lux on a room's floor and ceiling; none without grids
    [[nodiscard]] virtual std::optional<LuxSampler> bodenSampler(const RaumModel &) const
    {
        return {};
    }
    [[nodiscard]] virtual std::optional<LuxSampler> deckenSampler(const RaumModel &) const
    {
        return {};
    }
    [[nodiscard]] virtual std::optional<LuxSampler> direktBodenSampler(const RaumModel &) const
    {
        return {};
    }
    [[nodiscard]] virtual std::optional<LuxSampler> direktDeckenSampler(const RaumModel &) const
    {
        return {};
    }
    // lux on wall `kante` of a room at (metres along the edge, metres above the floor), and the
    // wall's mean lux; none without the wall's grid
    [[nodiscard]] virtual std::optional<LuxSampler> wandSampler(const RaumModel &, int) const
    {
        return {};
    }
    [[nodiscard]] virtual double mittlererWandLux(const RaumModel &, int) const { return 0; }
    // recomputed direct light of the room's luminaires on a point with the given normal
    [[nodiscard]] virtual double
    direktLuxAuf(const RaumModel &, const geo3d::Vec3 &, const geo3d::Vec3 &) const
    {
        return 0;
    }
    // whether direktLuxAuf recomputes light (it needs the luminaire types); without it a
    // surface is lit from its total grid alone, never from the total minus the direct part
    [[nodiscard]] virtual bool rechnetDirektLicht() const { return false; }
    // Lightmap textures of a calculated room's floor, ceiling and inner wall `kante` (from
    // `start` to `ende`, plan metres, facing `normale`); none where the engine stored no
    // direct grid for the surface or the chosen quality builds none.
    [[nodiscard]] virtual std::shared_ptr<const SchattenLightmap> bodenLightmap(const RaumModel &,
                                                                                double) const
    {
        return {};
    }
    [[nodiscard]] virtual std::shared_ptr<const SchattenLightmap> deckenLightmap(const RaumModel &,
                                                                                 double) const
    {
        return {};
    }
    [[nodiscard]] virtual std::shared_ptr<const SchattenLightmap>
    wandLightmap(const RaumModel &,
                 int,
                 const geo3d::Vec2 &,
                 const geo3d::Vec2 &,
                 const geo3d::Vec3 &,
                 double,
                 const QList<WandAussparung> &,
                 double) const
    {
        return {};
    }
    // brightness factor 0..1 of an illuminance against the scene's white point
    [[nodiscard]] virtual double shadingFaktor(double lux, double weisspunktLux) const;

    // Furniture and sanitary objects of a floor; fills `hindernisse` per room of `raeume` when
    // given (room coordinates, z from the room's floor).
    virtual void baueMoebelUndSanitaer(QList<Flaeche3D> &flaechen,
                                       QList<MeshInstanz3D> &meshes,
                                       const QList<MoebelInstanz> &moebel,
                                       const QList<SanitaerInstanz> &sanitaer,
                                       const QHash<QString, quint32> &moebelFarben,
                                       const QList<RaumModel> &raeume,
                                       double zOffsetM,
                                       HindernisKarte *hindernisse) const;
    // luminaire bodies of the given placements
    virtual void baueLeuchten(QList<Flaeche3D> &,
                              QList<MeshInstanz3D> &,
                              const QList<LeuchtenInstanz> &,
                              double) const
    {}
    // light overlays of a room's surfaces that have no calculated grid, given the room's
    // openings and obstacles, its floor level and the floor's white point
    virtual void baueLichtUeberlagerung(QList<Flaeche3D> &,
                                        const RaumModel &,
                                        const QList<WandOeffnung> &,
                                        const QList<RasterAabb> &,
                                        double,
                                        double) const
    {}
};
