#pragma once

#include "app/GameApplication.h"
#include "desktop/Input.h"
#include "desktop/Window.h"

#include <optional>

namespace desktop {

/// Building a scene and decoding its pictures leave megabytes free in the heap, which the C library would keep. This
/// returns them, and from then on every large block as it is freed.
void giveBackFreeMemory();

/// Runs the game in a window, where a phone's Java layer would: events in, sixty frames a second out.
class Host {
public:
    /// engine::platform() has been filled in.
    explicit Host(const Options& options);
    ~Host();

    /// Returns when the player leaves; throws std::runtime_error when the game cannot go on.
    void run();

private:
    bool isOver() const;
    void handle(const SDL_Event& event);
    void setInBackground(bool value);

    // The game prepares its first frames while the window starts its driver.
    std::optional<GameApplication> application;
    Window window;
    Input input{window};
    bool inBackground = false;
    bool closed = false;
    bool resized = false;
};

} // namespace desktop
