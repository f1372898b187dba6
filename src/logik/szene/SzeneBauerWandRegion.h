#pragma once

#include "kern/geo3d/Vec2.h"
#include "kern/geo3d/Vec3.h"
#include "logik/szene/Flaeche3D.h"
#include "logik/szene/PolygonRegion.h"
#include "models/elemente/CanvasPolygon.h"
#include "models/projekt/RaumModel.h"
#include "models/projekt/WandOeffnung.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// One edge of a wall region: `hole` −1 for the outer ring, else the hole ring's index.
struct RegionKante
{
    int hole = -1;
    int kante = 0;
    int region = 0;

    bool operator==(const RegionKante &) const = default;
};

[[nodiscard]] inline size_t qHash(const RegionKante &k, size_t seed = 0)
{
    return qHashMulti(seed, k.hole, k.kante, k.region);
}

// Walls derived from a floor's outline and its rooms: the wall mass is the outline minus the
// rooms, each region extruded with stable per-edge ids, and the rooms' openings punched through
// the measured wall thickness.
class SzeneBauerWandRegion
{
public:
    using FassadenLux = std::function<double(double x, double y, double z, double nx, double ny)>;

    [[nodiscard]] static QList<PolygonRegion>
    wandRegionenAusEtage(const QList<CanvasPolygon> &umrisse, const QList<RaumModel> &raeume);

    // "wandaussen:<outline>:<edge>" and "wandinnen:<room>:<edge>" per region edge
    [[nodiscard]] static QHash<RegionKante, QString>
    stabileKantenIds(const QList<CanvasPolygon> &umrisse,
                     const QMap<QString, QList<QPointF>> &raumPolygone,
                     const QList<PolygonRegion> &regionen);

    // the hole edge nearest to `p` closer than 0.35 m
    [[nodiscard]] static std::optional<RegionKante>
    findeHoleKante(const QList<PolygonRegion> &regionen, const geo3d::Vec2 &p);

    // distance along the unit direction `r` from `o` to the segment a–b, or none
    [[nodiscard]] static std::optional<double> strahlSchneidetSegment(const geo3d::Vec2 &o,
                                                                      const geo3d::Vec2 &a,
                                                                      const geo3d::Vec2 &b,
                                                                      const geo3d::Vec2 &r);

    // Appends the openings' faces, then every region's crown, bottom and vertical faces.
    static void baueWaendePerRegion(const QList<CanvasPolygon> &umrisse,
                                    QList<Flaeche3D> &flaechen,
                                    const QString &idPraefix,
                                    const QHash<QString, quint32> &oeffnungFarben,
                                    const QMap<QString, QList<WandOeffnung>> &oeffnungenProRaum,
                                    const QMap<QString, QList<QPointF>> &raumPolygone,
                                    double hoeheM,
                                    const QList<PolygonRegion> &regionen,
                                    const QHash<QString, quint32> &kantenFarben,
                                    double zOffsetM = 0,
                                    const FassadenLux &fassadenLux = {},
                                    const std::function<double(double)> &shading = {});
};
