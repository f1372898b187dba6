#pragma once

#include <cmath>

namespace geo3d {

// A point or direction in a plane, in double precision (plan metres, texture or screen units).
struct Vec2
{
    double x = 0;
    double y = 0;

    bool operator==(const Vec2 &) const = default;

    [[nodiscard]] constexpr Vec2 operator+(const Vec2 &b) const { return {x + b.x, y + b.y}; }
    [[nodiscard]] constexpr Vec2 operator-(const Vec2 &b) const { return {x - b.x, y - b.y}; }
    [[nodiscard]] constexpr Vec2 operator-() const { return {-x, -y}; }
    [[nodiscard]] constexpr Vec2 operator*(double f) const { return {x * f, y * f}; }
    [[nodiscard]] constexpr Vec2 operator/(double f) const { return {x / f, y / f}; }
    constexpr Vec2 &operator+=(const Vec2 &b)
    {
        x += b.x;
        y += b.y;
        return *this;
    }
    constexpr Vec2 &operator-=(const Vec2 &b)
    {
        x -= b.x;
        y -= b.y;
        return *this;
    }

    [[nodiscard]] constexpr double dot(const Vec2 &b) const { return x * b.x + y * b.y; }
    // z of the 3D cross product: > 0 when b lies counter-clockwise of this vector
    [[nodiscard]] constexpr double kreuz(const Vec2 &b) const { return x * b.y - y * b.x; }
    [[nodiscard]] double laenge() const { return std::hypot(x, y); }
    [[nodiscard]] constexpr double laengeQuadrat() const { return x * x + y * y; }
    // the vector turned by +90° (counter-clockwise with y up)
    [[nodiscard]] constexpr Vec2 senkrecht() const { return {-y, x}; }
    // unit vector, or the zero vector when the length is 0
    [[nodiscard]] Vec2 normiert() const
    {
        const double l = laenge();
        return l > 0 ? Vec2 {x / l, y / l} : Vec2 {};
    }
};

[[nodiscard]] constexpr Vec2 operator*(double f, const Vec2 &v)
{
    return v * f;
}

} // namespace geo3d
