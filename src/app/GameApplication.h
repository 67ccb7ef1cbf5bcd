#pragma once

#include "engine/Application.h"

/// What the command line can change about the game itself.
struct LaunchOptions {
    /// Whether the HUD's top icon opens the developer console.
    bool console = false;
};

/// The application object: it owns the services from launch to exit, and reacts to background and foreground.
/// A host fills in engine::platform(), sets the frame size, makes one of these and calls onLaunch().
class GameApplication : public engine::Application {
public:
    explicit GameApplication(LaunchOptions options = {});
    /// Frees the whole game and resets the director, so another application may follow in the same process.
    ~GameApplication() override;

    /// Null when there is none.
    static GameApplication* running();

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    const LaunchOptions& getOptions() const { return options; }

    void initializeSingletons();
    void uninitializeSingletons();

private:
    LaunchOptions options;
};
