#pragma once

namespace engine {

/// The game as its host sees it.
class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() = default;

    /// Called once before the host starts its graphics driver, which takes a while: the time to read files and to
    /// name the pictures of the first frames. platform() is filled in; the frame size is not known yet.
    virtual void prepare() {}
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

} // namespace engine
