#pragma once

#include "engine/Action.h"

/// The stock actions, made to read like the sentence that describes them:
///     node.run(sequence(delay(1), fadeOut(0.5f), call([this] { close(); })));
/// An action object runs on one node at a time; build a second one for a second node.
namespace engine::actions {

TimedActionPtr delay(float seconds);
ActionPtr call(std::function<void()> function);
ActionPtr hide();
/// Never ends. Unlike a timer it is called exactly once in each frame of its node, with the seconds of that frame.
ActionPtr everyFrame(std::function<void(float)> function);

TimedActionPtr moveTo(float seconds, Vec2 position);
TimedActionPtr moveBy(float seconds, Vec2 offset);
TimedActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
TimedActionPtr scaleTo(float seconds, float scale);
TimedActionPtr scaleTo(float seconds, Vec2 scale);
/// The short way round.
TimedActionPtr rotateTo(float seconds, float degrees);
TimedActionPtr rotateBy(float seconds, float degrees);
TimedActionPtr fadeTo(float seconds, std::uint8_t opacity);
/// From transparent, whatever the opacity was.
TimedActionPtr fadeIn(float seconds);
/// From opaque, whatever the opacity was.
TimedActionPtr fadeOut(float seconds);
TimedActionPtr tintTo(float seconds, Rgb tint);

struct Frame {
    Rect source;
    float seconds = 0;
};
/// For a Picture. The last frame stays.
TimedActionPtr showFrames(std::vector<Frame> frames);

/// Progress t becomes t ^ rate.
TimedActionPtr easeIn(TimedActionPtr action, float rate);
/// Progress t becomes t ^ (1 / rate).
TimedActionPtr easeOut(TimedActionPtr action, float rate);
TimedActionPtr easeInOut(TimedActionPtr action, float rate);
TimedActionPtr easeBounceOut(TimedActionPtr action);
TimedActionPtr easeExponentialOut(TimedActionPtr action);

/// One after another. Time left over passes on to the next step; a step that pauses the node holds the rest back.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once, until the last has ended.
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);
ActionPtr tagged(int tag, ActionPtr action);

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(std::vector<ActionPtr>{std::move(first), std::move(more)...});
}

template <class... More>
ActionPtr together(ActionPtr first, More... more) {
    return together(std::vector<ActionPtr>{std::move(first), std::move(more)...});
}

} // namespace engine::actions
