#pragma once

#include "adapter/entity/TiledSprite.h"

/// Plays the tiles of its sheet as frames, one animation at a time. `end` is the tile after the last one played.
class AnimatedSprite : public TiledSprite {
public:
    using TiledSprite::TiledSprite;

    /// Tile first + k lasts milliseconds[k].
    void animate(const std::vector<int>& milliseconds, int first, int end, bool loop);
    void animate(int millisecondsEach, int first, int end, bool loop);
    /// Every tile but the sheet's last.
    void animate(int millisecondsEach, bool loop);
    void stopAnimation() { getNode()->stopAction(animationTag); }
    bool isAnimationRunning() const { return getNode()->hasAction(animationTag); }

    /// One pass as an action that has not been run yet.
    engine::ActionPtr buildAnimation(const std::vector<int>& milliseconds, int first, int end) const;
    engine::ActionPtr buildAnimation(int millisecondsEach, int first, int end) const;
};
