#pragma once

#include "adapter/entity/Sprite.h"

/// Press-and-release for a plain sprite in a window that is no UIWindow: grey while it is held, and fading back to
/// white once it is let go.
class PressedButton {
public:
    explicit PressedButton(float fadeSeconds = 1) : fadeSeconds(fadeSeconds) {}

    /// True when a touch that went down on the sprite, and has stayed on it, is lifted.
    bool isActivatedBy(const TouchEvent& event, Sprite& sprite);

private:
    float fadeSeconds = 1;
    bool pressed = false;
};
