#pragma once

#include "engine/Geometry.h"
#include "engine/Image.h"

#include <array>
#include <memory>
#include <span>

struct SDL_Window;

namespace engine {

class Texture;

/// What nodes draw on. Coordinates are design points. There is one canvas at a time.
class Canvas {
public:
    /// A parallelogram: where a picture's first row starts and ends, then where its last row ends and starts.
    using Quad = std::array<Vec2, 4>;

    /// The corners of an area of a node, which has a picture's first row at its largest y.
    static Quad quadOf(const Rect& area, const Transform& toScene);

    /// Draws into a host's window, which must outlive it. Both throw std::runtime_error when there is no way to draw.
    static std::unique_ptr<Canvas> forWindow(SDL_Window* window);
    /// Needs no display. The last frame stays, for readPixels().
    static std::unique_ptr<Canvas> offscreen(int width, int height);
    ~Canvas();

    /// Clears the frame and maps the visible part of the design area onto it.
    void beginFrame(const Rect& visibleArea);
    /// Shows the frame.
    void endFrame();

    void pushClip(const Rect& area);
    void popClip();

    /// The polygon is convex.
    void fillPolygon(std::span<const Vec2> corners, Rgb color, std::uint8_t opacity);
    /// Draws the `source` pixels of the texture, and none of their neighbours, filtered linearly when `smooth`, else
    /// by the nearest pixel. The corners of an upright quad are moved to the nearest corner of a pixel.
    void drawTexture(Texture& texture, const Rect& source, const Quad& quad, Rgb tint, std::uint8_t opacity,
                     bool smooth = false);

    /// What can be seen of the scene under the current clip.
    Rect getClipArea() const;
    /// Pixels. Where its proportions differ from the visible area's, the frame lies between black bars.
    Size getOutputSize() const;
    /// What the last frame showed at a pixel of the output.
    Vec2 outputToDesign(Vec2 pixel) const;

    /// The last frame of an offscreen canvas.
    Image readPixels();
    /// Every texture is loaded again when it is next drawn, as it must be after a lost graphics context.
    void reloadTextures();

private:
    struct State;

    explicit Canvas(std::unique_ptr<State> state);
    bool upload(Texture& texture, bool smooth);

    std::unique_ptr<State> state;
};

} // namespace engine
