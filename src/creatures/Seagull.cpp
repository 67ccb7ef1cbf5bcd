/*
 * Sends a seagull on one straight slanting flight across the island and removes it at the end.
 * startPath draws one of four directions and a height, then runs the movement alongside a looping
 * wing animation. Releasing a touch on the bird cuts the flight short, plays the death frames once
 * and reports the kill to the island.
 */
#include "creatures/Seagull.h"

#include "adapter/entity/modifier/PathModifier.h"
#include "app/Shortcuts.h"
#include "engine/Actions.h"
#include "island/GameScene.h"
#include "pools/IconPool.h"

using namespace engine::actions;

namespace {

struct Flight {
    bool rightwards;
    bool rising;
    bool mirrored;
};

constexpr Flight flights[] = {{true, true, false}, {false, true, true}, {true, false, true}, {false, false, false}};
constexpr float edgeX = 980;
constexpr int climb = 960;
constexpr float flightSeconds = 30;
constexpr int aboveEverything = 1920;

constexpr int frameMilliseconds = 100;
constexpr int glideMilliseconds = 1500;
constexpr int flapFrames = 3;
constexpr int flapsBeforeGliding = 6;
constexpr int firstDeathFrame = 6;
constexpr int deathFrames = 5;

} // namespace

Seagull::Seagull() : AnimatedSprite(0, 0, icons().getSeagullTexture()) {}

void Seagull::startPath() {
    const Flight& flight = flights[randomBelow(std::ssize(flights))];
    const auto high = float(randomBelow(climb));
    // The y axis points down, so the lower point has the larger value: with high at 100, low is
    // 1060, and a rising bird flies from 1060 to 100.
    const float low = high + climb;
    const float startX = flight.rightwards ? -edgeX : edgeX;

    Path path(2);
    path.to(startX, flight.rising ? low : high).to(-startX, flight.rising ? high : low);
    setPosition(path.getPoint(0));
    setFlippedHorizontal(flight.mirrored);
    run(sequence(PathModifier::createActionFromPath(flightSeconds, path), call([this] { detachSelf(); })));
    animateFlyingSequence(flight.rising ? 0 : flapFrames);
    setZIndex(aboveEverything);
}

// Six quick flaps, then the first frame held for 1.5 seconds, over and over. Rising birds start at
// frame 0, sinking ones at 3.
void Seagull::animateFlyingSequence(int firstFrame) {
    stopAnimation();
    run(tagged(animationTag,
               forever(sequence(
                   repeat(buildAnimation(frameMilliseconds, firstFrame, firstFrame + flapFrames), flapsBeforeGliding),
                   buildAnimation(glideMilliseconds, firstFrame, firstFrame + 1)))));
}

bool Seagull::onAreaTouched(const TouchEvent& event) {
    if (!event.isUp())
        return false;
    clearEntityModifiers();
    run(sequence(buildAnimation(frameMilliseconds, firstDeathFrame, firstDeathFrame + deathFrames),
                 call([this] { detachSelf(); })));
    // A dying bird must not be hit, and counted, again.
    island().unregisterTouchArea(shared_from_this());
    island().onSeagullKilled();
    return true;
}
