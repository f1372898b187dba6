#pragma once

#include <cmath>

namespace geo3d {

// A point or direction in space, in double precision: world metres, x and y as in the plan,
// z up.
struct Vec3
{
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vec3 &) const = default;

    [[nodiscard]] constexpr Vec3 operator+(const Vec3 &b) const
    {
        return {x + b.x, y + b.y, z + b.z};
    }
    [[nodiscard]] constexpr Vec3 operator-(const Vec3 &b) const
    {
        return {x - b.x, y - b.y, z - b.z};
    }
    [[nodiscard]] constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    [[nodiscard]] constexpr Vec3 operator*(double f) const { return {x * f, y * f, z * f}; }
    [[nodiscard]] constexpr Vec3 operator/(double f) const { return {x / f, y / f, z / f}; }
    constexpr Vec3 &operator+=(const Vec3 &b)
    {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }
    constexpr Vec3 &operator-=(const Vec3 &b)
    {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        return *this;
    }
    constexpr Vec3 &operator*=(double f)
    {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }

    [[nodiscard]] constexpr double dot(const Vec3 &b) const { return x * b.x + y * b.y + z * b.z; }
    [[nodiscard]] constexpr Vec3 kreuz(const Vec3 &b) const
    {
        return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x};
    }
    [[nodiscard]] double laenge() const { return std::sqrt(dot(*this)); }
    [[nodiscard]] constexpr double laengeQuadrat() const { return dot(*this); }
    // unit vector, or the zero vector when the length is 0
    [[nodiscard]] Vec3 normiert() const
    {
        const double l = laenge();
        return l > 0 ? Vec3 {x / l, y / l, z / l} : Vec3 {};
    }
};

[[nodiscard]] constexpr Vec3 operator*(double f, const Vec3 &v)
{
    return v * f;
}

} // namespace geo3d
