#pragma once

#include "kern/geo3d/Vec2.h"
#include "kern/geo3d/Vec3.h"
#include "logik/raster/Kamera3D.h"

#include <QPointF>
#include <QSizeF>

#include <optional>

class QPainter;

namespace raster {

// world length of a handle, so handles shrink on screen with distance
inline constexpr double gizmoAchsenLaengeM = 0.6;

// The end of the handle of axis 0 (x), 1 (y) or 2 (z); any other axis: the centre itself.
[[nodiscard]] geo3d::Vec3 gizmoAchsenEnde(const geo3d::Vec3 &zentrum, int achse);

// An axis handle taken hold of: which axis, the direction the axis runs on screen (a unit
// vector in pixels) and how many pixels a metre along it covers there.
struct GizmoGriff
{
    int achse = 0;
    geo3d::Vec2 richtung {1, 0};
    double pixelProMeter = 1;
};

// The axis handle a press at `punkt` (pixels) takes: the nearest handle within 24 pixels of its
// projected segment, the lower axis on a tie; none when the centre or that handle's end lies
// behind the camera.
[[nodiscard]] std::optional<GizmoGriff> gizmoGreifen(const geo3d::Vec3 &zentrum,
                                                     const Kamera3D &kamera,
                                                     const QSizeF &groesse,
                                                     const QPointF &punkt);

// Where the element is after the pointer moved by `delta` pixels since the press: only travel
// along the projected axis counts, always from the start values. A height stays within
// 0.05 … 6 m; a plan move has no bounds.
struct GizmoLage
{
    QPointF positionM;
    double hoeheM = 0;
};
[[nodiscard]] GizmoLage
gizmoZiehen(const GizmoGriff &griff, const GizmoLage &start, const QPointF &delta);

// Three axis handles over the 3D frame at a selected element's centre; the dragged axis is
// drawn thicker.
class Gizmo3DPainter
{
public:
    Gizmo3DPainter(std::optional<geo3d::Vec3> zentrum,
                   Kamera3D kamera,
                   std::optional<int> aktiveAchse);
    void paint(QPainter &maler, const QSizeF &groesse) const;

private:
    std::optional<geo3d::Vec3> m_zentrum;
    Kamera3D m_kamera;
    std::optional<int> m_aktiveAchse;
};

} // namespace raster
