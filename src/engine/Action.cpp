/*
 * Drives an action through its life: start() binds it to a node, step() feeds it time, and stop()
 * or discard() ends it. Timed actions turn the elapsed time into progress for apply(). Time they
 * did not need goes back to the caller.
 */
#include "engine/Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node& node) {
    target = &node;
    state = State::Running;
    onStart();
}

float Action::step(float seconds) {
    return isRunning() ? onStep(seconds) : seconds;
}

void Action::stop() {
    if (!isRunning())
        return;
    // Set first, so that a stop() from within onStop() returns at once.
    state = State::Done;
    onStop();
}

void Action::discard() {
    state = State::Done;
    onDiscard();
}

void TimedAction::onStart() {
    elapsed = 0;
    begin();
}

float TimedAction::onStep(float seconds) {
    elapsed += seconds;
    if (elapsed + timeTolerance < duration) {
        const auto progress = static_cast<float>(elapsed / duration);
        apply(curve ? curve(progress) : progress);
        return 0;
    }
    // With a duration of 0.5, a step of 0.1 after 0.45 ends here and hands on 0.05.
    apply(1);
    stop();
    // Written so that a negative duration, or one that is no number, hands on the frame's time and no more.
    return duration > 0 ? std::max(0.f, static_cast<float>(elapsed - duration)) : seconds;
}

void Move::begin() {
    from = lastSet = getTarget().getPosition();
    drift = {};
}

void Move::apply(float progress) {
    // Whatever else moved the node since the last call is kept: set to 10 and found at 13, it adds
    // 3 to the drift.
    drift = drift + (getTarget().getPosition() - lastSet);
    lastSet = from + course(from, progress) + drift;
    getTarget().setPosition(lastSet);
}

void FadeTo::apply(float progress) {
    getTarget().setOpacity(mix(from, to, progress));
}

// Clamped because a curve may carry the progress outside 0 to 1.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress) {
    return static_cast<std::uint8_t>(std::clamp(std::lerp(float(from), float(to), progress), 0.f, 255.f));
}

} // namespace engine
