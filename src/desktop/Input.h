#pragma once

#include "engine/TouchScreen.h"

#include <SDL.h>

namespace desktop {

class Window;

/// Makes touches of the mouse, the wheel and the touch screen, and feeds the keyboard to the open text field.
class Input {
public:
    explicit Input(const Window& window) : window(window) {}

    void handle(const SDL_Event& event);
    void cancelTouches() { touchScreen.cancelAll(); }
    /// Input methods and on-screen keyboards are active only while a field is open.
    static void followKeyboardFocus();

private:
    void touch(engine::TouchPhase phase, std::int64_t finger, engine::Vec2 windowPoint);
    void handleFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& event);
    void handleWheel(float notches);
    static void handleKey(const SDL_Keysym& key);

    const Window& window;
    engine::TouchScreen touchScreen;
};

} // namespace desktop
