#include "kern/geo3d/Mat4.h"

#include <cmath>

namespace geo3d {
namespace {

// The 2×2 minors of the lower and upper half, shared by the determinant and the inverse
// (Laplace expansion along the first two rows).
struct Minoren
{
    double s0, s1, s2, s3, s4, s5;
    double c0, c1, c2, c3, c4, c5;
};

Minoren minoren(const Mat4 &a)
{
    auto e = [&a](int z, int s) { return a.at(z, s); };
    return {e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1),
            e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2),
            e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3),
            e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2),
            e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3),
            e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3),
            e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1),
            e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2),
            e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3),
            e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2),
            e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3),
            e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3)};
}

double determinanteAus(const Minoren &k)
{
    return k.s0 * k.c5 - k.s1 * k.c4 + k.s2 * k.c3 + k.s3 * k.c2 - k.s4 * k.c1 + k.s5 * k.c0;
}

} // namespace

Mat4 Mat4::rotationX(double winkelRad)
{
    const double c = std::cos(winkelRad);
    const double s = std::sin(winkelRad);
    Mat4 r;
    r.at(1, 1) = c;
    r.at(1, 2) = -s;
    r.at(2, 1) = s;
    r.at(2, 2) = c;
    return r;
}

Mat4 Mat4::rotationY(double winkelRad)
{
    const double c = std::cos(winkelRad);
    const double s = std::sin(winkelRad);
    Mat4 r;
    r.at(0, 0) = c;
    r.at(0, 2) = s;
    r.at(2, 0) = -s;
    r.at(2, 2) = c;
    return r;
}

Mat4 Mat4::rotationZ(double winkelRad)
{
    const double c = std::cos(winkelRad);
    const double s = std::sin(winkelRad);
    Mat4 r;
    r.at(0, 0) = c;
    r.at(0, 1) = -s;
    r.at(1, 0) = s;
    r.at(1, 1) = c;
    return r;
}

Mat4 Mat4::rotationQuaternion(double x, double y, double z, double w)
{
    const double n = std::sqrt(x * x + y * y + z * z + w * w);
    // a zero or non-finite quaternion would fill the matrix with NaN
    if (!(n > 0) || !std::isfinite(n))
        return {};
    x /= n;
    y /= n;
    z /= n;
    w /= n;
    Mat4 r;
    r.at(0, 0) = 1 - 2 * (y * y + z * z);
    r.at(0, 1) = 2 * (x * y - z * w);
    r.at(0, 2) = 2 * (x * z + y * w);
    r.at(1, 0) = 2 * (x * y + z * w);
    r.at(1, 1) = 1 - 2 * (x * x + z * z);
    r.at(1, 2) = 2 * (y * z - x * w);
    r.at(2, 0) = 2 * (x * z - y * w);
    r.at(2, 1) = 2 * (y * z + x * w);
    r.at(2, 2) = 1 - 2 * (x * x + y * y);
    return r;
}

Mat4 Mat4::blickAuf(const Vec3 &auge, const Vec3 &ziel, const Vec3 &oben)
{
    const Vec3 zc = (auge - ziel).normiert();
    const Vec3 xc = oben.kreuz(zc).normiert();
    const Vec3 yc = zc.kreuz(xc);
    Mat4 r;
    const Vec3 achsen[3] = {xc, yc, zc};
    for (int z = 0; z < 3; ++z) {
        r.at(z, 0) = achsen[z].x;
        r.at(z, 1) = achsen[z].y;
        r.at(z, 2) = achsen[z].z;
        r.at(z, 3) = -achsen[z].dot(auge);
    }
    return r;
}

Mat4 Mat4::perspektive(double sichtfeldYRad, double seitenverhaeltnis, double nah, double fern)
{
    const double t = std::tan(sichtfeldYRad / 2);
    Mat4 r;
    r.m.fill(0);
    r.at(0, 0) = 1 / (seitenverhaeltnis * t);
    r.at(1, 1) = 1 / t;
    r.at(2, 2) = -(fern + nah) / (fern - nah);
    r.at(2, 3) = -2 * fern * nah / (fern - nah);
    r.at(3, 2) = -1;
    return r;
}

double Mat4::determinante() const
{
    return determinanteAus(minoren(*this));
}

std::optional<Mat4> Mat4::invertiert() const
{
    const Minoren k = minoren(*this);
    const double det = determinanteAus(k);
    if (det == 0)
        return std::nullopt;
    const double f = 1 / det;
    auto e = [this](int z, int s) { return at(z, s); };
    Mat4 r;
    r.at(0, 0) = (e(1, 1) * k.c5 - e(1, 2) * k.c4 + e(1, 3) * k.c3) * f;
    r.at(0, 1) = (-e(0, 1) * k.c5 + e(0, 2) * k.c4 - e(0, 3) * k.c3) * f;
    r.at(0, 2) = (e(3, 1) * k.s5 - e(3, 2) * k.s4 + e(3, 3) * k.s3) * f;
    r.at(0, 3) = (-e(2, 1) * k.s5 + e(2, 2) * k.s4 - e(2, 3) * k.s3) * f;
    r.at(1, 0) = (-e(1, 0) * k.c5 + e(1, 2) * k.c2 - e(1, 3) * k.c1) * f;
    r.at(1, 1) = (e(0, 0) * k.c5 - e(0, 2) * k.c2 + e(0, 3) * k.c1) * f;
    r.at(1, 2) = (-e(3, 0) * k.s5 + e(3, 2) * k.s2 - e(3, 3) * k.s1) * f;
    r.at(1, 3) = (e(2, 0) * k.s5 - e(2, 2) * k.s2 + e(2, 3) * k.s1) * f;
    r.at(2, 0) = (e(1, 0) * k.c4 - e(1, 1) * k.c2 + e(1, 3) * k.c0) * f;
    r.at(2, 1) = (-e(0, 0) * k.c4 + e(0, 1) * k.c2 - e(0, 3) * k.c0) * f;
    r.at(2, 2) = (e(3, 0) * k.s4 - e(3, 1) * k.s2 + e(3, 3) * k.s0) * f;
    r.at(2, 3) = (-e(2, 0) * k.s4 + e(2, 1) * k.s2 - e(2, 3) * k.s0) * f;
    r.at(3, 0) = (-e(1, 0) * k.c3 + e(1, 1) * k.c1 - e(1, 2) * k.c0) * f;
    r.at(3, 1) = (e(0, 0) * k.c3 - e(0, 1) * k.c1 + e(0, 2) * k.c0) * f;
    r.at(3, 2) = (-e(3, 0) * k.s3 + e(3, 1) * k.s1 - e(3, 2) * k.s0) * f;
    r.at(3, 3) = (e(2, 0) * k.s3 - e(2, 1) * k.s1 + e(2, 2) * k.s0) * f;
    return r;
}

} // namespace geo3d
