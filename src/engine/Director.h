#pragma once

#include "engine/Node.h"

#include <functional>
#include <string>

namespace engine {

/// Keeps the stack of scenes, the screen's geometry and the beat of frames.
/// A host calls update() and then draw() for every frame while isAnimating(), until hasEnded().
class Director {
public:
    /// Pixels. The frame's shape from now on, which fitFrame() keeps.
    void setFrameSize(Size pixels) { frameSize = shape = pixels; }
    Size getFrameSize() const { return frameSize; }
    /// The host's window has taken a new size, in pixels. The frame keeps its shape, and so the visible area and all
    /// that is laid out in it, and grows or shrinks until it just fits. When the screen scale changes with it, every
    /// label follows.
    void fitFrame(Size pixels);
    /// The design area is scaled uniformly until it covers the frame; what overflows is cropped.
    void setDesignSize(Size points) { designSize = points; }
    Size getDesignSize() const { return designSize; }
    /// Pixels to a design point.
    float getScreenScale() const;
    /// The part of the design area that is on the screen.
    Rect getVisibleArea() const;
    Vec2 frameToDesign(Vec2 pixel) const;

    void setFrameSeconds(float seconds) { frameSeconds = seconds; }
    float getFrameSeconds() const { return frameSeconds; }
    void setAnimating(bool value) { animating = value; }
    bool isAnimating() const { return animating; }

    /// The three take effect at the end of the next or current update.
    void replaceScene(NodePtr scene);
    void pushScene(NodePtr scene);
    void popScene();
    const NodePtr& getRunningScene() const { return runningScene; }

    /// Runs actions and timers, switches scenes, then does what was put off. A long stall counts as a short one.
    void update(float seconds);
    /// Draws the running scene on the host's canvas and shows it; nothing without a canvas.
    void draw();
    void setCanvas(Canvas* value) { canvas = value; }
    /// Frees the canvas's copy of every picture, and the pictures prepared and not drawn; each is loaded again when it
    /// is next drawn.
    void unloadTextures();

    /// Puts work off until no callback is running: to the end of the next or current update.
    void afterFrame(std::function<void()> work) { putOff.push_back(std::move(work)); }

    void end() { ended = true; }
    /// Ends the program because it cannot go on; the host reports the reason and exits with a failure status.
    void fail(std::string reason);
    bool hasEnded() const { return ended; }
    /// Empty unless fail() was called.
    const std::string& getFailure() const { return failure; }

    /// Lets go of every scene and touch receiver and of the work put off, ready for another launch.
    void reset();

private:
    void switchScene();

    Size frameSize;
    /// As set, before any fitting rounded it to whole pixels.
    Size shape;
    Size designSize{1, 1};
    float frameSeconds = 1.f / 60;
    bool animating = true;
    bool ended = false;
    std::string failure;
    Canvas* canvas = nullptr;
    std::vector<NodePtr> scenes;
    NodePtr runningScene;
    std::vector<std::function<void()>> putOff;
};

Director& director();

} // namespace engine
