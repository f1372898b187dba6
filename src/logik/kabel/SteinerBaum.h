#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// The luminaire trunk of a room: an entry point and its luminaires and sensors joined by
// axis-parallel runs.
namespace kabel {

struct Terminal
{
    QString id;
    // metres
    QPointF position;

    bool operator==(const Terminal &) const = default;
};

struct TrunkKante
{
    // the terminal the edge reaches; none at a bend or branch point
    std::optional<QString> endLeuchteId;
    // drawing units
    QPointF von;
    QPointF nach;

    bool operator==(const TrunkKante &) const = default;
};

// Above this many terminals the tree's grid search costs too much and the chain is used.
inline constexpr int steinerBaumGrenze = 50;

// Rectilinear Steiner tree on the Hanan grid of eintrittPx and the terminals, joining the
// terminal nearest to the tree again and again. Equal distances go to the vertex that entered
// the search first. Terminals with coordinates that are no numbers are left out.
[[nodiscard]] QList<TrunkKante> steinerBaum(QPointF eintrittPx, const QList<Terminal> &terminals);
// The same tree with a linear scan for the nearest vertex: the reference the heap is held to.
[[nodiscard]] QList<TrunkKante> steinerBaumLinear(QPointF eintrittPx,
                                                  const QList<Terminal> &terminals);
// Nearest-neighbour chain from the entry point.
[[nodiscard]] QList<TrunkKante> naechsterNachbarKette(QPointF eintrittPx,
                                                      const QList<Terminal> &terminals);
// The tree up to the limit, the chain above it.
[[nodiscard]] QList<TrunkKante> trunkKanten(QPointF eintrittPx, const QList<Terminal> &terminals);

// An edge as two, three or four points inside the room outline (drawing units): straight, L, Z
// through the middle, or a Z at a quarter or third; L1 when nothing fits.
[[nodiscard]] QList<QPointF>
routeKanteOrthogonal(QPointF von, QPointF nach, const QList<QPointF> &polygonPx);

} // namespace kabel
