#pragma once

#include "kern/geo3d/Vec3.h"
#include "kern/geo3d/Vec4.h"

#include <array>
#include <optional>

namespace geo3d {

// A 4×4 transform in double precision, stored column by column as glTF and OpenGL store it:
// m[spalte * 4 + zeile]; m[12], m[13], m[14] hold the translation. Points are column vectors,
// so in a * b the transform b applies first.
struct Mat4
{
    std::array<double, 16> m {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    bool operator==(const Mat4 &) const = default;

    [[nodiscard]] constexpr double at(int zeile, int spalte) const { return m[spalte * 4 + zeile]; }
    constexpr double &at(int zeile, int spalte) { return m[spalte * 4 + zeile]; }

    [[nodiscard]] static constexpr Mat4 identitaet() { return {}; }
    // from 16 values in storage order (column by column), as a glTF node's "matrix"
    [[nodiscard]] static constexpr Mat4 ausSpalten(const std::array<double, 16> &werte)
    {
        return Mat4 {werte};
    }
    [[nodiscard]] static constexpr Mat4 verschiebung(const Vec3 &v)
    {
        Mat4 r;
        r.m[12] = v.x;
        r.m[13] = v.y;
        r.m[14] = v.z;
        return r;
    }
    [[nodiscard]] static constexpr Mat4 skalierung(const Vec3 &s)
    {
        Mat4 r;
        r.m[0] = s.x;
        r.m[5] = s.y;
        r.m[10] = s.z;
        return r;
    }
    // rotations by an angle in radians, counter-clockwise when looking down the axis
    [[nodiscard]] static Mat4 rotationX(double winkelRad);
    [[nodiscard]] static Mat4 rotationY(double winkelRad);
    [[nodiscard]] static Mat4 rotationZ(double winkelRad);
    // unit quaternion (x, y, z, w) as glTF's "rotation"; a zero quaternion gives the identity
    [[nodiscard]] static Mat4 rotationQuaternion(double x, double y, double z, double w);

    // right-handed look-at: the eye looks along its own -z axis, `oben` gives its +y
    [[nodiscard]] static Mat4 blickAuf(const Vec3 &auge, const Vec3 &ziel, const Vec3 &oben);
    // perspective projection onto normalised device coordinates -1..1 in x, y and z (z -1 on the
    // near plane), for a vertical field of view in radians and an aspect ratio width / height
    [[nodiscard]] static Mat4
    perspektive(double sichtfeldYRad, double seitenverhaeltnis, double nah, double fern);

    [[nodiscard]] constexpr Mat4 operator*(const Mat4 &b) const
    {
        Mat4 r;
        for (int s = 0; s < 4; ++s)
            for (int z = 0; z < 4; ++z) {
                double summe = 0;
                for (int k = 0; k < 4; ++k)
                    summe += at(z, k) * b.at(k, s);
                r.at(z, s) = summe;
            }
        return r;
    }
    [[nodiscard]] constexpr Vec4 operator*(const Vec4 &v) const
    {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
                m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
                m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
                m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
    }
    // a point (w = 1) through an affine transform; the bottom row is not applied
    [[nodiscard]] constexpr Vec3 punkt(const Vec3 &p) const
    {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // a direction (w = 0): the translation does not apply
    [[nodiscard]] constexpr Vec3 richtung(const Vec3 &d) const
    {
        return {m[0] * d.x + m[4] * d.y + m[8] * d.z,
                m[1] * d.x + m[5] * d.y + m[9] * d.z,
                m[2] * d.x + m[6] * d.y + m[10] * d.z};
    }

    [[nodiscard]] constexpr Mat4 transponiert() const
    {
        Mat4 r;
        for (int s = 0; s < 4; ++s)
            for (int z = 0; z < 4; ++z)
                r.at(z, s) = at(s, z);
        return r;
    }
    [[nodiscard]] double determinante() const;
    // none when the determinant is exactly 0
    [[nodiscard]] std::optional<Mat4> invertiert() const;
};

} // namespace geo3d
