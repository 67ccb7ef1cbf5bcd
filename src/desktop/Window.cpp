/*
 * Opens the window and its canvas, and converts between window units, output pixels and the game's
 * coordinates. Video is the first member, so SDL is running before the constructor's body calls
 * beforeDriver, opens the window and makes the canvas. Members are destroyed in reverse, so
 * SDL_Quit() comes after the canvas and the window are gone.
 */
#include "desktop/Window.h"

#include "adapter/DesignArea.h"
#include "desktop/Options.h"
#include "engine/Files.h"
#include "engine/Platform.h"

#include <algorithm>
#include <stdexcept>

namespace desktop {
namespace {

constexpr int designWidth = static_cast<int>(designSize.width);
constexpr int designHeight = static_cast<int>(designSize.height);
/// A little over 16:9, for displays such as 1366 x 768.
constexpr float widestShape = 1.78f;
constexpr float narrowestShape = 4.f / 3;

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

engine::Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Size initialSize(const Options& options) {
    SDL_Rect display{};
    // Fullscreen overrides a chosen size. If the display's bounds cannot be read, the size is
    // found as for a window.
    if (options.fullscreen && SDL_GetDisplayBounds(0, &display) == 0)
        return sizeOf(display.w, display.h);
    SDL_GetDisplayUsableBounds(0, &display);
    // A usable area of 1920 x 1040 holds the 480 x 320 design 4 times across but 3 times down,
    // which gives 1440 x 960. The lower limit of 1 also covers bounds that were left at 0.
    const int multiple = std::max(1, std::min(display.w / designWidth, display.h / designHeight));
    return options.size.value_or(sizeOf(multiple * designWidth, multiple * designHeight));
}

} // namespace

Window::Video::Video() {
    // Left to itself, SDL would settle for a driver that shows nothing.
    const bool driverChosen = isSet("SDL_VIDEODRIVER");
    if (!driverChosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (!driverChosen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Input handles fingers itself, so mouse events made from touches would report each tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // It has a name so that it lives to the end of the block; an unnamed temporary would be gone
    // before SDL_Init().
    [[maybe_unused]] const engine::DriverStartup startup{};
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const Options& options, const std::function<void()>& beforeDriver) {
    if (beforeDriver)
        beforeDriver();
    const engine::Size size = initialSize(options);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    [[maybe_unused]] const engine::DriverStartup startup{};
    // Asking for OpenGL at once spares the renderer from making the window a second time.
    for (const Uint32 openGl : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}})
        if (!window)
            window.reset(SDL_CreateWindow("Bosunvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), flags | openGl));
    if (!window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    setIcon();
    canvas = engine::Canvas::forWindow(window.get());
}

void Window::setIcon() {
    std::optional<engine::Image> icon = engine::Image::load(engine::files::assetPath("bosunvale.png"));
    if (!icon)
        return;
    // The surface borrows the pixels of the icon, which must outlive it.
    const engine::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon->pixels.data(), icon->width, icon->height, 32, icon->bytesPerRow(), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window.get(), surface.get());
}

engine::Size Window::getFrameSize() const {
    const auto [width, height] = canvas->getOutputSize();
    // An output of 1920 x 800 is cut to 1424 x 800, and one of 1000 x 1000 to 1000 x 750.
    return {std::min(width, std::round(height * widestShape)), std::min(height, std::round(width / narrowestShape))};
}

engine::Size Window::getSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return sizeOf(width, height);
}

engine::Vec2 Window::toDesign(engine::Vec2 windowPoint) const {
    // On a high-density display the output has more pixels than the window has units: 2880 over
    // 1440 doubles the point. The width's ratio serves for both axes.
    return canvas->outputToDesign(windowPoint * (canvas->getOutputSize().width / getSize().width));
}

void Window::showMessageBox(const std::string& title, const std::string& text) const {
    // Logged first, because the box blocks until it is dismissed.
    engine::logError("%s: %s", title.c_str(), text.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window.get());
}

} // namespace desktop
