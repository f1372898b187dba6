#include "logik/raster/Gizmo3D.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <utility>

namespace raster {

namespace {
constexpr QRgb achsenFarben[3] = {0xFFE53935, 0xFF43A047, 0xFF1E88E5};
}

geo3d::Vec3 gizmoAchsenEnde(const geo3d::Vec3 &zentrum, int achse)
{
    geo3d::Vec3 e = zentrum;
    if (achse == 0)
        e.x += gizmoAchsenLaengeM;
    else if (achse == 1)
        e.y += gizmoAchsenLaengeM;
    else if (achse == 2)
        e.z += gizmoAchsenLaengeM;
    return e;
}

Gizmo3DPainter::Gizmo3DPainter(std::optional<geo3d::Vec3> zentrum,
                               Kamera3D kamera,
                               std::optional<int> aktiveAchse)
    : m_zentrum(std::move(zentrum))
    , m_kamera(std::move(kamera))
    , m_aktiveAchse(aktiveAchse)
{}

void Gizmo3DPainter::paint(QPainter &maler, const QSizeF &groesse) const
{
    if (!m_zentrum)
        return;
    const std::optional<geo3d::Vec2> o = m_kamera.projiziere(*m_zentrum, groesse);
    if (!o)
        return;
    const QPointF mitte(o->x, o->y);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    for (int achse = 0; achse < 3; ++achse) {
        const std::optional<geo3d::Vec2> e =
            m_kamera.projiziere(gizmoAchsenEnde(*m_zentrum, achse), groesse);
        if (!e)
            continue;
        const bool aktiv = m_aktiveAchse == achse;
        const QColor farbe = QColor::fromRgba(achsenFarben[achse]);
        const QPointF ende(e->x, e->y);
        maler.setPen(QPen(farbe, aktiv ? 5 : 3, Qt::SolidLine, Qt::RoundCap));
        maler.drawLine(mitte, ende);
        const double radius = aktiv ? 9 : 7;
        maler.setPen(QPen(Qt::white, 1.5));
        maler.setBrush(farbe);
        maler.drawEllipse(ende, radius, radius);
    }
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::white);
    maler.drawEllipse(mitte, 4.0, 4.0);
    maler.restore();
}

} // namespace raster
