#pragma once

#include "logik/beleuchtung/RadiosityTypen.h"

#include <QList>
#include <QPointF>

#include <optional>
#include <vector>

// The measuring grids both solvers evaluate and the figures taken from their values. Both
// solvers place their points by these rules, so their grids line up point for point.
namespace beleuchtung {

// Axis-aligned bounds of an outline.
struct Grenzen
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;

    [[nodiscard]] double breite() const { return maxX - minX; }
    [[nodiscard]] double tiefe() const { return maxY - minY; }
};

// `punkte` must not be empty.
[[nodiscard]] Grenzen grenzenVon(const QList<QPointF> &punkte);

// nx × ny cells of dx × dy, the first one's corner at (x0, y0); values belong to cell centres
// and are stored row by row.
struct Messraster
{
    int nx = 0;
    int ny = 0;
    double x0 = 0;
    double y0 = 0;
    double dx = 0;
    double dy = 0;

    [[nodiscard]] long long anzahl() const { return static_cast<long long>(nx) * ny; }
    [[nodiscard]] double mitteX(long long spalte) const { return x0 + (spalte + 0.5) * dx; }
    [[nodiscard]] double mitteY(long long zeile) const
    {
        return y0 + (static_cast<double>(zeile) + 0.5) * dy;
    }
    [[nodiscard]] QPointF mitte(long long index) const
    {
        return {mitteX(index % nx), mitteY(index / nx)};
    }
};

// How fine the work-plane grid is when no step is given: the number of points for a room index
// below 1, 2, 3 and 4 (above that k², at most 100), and the bounds of the step that gives.
struct Schrittregel
{
    int punkteBisRaumindex4[4] = {};
    double kleinsterSchrittM = 0;
    double groessterSchrittM = 0;
};

struct NutzebenenRaster
{
    Messraster raster;
    double randM = 0;
    double schrittM = 0;
};

// The work-plane grid inside the border distance (`randabstand`), between 2 and 150 cells a
// side; nothing when the border leaves no area.
[[nodiscard]] std::optional<NutzebenenRaster> nutzebenenRaster(const Grenzen &grenzen,
                                                               const RadiosityParameter &parameter,
                                                               const Schrittregel &regel);

// The display grid over the whole bounds: cells of about 0.25 m, 2 to 60 a side.
[[nodiscard]] Messraster anzeigeRaster(const Grenzen &grenzen);

// Mean, minimum and maximum of the values above 0, which are the points that got light.
struct Kennwerte
{
    int anzahl = 0;
    double mittel = 0;
    double minimum = 0;
    double maximum = 0;

    // minimum / mean, 0 without light
    [[nodiscard]] double uniformitaet() const { return mittel > 0 ? minimum / mittel : 0; }
};

[[nodiscard]] Kennwerte kennwerteUeberNull(const std::vector<double> &werte);

} // namespace beleuchtung
