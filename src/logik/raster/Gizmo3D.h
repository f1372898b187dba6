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

// An axis handle grabbed: its direction on screen and how many pixels one metre along it takes.
struct GizmoGriff
{
    int achse = 0;
    geo3d::Vec2 richtung {1, 0};
    double pixelProMeter = 1;
};
// Handles farther from the press than this are not grabbed.
inline constexpr double gizmoGreifPx = 24;

// The axis handle nearest to `punkt` (canvas pixels) closer than 24 px, the lower axis on a
// tie; none when the centre lies behind the camera. A handle whose end lies behind the camera
// cannot be grabbed.
[[nodiscard]] std::optional<GizmoGriff> gizmoGreifen(const Kamera3D &kamera,
                                                     const QSizeF &groesse,
                                                     const geo3d::Vec3 &zentrum,
                                                     const geo3d::Vec2 &punkt);

// Where a handle drag puts the element: the pointer's travel along the projected axis from the
// press, taken from the start values each time; movement across the axis counts for nothing.
// Heights stay within 0.05 … 6 m (or where they started, when outside), plan positions are free.
struct GizmoLage
{
    geo3d::Vec2 positionM;
    double hoeheM = 0;
};
inline constexpr double gizmoHoeheMinM = 0.05;
inline constexpr double gizmoHoeheMaxM = 6.0;
[[nodiscard]] GizmoLage gizmoBewegen(const GizmoGriff &griff,
                                     const GizmoLage &start,
                                     const geo3d::Vec2 &druck,
                                     const geo3d::Vec2 &jetzt);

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
