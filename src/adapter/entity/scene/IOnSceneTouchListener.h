#pragma once

#include "adapter/entity/scene/TouchEvent.h"
#include "engine/Touch.h"
#include "util/Shared.h"

class Scene;

/// Turns the engine's touches of the first two fingers into TouchEvents.
class IOnSceneTouchListener : public engine::TouchReceiver, public CRefCounted {
public:
    IOnSceneTouchListener() = default;
    explicit IOnSceneTouchListener(const Shared<Scene>& scene) : listenedScene(scene) {}

    /// The scene is the one given to the constructor, or empty.
    virtual bool onSceneTouchEvent(const Shared<Scene>& /*scene*/, const TouchEvent& /*event*/) { return false; }

    void startReceivingTouches() { engine::touchDispatcher().add(*this); }
    void stopReceivingTouches() { engine::touchDispatcher().remove(*this); }

    void onTouches(engine::TouchPhase phase, std::span<const engine::Touch> touches) override;
    void onUnregistered() override { slots = {}; }

private:
    Weak<Scene> listenedScene;
    TouchEvent::Slots slots;
    double downSeconds = 0;
};
