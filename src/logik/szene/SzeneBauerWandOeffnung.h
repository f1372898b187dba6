#pragma once

#include "kern/geo3d/Vec2.h"
#include "kern/geo3d/Vec3.h"
#include "logik/szene/Flaeche3D.h"
#include "models/projekt/WandOeffnung.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

struct WandRahmen;

// The two rectangles an opening cuts into its wall: one in the −n face, one in the +n face.
struct OeffnungsLoecher
{
    QList<geo3d::Vec3> minus;
    QList<geo3d::Vec3> plus;
};

// Sill and top of an opening above the floor level, before the wall cuts them. Doors and
// windows with unset (not positive) sizes take the usual ones, so the wall's hole and the room's
// inner shell always agree.
struct OeffnungsHoehen
{
    double bruestung = 0;
    double oben = 0;
};

// Doors, windows and breakthroughs standing in a wall: reveals, frames, threshold, leaf or
// glass, and the holes they cut.
class SzeneBauerWandOeffnung
{
public:
    // brightness factor of a reveal at a position along the wall and a height above its bottom;
    // none: unlit
    using Modulator = std::function<std::optional<double>(double entlangM, double hoeheM)>;

    [[nodiscard]] static OeffnungsHoehen hoehen(const WandOeffnung &oe, double standardHoeheM);

    // the centre of the opening along the wall (metres from its start), or none
    [[nodiscard]] static std::optional<double>
    oeffnungsProjektion(const std::optional<geo3d::Vec2> &mittelpunkt,
                        const WandOeffnung &oe,
                        double wandLaengeM,
                        const WandRahmen &rahmen);

    // Appends the opening's faces; none when it builds nothing (and cuts no hole).
    static std::optional<OeffnungsLoecher>
    baueWandOeffnung(QList<Flaeche3D> &flaechen,
                     const std::optional<geo3d::Vec2> &mittelpunkt,
                     const WandOeffnung &oe,
                     const QHash<QString, quint32> &farben,
                     double wandLaengeM,
                     double standardHoeheM,
                     double halbeDicke,
                     const WandRahmen &rahmen,
                     double zW0,
                     double zW1,
                     double zOffsetM,
                     const Modulator &modulator = {});
};
