#pragma once

#include <cmath>
#include <cstdint>

/// Points, rectangles, transforms and colours. Y points down everywhere.
namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }
    float lengthSquared() const { return x * x + y * y; }
    friend bool operator==(Vec2, Vec2) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend bool operator==(Size, Size) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    /// The edges count as inside.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: a point p goes to origin + xAxis * p.x + yAxis * p.y.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    Vec2 apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// First `inner`, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner);
};

struct Rgb {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend bool operator==(Rgb, Rgb) = default;
};

} // namespace engine
