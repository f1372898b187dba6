#pragma once

#include "logik/kabel/RaumGraph.h"
#include "models/elemente/KabelstrangModel.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

struct EtageModel;
struct RaumModel;
struct UnterverteilungInstanz;
struct WandauslassInstanz;

// Proposes the cables of one floor from its board: wall-outlet chains room by room, switch
// chains, luminaire trunks and heating-manifold feeds. Changes nothing in the floor.
namespace kabel {

struct Verbraucher
{
    QString id;
    QPointF positionM;
};

struct WaRoutingErgebnis
{
    QHash<QString, bool> eintrittIstWandDurchbruch;
    // metres, on each entered room's own walls
    QHash<QString, QPointF> eintrittsWandPunkte;
    QList<KabelstrangModel> straenge;
};

struct WandEreignis
{
    QString id;
    QPointF punktM;
    bool istUebergang = false;
    std::optional<QString> nachbarRaumId;
    double wandParameterM = 0;
    bool istWandDurchbruch = false;
};

// Strands with points in drawing units; none when the floor has no board.
[[nodiscard]] QList<KabelstrangModel> autoRouteEtage(const EtageModel &etage);

// Rooms entered nearest along the walls first, from the first board's room; a wall breakthrough
// costs 10 m, so doors win unless they are more than 10 m longer.
[[nodiscard]] WaRoutingErgebnis waRouteEtage(const EtageModel &etage,
                                             const QList<RaumKante> &kanten,
                                             const UnterverteilungInstanz &uv);
[[nodiscard]] QList<WandEreignis> wandEreignisseSortiert(const RaumModel &raum,
                                                         QPointF eintrittM,
                                                         const QList<QPointF> &polygonM,
                                                         const QList<RaumKante> &kanten);
[[nodiscard]] bool istJalousieWa(const WandauslassInstanz &wandauslass);
// The outlet that feeds the room's lighting: nearest a door along the walls, else nearest the
// entry point.
[[nodiscard]] const WandauslassInstanz *ersteWaNachTuerOderUv(const RaumModel &raum,
                                                              std::optional<QPointF> eintrittM);
[[nodiscard]] QList<KabelstrangModel> leuchtenTrunkRouting(const RaumModel &raum,
                                                           std::optional<QPointF> eintrittM,
                                                           bool istWandDurchbruch);
// Drawing units: 0.5 m off the wall into the room.
[[nodiscard]] QPointF ceilingEntryPoint(const WandauslassInstanz &wa, const RaumModel &raum);
// One branch per consumer along the walls, each starting where the one before ended.
void erzeugeKette(QList<KabelstrangAst> &aeste,
                  const QList<Verbraucher> &verbraucher,
                  const QList<QPointF> &polygonM,
                  const std::optional<QString> &startObjektId,
                  QPointF startM);

} // namespace kabel
