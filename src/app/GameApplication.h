#pragma once

#include "engine/Application.h"
#include "util/Shared.h"

#include <memory>

class BosunvaleActivity;
class MainMenuScene;

/// What the command line can change about the game itself.
struct LaunchOptions {
    /// Whether the HUD's top icon opens the developer console.
    bool console = false;
};

/// The application object: it owns the services from launch to exit and the hub from the first main menu, and reacts
/// to background and foreground. A host fills in engine::platform(), makes one of these, may call prepare(), sets the
/// frame size and calls onLaunch().
class GameApplication : public engine::Application {
public:
    explicit GameApplication(LaunchOptions options = {});
    /// Frees the whole game and resets the director, so another application may follow in the same process.
    ~GameApplication() override;

    /// Null when there is none.
    static GameApplication* running();

    void prepare() override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    const LaunchOptions& getOptions() const { return options; }

    /// Makes each service that does not exist yet.
    void initializeSingletons();
    /// Frees the services in the order of their making, and then the hub. Again, it finds nothing to free.
    void uninitializeSingletons();
    /// The first main menu makes the hub through this; the application holds it until uninitializeSingletons().
    BosunvaleActivity& openHub(Shared<MainMenuScene> menu);

private:
    struct Services;

    LaunchOptions options;
    std::unique_ptr<Services> services;
    std::unique_ptr<BosunvaleActivity> activity;
};
