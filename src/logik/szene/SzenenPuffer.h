#pragma once

#include "kern/geo3d/Mat4.h"
#include "kern/geo3d/Vec2.h"
#include "kern/geo3d/Vec3.h"
#include "logik/szene/Flaeche3D.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <optional>

// Units and colours every scene builder shares.
namespace szene {

// the drawing's units per metre; plan points of rooms, outlines, lifts and shafts use them
inline constexpr double einheitenProMeter = 50;
// colour of walls and room surfaces without a material
inline constexpr quint32 standardGrau = 0xFFC4C4C4;

[[nodiscard]] inline geo3d::Vec2 planMeter(const QPointF &einheiten)
{
    return {einheiten.x() / einheitenProMeter, einheiten.y() / einheitenProMeter};
}
[[nodiscard]] QList<geo3d::Vec2> planMeter(const QList<QPointF> &einheiten);
[[nodiscard]] inline geo3d::Vec3 aufHoehe(const geo3d::Vec2 &p, double z)
{
    return {p.x, p.y, z};
}
[[nodiscard]] QList<geo3d::Vec3> aufHoehe(const QList<geo3d::Vec2> &punkte, double z);
// red, green and blue scaled by `faktor` (clamped to 0..255), alpha kept
[[nodiscard]] quint32 farbeSkaliert(quint32 argb, double faktor);

} // namespace szene

// A wall's own frame: Q(s, a, z) is the point s along the wall from its start, a across it
// (towards the left normal n) at height z.
struct WandRahmen
{
    geo3d::Vec2 start;
    geo3d::Vec2 u {1, 0};
    geo3d::Vec2 n {0, 1};

    [[nodiscard]] geo3d::Vec3 q(double s, double a, double z) const
    {
        const geo3d::Vec2 p = start + u * s + n * a;
        return {p.x, p.y, z};
    }
};

// The scene kit: appends faces to one face list with the primitives the builders share, so
// corner order, normals and back faces are decided in one place.
class SzenenPuffer
{
public:
    explicit SzenenPuffer(QList<Flaeche3D> &flaechen)
        : m_flaechen(flaechen)
    {}

    [[nodiscard]] QList<Flaeche3D> &flaechen() { return m_flaechen; }

    // one planar face; the reference stays valid until the next face is appended
    Flaeche3D &flaeche(QList<geo3d::Vec3> punkte,
                       quint32 farbe,
                       Flaechentyp typ,
                       std::optional<QString> id = std::nullopt,
                       std::optional<geo3d::Vec3> normale = std::nullopt);
    Flaeche3D &quad(const geo3d::Vec3 &a,
                    const geo3d::Vec3 &b,
                    const geo3d::Vec3 &c,
                    const geo3d::Vec3 &d,
                    quint32 farbe,
                    Flaechentyp typ,
                    std::optional<QString> id = std::nullopt,
                    std::optional<geo3d::Vec3> normale = std::nullopt);
    // the face and right behind it its back: corners and holes reversed, normal negated, in
    // `rueckFarbe` (the front's colour when none) and without id when `rueckOhneId`
    void zweiseitig(const Flaeche3D &vorn,
                    std::optional<quint32> rueckFarbe = std::nullopt,
                    bool rueckOhneId = false);
    // Six faces of a box of size `groesse` (x: width, y: depth, z: height) centred at `mitte`,
    // turned about its centre by Rz·Ry·Rx (radians; tilted about x first). Normals point
    // outwards; a box without volume is left out.
    void quader(const geo3d::Vec3 &mitte,
                const geo3d::Vec3 &groesse,
                double rzRad,
                double ryRad,
                double rxRad,
                quint32 farbe,
                Flaechentyp typ,
                const std::optional<QString> &id);
    // An upright prism over a plan polygon (metres) from z0 to z1: top, bottom and one side face
    // per edge, normals outwards for either corner order.
    void prisma(const QList<geo3d::Vec2> &grundriss,
                double z0,
                double z1,
                quint32 farbe,
                Flaechentyp typ,
                const std::optional<QString> &id);

private:
    QList<Flaeche3D> &m_flaechen;
};
