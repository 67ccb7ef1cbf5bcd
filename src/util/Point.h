#pragma once

#include "engine/Geometry.h"
#include "util/CRefCounted.h"

namespace util {

/// A position on the screen or the map. Converts freely to and from the engine's.
class Point : public CRefCounted {
public:
    Point() = default;
    Point(float x, float y) : x(x), y(y) {}
    Point(engine::Vec2 position) : x(position.x), y(position.y) {}
    operator engine::Vec2() const { return {x, y}; }

    float getX() const { return x; }
    void setX(float value) { x = value; }
    float getY() const { return y; }
    void setY(float value) { y = value; }

    bool Equals(const Point& other) const { return this == &other || (x == other.x && y == other.y); }
    /// The distance.
    float destinationTo(const Point& other) const { return destinationTo(other.x, other.y); }
    float destinationTo(float otherX, float otherY) const {
        return static_cast<float>(std::hypot(double(x) - otherX, double(y) - otherY));
    }

private:
    float x = 0;
    float y = 0;
};

} // namespace util
