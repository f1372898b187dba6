#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// Where a pointer position lands on the plan: on an object, on a vertex of an outline or on
// the grid of the current view scale. The radii are screen pixels, so they shrink in drawing
// units as the view zooms in.
namespace zeichnen {

struct FangKandidat
{
    QString id;
    QString label;
    // drawing units
    QPointF posPx;

    bool operator==(const FangKandidat &) const = default;
};

struct FangErgebnis
{
    QPointF position;
    // set when an object candidate won
    std::optional<FangKandidat> objekt;

    bool operator==(const FangErgebnis &) const = default;
};

constexpr double objektFangRadiusPx = 56;
constexpr double punktFangRadiusPx = 10;

// The grid step in metres at view scale `skala` (screen pixels per drawing unit); none when the
// view is zoomed in so far that the pointer position is used as it is.
[[nodiscard]] std::optional<double> rasterSchrittM(double skala);

// Each coordinate onto the grid, rounded to 1/10000 m so that the multiplication leaves no
// noise.
[[nodiscard]] QPointF aufRaster(QPointF position, std::optional<double> schrittM);

// The first candidate within the object radius wins, else the first vertex within the vertex
// radius (the first found, not the nearest), else the grid.
[[nodiscard]] FangErgebnis fangen(QPointF position,
                                  const QList<QList<QPointF>> &eckpunkte,
                                  double skala,
                                  const QList<FangKandidat> &kandidaten = {});

} // namespace zeichnen
