#pragma once

#include "kern/geo3d/Mat4.h"
#include "kern/geo3d/Vec2.h"
#include "kern/geo3d/Vec3.h"

#include <QList>
#include <QSizeF>

#include <optional>

namespace raster {

struct Strahl
{
    // on the near plane
    geo3d::Vec3 ursprung;
    // unit length, away from the camera
    geo3d::Vec3 richtung;
};

// The orbit camera of the 3D view: looks at `ziel` from `distanz` metres, azimuth from +x
// towards +y, elevation above the floor plane; z is up.
struct Kamera3D
{
    static constexpr double fovGrad = 50;
    static constexpr double nah = 0.05;
    static constexpr double fern = 500;

    geo3d::Vec3 ziel;
    double distanz = 12;
    double azimutGrad = 45;
    double elevationGrad = 30;

    bool operator==(const Kamera3D &) const = default;

    [[nodiscard]] geo3d::Vec3 kameraPosition() const;
    [[nodiscard]] geo3d::Mat4 viewMatrix() const;
    [[nodiscard]] static geo3d::Mat4 projektionsMatrix(double seitenverhaeltnis);
    [[nodiscard]] geo3d::Mat4 viewProjektion(double seitenverhaeltnis) const;
    // world point to viewport pixels (top-left origin, y down); none in or behind the eye plane
    [[nodiscard]] std::optional<geo3d::Vec2> projiziere(const geo3d::Vec3 &punkt,
                                                        const QSizeF &groesse) const;
    [[nodiscard]] std::optional<Strahl> strahl(const geo3d::Vec2 &pixel,
                                               const QSizeF &groesse) const;
    // positive in front of the camera
    [[nodiscard]] double kameraTiefe(const geo3d::Vec3 &punkt) const;

    void orbit(double dAzimutGrad, double dElevationGrad);
    // the scene follows the pointer
    void pan(const QSizeF &groesse, double dx, double dy);
    void dolly(double faktor);
    void autoFit(const QList<geo3d::Vec3> &punkte, const QSizeF &groesse);
    // metres forward along the full view direction and to the right
    void bewegeBlickrichtung3D(double vor, double seitlich);
};

} // namespace raster
