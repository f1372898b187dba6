/*
 * Turns an orbit camera's angles, distance and target point into matrices, pixels and picking
 * rays, and moves it on user input. The eye position is never stored but derived from the target
 * on each call, so shifting `ziel` carries the whole camera along. Projection and its inverse, the
 * ray, share one view-projection matrix and therefore agree on pixels for the same viewport size.
 */
#include "logik/raster/Kamera3D.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace raster {

using geo3d::Mat4;
using geo3d::Vec2;
using geo3d::Vec3;

namespace {
constexpr double gradZuRad = std::numbers::pi / 180;
// half the vertical field of view
const double tanHalbSicht = std::tan(Kamera3D::fovGrad / 2 * gradZuRad);
constexpr Vec3 weltOben {0, 0, 1};
constexpr double minDistanzM = 0.5;
constexpr double maxDistanzM = 200;
// Short of 90°, where the view direction would be parallel to `weltOben` and leave no sideways
// axis.
constexpr double maxElevationGrad = 89;
// so the fitted points do not touch the frame
constexpr double fitRand = 1.2;
} // namespace

Vec3 Kamera3D::kameraPosition() const
{
    const double a = azimutGrad * gradZuRad;
    const double e = elevationGrad * gradZuRad;
    // With the default 45°, 30° and 12 m the eye sits at about (7.35, 7.35, 6) from `ziel`.
    return ziel
        + Vec3 {std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e)} * distanz;
}

Mat4 Kamera3D::viewMatrix() const
{
    return Mat4::blickAuf(kameraPosition(), ziel, weltOben);
}

Mat4 Kamera3D::projektionsMatrix(double seitenverhaeltnis)
{
    return Mat4::perspektive(fovGrad * gradZuRad, seitenverhaeltnis, nah, fern);
}

Mat4 Kamera3D::viewProjektion(double seitenverhaeltnis) const
{
    return projektionsMatrix(seitenverhaeltnis) * viewMatrix();
}

std::optional<Vec2> Kamera3D::projiziere(const Vec3 &punkt, const QSizeF &groesse) const
{
    const double r = groesse.height() > 0 ? groesse.width() / groesse.height() : 1.0;
    const geo3d::Vec4 clip = viewProjektion(r) * geo3d::Vec4 {punkt.x, punkt.y, punkt.z, 1};
    // Negated so that a w that is no number is rejected too.
    if (!(clip.w > 0))
        return std::nullopt;
    return Vec2 {(clip.x / clip.w * 0.5 + 0.5) * groesse.width(),
                 (1 - (clip.y / clip.w * 0.5 + 0.5)) * groesse.height()};
}

std::optional<Strahl> Kamera3D::strahl(const Vec2 &pixel, const QSizeF &groesse) const
{
    if (!(groesse.width() > 0) || !(groesse.height() > 0))
        return std::nullopt;
    const std::optional<Mat4> invers =
        viewProjektion(groesse.width() / groesse.height()).invertiert();
    if (!invers)
        return std::nullopt;
    const double x = pixel.x / groesse.width() * 2 - 1;
    const double y = 1 - pixel.y / groesse.height() * 2;
    // The pixel's points on the near and far planes, at depths -1 and 1, span the ray.
    const geo3d::Vec4 n = *invers * geo3d::Vec4 {x, y, -1, 1};
    const geo3d::Vec4 f = *invers * geo3d::Vec4 {x, y, 1, 1};
    if (n.w == 0 || f.w == 0)
        return std::nullopt;
    const Vec3 nah3 = n.xyz() / n.w;
    const Vec3 d = f.xyz() / f.w - nah3;
    if (d.laengeQuadrat() < 1e-12)
        return std::nullopt;
    return Strahl {nah3, d / d.laenge()};
}

double Kamera3D::kameraTiefe(const Vec3 &punkt) const
{
    return -(viewMatrix() * geo3d::Vec4 {punkt.x, punkt.y, punkt.z, 1}).z;
}

void Kamera3D::orbit(double dAzimutGrad, double dElevationGrad)
{
    // Not wrapped: the angle is only used through sine and cosine.
    azimutGrad += dAzimutGrad;
    elevationGrad = std::clamp(elevationGrad + dElevationGrad, -maxElevationGrad, maxElevationGrad);
}

void Kamera3D::pan(const QSizeF &groesse, double dx, double dy)
{
    if (groesse.width() == 0 || groesse.height() == 0)
        return;
    // Metres per pixel at the target's depth: 12 m and 800 px rows give about 0.014, so 100 px
    // move 1.4 m.
    const double s = distanz * tanHalbSicht * 2 / groesse.height();
    const Mat4 v = viewMatrix();
    const Vec3 xc {v.at(0, 0), v.at(0, 1), v.at(0, 2)};
    const Vec3 yc {v.at(1, 0), v.at(1, 1), v.at(1, 2)};
    ziel += xc * (-dx * s) + yc * (dy * s);
}

void Kamera3D::dolly(double faktor)
{
    const double neu = distanz * faktor;
    // An infinite product is clamped, but one that is no number would pass through the clamp.
    distanz = std::isnan(neu) ? distanz : std::clamp(neu, minDistanzM, maxDistanzM);
}

void Kamera3D::autoFit(const QList<Vec3> &punkte, const QSizeF &groesse)
{
    if (punkte.isEmpty())
        return;
    Vec3 summe;
    for (const Vec3 &p : punkte)
        summe += p;
    ziel = summe / double(punkte.size());
    double radius = 0;
    for (const Vec3 &p : punkte)
        radius = std::max(radius, (p - ziel).laenge());
    // A single point or coinciding ones give no extent to fit.
    if (radius < 0.01) {
        distanz = 5;
        return;
    }
    const double r = groesse.height() > 0 ? groesse.width() / groesse.height() : 1.0;
    // The narrower half angle decides: at aspect 0.5 it is about 13° instead of 25°, so radius 3
    // needs about 15.4 m.
    const double h = std::min(std::atan(tanHalbSicht * r), fovGrad / 2 * gradZuRad);
    distanz = std::clamp(radius / std::tan(h) * fitRand, minDistanzM, maxDistanzM);
}

void Kamera3D::bewegeBlickrichtung3D(double vor, double seitlich)
{
    const Vec3 f = ziel - kameraPosition();
    if (f.laengeQuadrat() < 1e-12)
        return;
    const Vec3 vorn = f.normiert();
    const Vec3 rechts = vorn.kreuz(weltOben);
    ziel += vorn * vor;
    // Looking straight up or down there is no right-hand direction, and the sideways share is
    // dropped.
    if (rechts.laengeQuadrat() >= 1e-9)
        ziel += rechts.normiert() * seitlich;
}

} // namespace raster
