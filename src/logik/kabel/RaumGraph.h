#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

struct EtageModel;
struct RaumModel;
struct WandOeffnung;

// Rooms of a floor joined where a cable can pass: a door, or a wall the two rooms share.
namespace kabel {

struct RaumKante
{
    QString raumIdA;
    // may name a room that is not on the floor, for a door that says so
    QString raumIdB;
    // metres: a door's midpoint, or the middle of the shared stretch between the two walls
    QPointF punktM;
    bool istTuer = false;

    bool operator==(const RaumKante &) const = default;
};

// At most one edge per pair of rooms, in the order found. Breakthroughs stay only where one of
// the two rooms has no door at all, so a cable is not led through a wall beside a door.
[[nodiscard]] QList<RaumKante> raumGraph(const EtageModel &etage);
[[nodiscard]] QList<RaumKante> geometrischeRaumKanten(const EtageModel &etage);

// Passage point between two edges of one wall (near-parallel, ≤ 0.35 m apart, > 0.3 m overlap).
[[nodiscard]] std::optional<QPointF>
gemeinsamerWandMittelpunkt(QPointF a1, QPointF a2, QPointF b1, QPointF b2);
[[nodiscard]] double ueberlappungslaenge(QPointF a1, QPointF a2, QPointF b1, QPointF b2);
// None when the opening names an edge the outline does not have.
[[nodiscard]] std::optional<QPointF> tuerMitteM(const WandOeffnung &oeffnung,
                                                const QList<QPointF> &polygonPx);
// The room containing the position, else the one whose vertex mean is nearest.
[[nodiscard]] const RaumModel *findeRaumFuerPosition(QPointF positionM,
                                                     const QList<RaumModel> &raeume);
[[nodiscard]] bool istGueltigerRaum(const RaumModel &raum);

} // namespace kabel
