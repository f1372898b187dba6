#pragma once

#include "models/projekt/Gitter.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <optional>
#include <utility>

// Lines of equal illuminance from a room's lux grid: level choice, marching squares, chaining of
// the cell pieces into lines, centripetal Catmull–Rom smoothing and the label places.
namespace isolux {

// One lux grid placed in the plan; rows run along y, columns along x.
struct LuxRaster
{
    QString raumId;
    // drawing units
    QPointF ursprung;
    double schrittX = 0;
    double schrittY = 0;
    projekt::Gitter werte;
    // 0 when the room's use has no target
    double emSoll = 0;

    bool operator==(const LuxRaster &) const = default;
};

struct Stufe
{
    double lux = 0;
    bool istSollwert = false;

    bool operator==(const Stufe &) const = default;
};

struct Segment
{
    QPointF von;
    QPointF bis;

    bool operator==(const Segment &) const = default;
};

using Kontur = QList<QPointF>;

// Smallest and largest finite value, the largest never below 1 lx; none when the grid holds no
// finite value at all.
[[nodiscard]] std::optional<std::pair<double, double>> minMax(const LuxRaster &raster);
// Up to eight multiples of 5 lx (logarithmic when max/min > 5) and the target, ascending.
[[nodiscard]] QList<Stufe> stufen(double minLux, double maxLux, double sollLux);
// The pieces of one level, cell by cell in row order. A corner that is not a finite number
// counts as outside.
[[nodiscard]] QList<Segment> segmente(const LuxRaster &raster, double lux);
// Joins pieces whose ends lie closer than 0.5 units, always taking the first free piece in list
// order, as a scan of the whole list would; an end-point hash keeps it near linear.
[[nodiscard]] QList<Kontur> verketten(const QList<Segment> &teile);
// A drawable path: straight through two points, else a spline, closed when the ends meet.
[[nodiscard]] QPainterPath glaettePfad(const Kontur &kontur);
// The pieces of a level that carry its label: at most three, spread over the list.
[[nodiscard]] QList<qsizetype> labelIndizes(qsizetype anzahlSegmente);

// Everything one grid draws, computed once and kept while the grid is the same.
struct Beschriftung
{
    QPointF mitte;
    double winkelRad = 0;
    QString text;
    bool istSollwert = false;
};

struct Linie
{
    Stufe stufe;
    QList<QPainterPath> pfade;
};

struct Bild
{
    QList<Linie> linien;
    QList<Beschriftung> beschriftungen;
};

[[nodiscard]] Bild berechne(const LuxRaster &raster);

} // namespace isolux
