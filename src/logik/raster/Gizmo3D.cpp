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

namespace {

double abstandZurStrecke(const geo3d::Vec2 &p, const geo3d::Vec2 &a, const geo3d::Vec2 &b)
{
    const geo3d::Vec2 ab = b - a;
    const double l2 = ab.x * ab.x + ab.y * ab.y;
    if (l2 < 1e-6)
        return std::hypot(p.x - a.x, p.y - a.y);
    const double t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / l2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + ab.x * t), p.y - (a.y + ab.y * t));
}

} // namespace

std::optional<GizmoGriff> gizmoGreifen(const Kamera3D &kamera,
                                       const QSizeF &groesse,
                                       const geo3d::Vec3 &zentrum,
                                       const geo3d::Vec2 &punkt)
{
    const std::optional<geo3d::Vec2> mitte = kamera.projiziere(zentrum, groesse);
    if (!mitte)
        return std::nullopt;
    std::optional<GizmoGriff> bester;
    double besterAbstand = gizmoGreifPx;
    for (int achse = 0; achse < 3; ++achse) {
        const std::optional<geo3d::Vec2> ende =
            kamera.projiziere(gizmoAchsenEnde(zentrum, achse), groesse);
        if (!ende)
            continue;
        const double d = abstandZurStrecke(punkt, *mitte, *ende);
        if (d >= besterAbstand)
            continue;
        besterAbstand = d;
        GizmoGriff g;
        g.achse = achse;
        const geo3d::Vec2 weg = *ende - *mitte;
        const double laenge = std::hypot(weg.x, weg.y);
        if (laenge > 1e-6) {
            g.richtung = weg / laenge;
            g.pixelProMeter = laenge / gizmoAchsenLaengeM;
        }
        bester = g;
    }
    return bester;
}

GizmoLage gizmoBewegen(const GizmoGriff &griff,
                       const GizmoLage &start,
                       const geo3d::Vec2 &druck,
                       const geo3d::Vec2 &jetzt)
{
    const geo3d::Vec2 weg = jetzt - druck;
    const double s = (weg.x * griff.richtung.x + weg.y * griff.richtung.y) / griff.pixelProMeter;
    GizmoLage lage = start;
    if (griff.achse == 0)
        lage.positionM.x += s;
    else if (griff.achse == 1)
        lage.positionM.y += s;
    else
        // an element already outside the range is not pulled into it by the first pixel
        lage.hoeheM = std::clamp(start.hoeheM + s,
                                 std::min(gizmoHoeheMinM, start.hoeheM),
                                 std::max(gizmoHoeheMaxM, start.hoeheM));
    return lage;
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
