#pragma once

#include "engine/Canvas.h"
#include "engine/Sdl.h"

#include <functional>

namespace desktop {

struct Options;

/// The game's window and its canvas. Throws std::runtime_error when there is no display.
class Window {
public:
    /// `beforeDriver` runs once the display is found, before the graphics driver starts, which takes a while.
    explicit Window(const Options& options, const std::function<void()>& beforeDriver = {});

    engine::Canvas& getCanvas() const { return *canvas; }
    /// The pixels that the game should lay itself out for: the window's, less what is wider than 16:9 or narrower
    /// than 4:3, where the game's own windows would be cropped.
    engine::Size getFrameSize() const;
    /// In the units of mouse events.
    engine::Size getSize() const;
    engine::Vec2 toDesign(engine::Vec2 windowPoint) const;
    void showMessageBox(const std::string& title, const std::string& text) const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void setIcon();

    Video video;
    engine::Handle<SDL_Window, SDL_DestroyWindow> window;
    std::unique_ptr<engine::Canvas> canvas;
};

} // namespace desktop
