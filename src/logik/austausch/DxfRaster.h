#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QStringList>

#include <optional>

// A DXF drawing as an underlay picture: lines, polylines, circles and arcs dark on white, texts
// as dots, 50 px per metre (a drawing without a header unit counts as metres), the longer side at
// most 2400 px plus 5 % margins.
namespace dxf {

struct RasterErgebnis
{
    QImage bild;
    QStringList hinweise;
    std::optional<QString> fehler;
    // picture pixels per metre of the drawing, when its header names the unit: the scale is
    // then known and needs no calibration
    std::optional<double> pixelProMeter;
    // the drawing point at the picture's centre, in plan metres (y downwards)
    QPointF mitteM;
};

inline constexpr double rasterPxProEinheit = 50.0;
inline constexpr double laengsteSeitePx = 2400.0;
// The widest drawing laid as a plan at its own scale, in metres: 200 km, as far as a building's
// coordinates reach.
inline constexpr double groessteAusdehnungM = 2e5;

// Runs in a worker: touches no widget and no shared state.
[[nodiscard]] RasterErgebnis rastere(const QByteArray &datei);

} // namespace dxf
