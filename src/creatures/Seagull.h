#pragma once

#include "adapter/entity/AnimatedSprite.h"

/// A bird that crosses the island once, and falls when it is tapped.
class Seagull : public AnimatedSprite {
public:
    Seagull();

    void startPath();
    bool onAreaTouched(const TouchEvent& event) override;

private:
    void animateFlyingSequence(int firstFrame);
};
