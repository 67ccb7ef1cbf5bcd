/*
 * Clips one rectangle by another: rectangles that lie apart give a zero side instead of a negative
 * one, which isEmpty() then recognises, as it does NaN.
 */
#pragma once

#include "engine/Geometry.h"

#include <algorithm>

/// What two rectangles have in common.
namespace engine {

inline bool isEmpty(const Rect& rect) {
    return !(rect.width > 0 && rect.height > 0);
}

inline Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::max(0.f, std::min(a.right(), b.right()) - x),
            std::max(0.f, std::min(a.bottom(), b.bottom()) - y)};
}

} // namespace engine
