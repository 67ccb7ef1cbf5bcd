/*
 * Turns a range of sheet tiles and their durations into a frame action and runs it on the sprite's
 * node. The shorter overloads fill in equal durations or the range and end in the same builder.
 */
#include "adapter/entity/AnimatedSprite.h"

#include "engine/Actions.h"

using namespace engine::actions;

namespace {

// From 2 to 5 gives three durations; a reversed range gives none.
std::vector<int> evenDurations(int milliseconds, int first, int end) {
    return std::vector<int>(std::max(end - first, 0), milliseconds);
}

} // namespace

void AnimatedSprite::animate(const std::vector<int>& milliseconds, int first, int end, bool loop) {
    const engine::ActionPtr pass = buildAnimation(milliseconds, first, end);
    // Must come before run(), since the new animation carries the same tag and would be stopped
    // too.
    stopAnimation();
    run(tagged(animationTag, loop ? forever(pass) : pass));
}

void AnimatedSprite::animate(int millisecondsEach, int first, int end, bool loop) {
    animate(evenDurations(millisecondsEach, first, end), first, end, loop);
}

void AnimatedSprite::animate(int millisecondsEach, bool loop) {
    animate(millisecondsEach, 0, getTileCount() - 1, loop);
}

engine::ActionPtr AnimatedSprite::buildAnimation(const std::vector<int>& milliseconds, int first, int end) const {
    std::vector<Frame> frames;
    int tile = first;
    for (const int duration : milliseconds) {
        if (tile >= 0 && tile < std::min(end, getTileCount()))
            frames.push_back({getTileRect(tile), float(duration) / 1000});
        // Advances past skipped tiles too, so durations stay paired: with first -1 and {100, 200},
        // tile 0 lasts 0.2 seconds.
        ++tile;
    }
    return tagged(animationTag, showFrames(std::move(frames)));
}

engine::ActionPtr AnimatedSprite::buildAnimation(int millisecondsEach, int first, int end) const {
    return buildAnimation(evenDurations(millisecondsEach, first, end), first, end);
}
