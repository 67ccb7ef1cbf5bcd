/*
 * Maps boxes through a transform and chains two transforms into one.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = apply({rect.x, rect.y});
    const Vec2 across = xAxis * rect.width;
    const Vec2 down = yAxis * rect.height;
    // A side that points left or up pulls the corner with it: under a quarter turn, a 10 by 4 box
    // at 0, 0 gets x = -4, width 4 and height 10.
    return {corner.x + std::min(across.x, 0.f) + std::min(down.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(down.y, 0.f), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Transform operator*(const Transform& outer, const Transform& inner) {
    const auto turn = [&outer](Vec2 axis) { return outer.xAxis * axis.x + outer.yAxis * axis.y; };
    return {turn(inner.xAxis), turn(inner.yAxis), outer.apply(inner.origin)};
}

} // namespace engine
