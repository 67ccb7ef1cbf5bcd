#pragma once

#include "adapter/entity/AnimatedSprite.h"

class Scene;

/// The menu's toy: pirates stroll across the beach, and a flying saucer carries off any that is tapped.
class SpaceInvaders : public Sprite {
public:
    /// The scene owns the toy.
    explicit SpaceInvaders(Scene& scene);

    void reset() { loadWalkyPirates(); }
    /// Walkers behind a window leave its taps alone.
    void setTouchable(bool value) { touchable = value; }

private:
    void loadWalkyPirates();
    void resetWalkyPirate(AnimatedSprite& walker);
    bool pirateTouched(const Shared<Sprite>& walker, const TouchEvent& event);

    static Shared<AnimatedSprite> newSaucer(const Sprite& walker);
    static Shared<Sprite> newBeam();
    static void extendBeam(Sprite& beam);
    static void pickupPirate(Sprite& walker);
    static void retractBeam(Sprite& beam);
    static void saucerFlyAway(AnimatedSprite& saucer);

    Scene& scene;
    bool touchable = true;
};
