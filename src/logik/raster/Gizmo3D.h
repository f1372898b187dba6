#pragma once

#include "kern/geo3d/Vec3.h"
#include "logik/raster/Kamera3D.h"

#include <QSizeF>

#include <optional>

class QPainter;

namespace raster {

// world length of a handle, so handles shrink on screen with distance
inline constexpr double gizmoAchsenLaengeM = 0.6;

// The end of the handle of axis 0 (x), 1 (y) or 2 (z); any other axis: the centre itself.
[[nodiscard]] geo3d::Vec3 gizmoAchsenEnde(const geo3d::Vec3 &zentrum, int achse);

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
