#pragma once

#include "engine/Geometry.h"

#include <span>

namespace engine {

/// What nodes draw on. Coordinates are design points.
class Canvas {
public:
    /// Clears the frame and maps the visible part of the design area onto it.
    void beginFrame(const Rect& visibleArea);
    /// Shows the frame.
    void endFrame();

    void pushClip(const Rect& area);
    void popClip();

    /// The polygon is convex.
    void fillPolygon(std::span<const Vec2> corners, Rgb color, std::uint8_t opacity);
};

} // namespace engine
