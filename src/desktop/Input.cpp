/*
 * Turns SDL events into touches in the game's coordinates and into text for the open field. Mouse
 * and fingers share one path through touch(), while the wheel is reported at the pointer.
 * followKeyboardFocus() stands outside handle() and has to be called regularly, because SDL sends
 * typed text only while its text input is started.
 */
#include "desktop/Input.h"

#include "desktop/Window.h"
#include "engine/Director.h"
#include "engine/TextField.h"

namespace desktop {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// Keeps the mouse's touch apart from those of real fingers.
constexpr std::int64_t mouseFinger = -1;

Vec2 pointOf(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, mouseFinger,
                  pointOf(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        touch(TouchPhase::Moved, mouseFinger, pointOf(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        handleWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
        handleFinger(TouchPhase::Began, event.tfinger);
        break;
    case SDL_FINGERMOTION:
        handleFinger(TouchPhase::Moved, event.tfinger);
        break;
    case SDL_FINGERUP:
        handleFinger(TouchPhase::Ended, event.tfinger);
        break;
    case SDL_TEXTINPUT:
        engine::keyboard::type(event.text.text);
        break;
    case SDL_KEYDOWN:
        handleKey(event.key.keysym);
        break;
    default:
        break;
    }
}

// Only the start of a touch has to lie in the visible area. Moves and ends always pass, so a drag
// that runs onto a black bar still gets its end.
void Input::touch(TouchPhase phase, std::int64_t finger, Vec2 windowPoint) {
    const Vec2 point = window.toDesign(windowPoint);
    // The black bars cover parts of the scene.
    if (phase != TouchPhase::Began || engine::director().getVisibleArea().contains(point))
        touchScreen.report(phase, {{finger, point}});
}

// SDL gives a finger's place as a share of the window: 0.5 in a window 960 wide becomes 480, the
// unit that mouse events use.
void Input::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        touch(phase, event.fingerId, {event.x * window.getSize().width, event.y * window.getSize().height});
}

void Input::handleWheel(float notches) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    touchScreen.turnWheel(window.toDesign(pointOf(x, y)), notches);
}

void Input::handleKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) {
        // Backspace, Enter and Ctrl+V do not arrive as SDL_TEXTINPUT, so they are picked out here;
        // ordinary characters must not be, or they would be typed twice.
        engine::keyboard::backspace();
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        engine::keyboard::type("\n");
    } else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // The caller owns SDL's copy of the clipboard, and the handle frees it after type() has
        // read it.
        const engine::Handle<char, SDL_free> clipboard(SDL_GetClipboardText());
        engine::keyboard::type(clipboard.get());
    }
}

void Input::followKeyboardFocus() {
    const bool active = SDL_IsTextInputActive();
    if (engine::keyboard::isOpen() && !active)
        SDL_StartTextInput();
    else if (!engine::keyboard::isOpen() && active)
        SDL_StopTextInput();
}

} // namespace desktop
