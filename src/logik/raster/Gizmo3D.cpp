#include "logik/raster/Gizmo3D.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace raster {

namespace {
constexpr QRgb achsenFarben[3] = {0xFFE53935, 0xFF43A047, 0xFF1E88E5};
// handles are measured in canvas pixels, whatever the zoom
constexpr double greifAbstandPx = 24;
constexpr double kleinsteHoeheM = 0.05;
constexpr double groessteHoeheM = 6.0;

double abstandZuStrecke(const geo3d::Vec2 &p, const geo3d::Vec2 &a, const geo3d::Vec2 &b)
{
    const geo3d::Vec2 ab = b - a;
    const double l2 = ab.dot(ab);
    if (l2 < 1e-6)
        return (p - a).laenge();
    const double t = std::clamp((p - a).dot(ab) / l2, 0.0, 1.0);
    return (p - (a + ab * t)).laenge();
}
} // namespace

std::optional<GizmoGriff> gizmoGreifen(const geo3d::Vec3 &zentrum,
                                       const Kamera3D &kamera,
                                       const QSizeF &groesse,
                                       const QPointF &punkt)
{
    const std::optional<geo3d::Vec2> o = kamera.projiziere(zentrum, groesse);
    if (!o)
        return std::nullopt;
    const geo3d::Vec2 p {punkt.x(), punkt.y()};
    std::optional<GizmoGriff> bester;
    double besterAbstand = greifAbstandPx;
    for (int achse = 0; achse < 3; ++achse) {
        const std::optional<geo3d::Vec2> e =
            kamera.projiziere(gizmoAchsenEnde(zentrum, achse), groesse);
        if (!e)
            continue;
        const double d = abstandZuStrecke(p, *o, *e);
        if (!(d < besterAbstand))
            continue;
        besterAbstand = d;
        GizmoGriff g;
        g.achse = achse;
        const double laenge = (*e - *o).laenge();
        if (laenge > 1e-6) {
            g.richtung = (*e - *o) / laenge;
            g.pixelProMeter = laenge / gizmoAchsenLaengeM;
        }
        bester = g;
    }
    return bester;
}

GizmoLage gizmoZiehen(const GizmoGriff &griff, const GizmoLage &start, const QPointF &delta)
{
    const double s =
        (delta.x() * griff.richtung.x + delta.y() * griff.richtung.y) / griff.pixelProMeter;
    GizmoLage neu = start;
    if (!std::isfinite(s))
        return neu;
    if (griff.achse == 0)
        neu.positionM.rx() += s;
    else if (griff.achse == 1)
        neu.positionM.ry() += s;
    else
        neu.hoeheM = std::clamp(start.hoeheM + s, kleinsteHoeheM, groessteHoeheM);
    return neu;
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
