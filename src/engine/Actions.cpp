/*
 * Builds the stock actions that are not groups. The factories return shared objects that hold
 * functions or a few numbers, and nothing touches a node until the action is started and stepped.
 * Starting values are read at the start and not when the factory is called, so an action built
 * early still begins from where the node is by then. The easing functions build nothing: they set
 * a curve on the action they are given and hand the same object back.
 */
#include "engine/Actions.h"

#include "engine/Picture.h"

#include <algorithm>

namespace engine::actions {
namespace {

/// A timed action made of a function. `prepare` sees the node when the action starts, and returns that function.
class Tween : public TimedAction {
public:
    using Apply = std::function<void(Node&, float progress)>;

    Tween(float seconds, std::function<Apply(Node&)> prepare) : TimedAction(seconds), prepare(std::move(prepare)) {}

private:
    // Asked anew at each start, so a repeated action works from the node's values of that moment.
    void begin() override { current = prepare(getTarget()); }
    void apply(float progress) override { current(getTarget(), progress); }

    std::function<Apply(Node&)> prepare;
    Apply current;
};

class Delay : public TimedAction {
public:
    using TimedAction::TimedAction;

private:
    void apply(float /*progress*/) override {}
};

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect(std::move(effect)) {}

private:
    float onStep(float seconds) override {
        // Ended before the effect runs: if the effect stops the group that holds this action, the
        // stop() that reaches it here does nothing.
        stop();
        effect(getTarget());
        // The effect takes no time, so a sequence goes on to its next step in the same frame.
        return seconds;
    }

    std::function<void(Node&)> effect;
};

class EveryFrame : public Action {
public:
    explicit EveryFrame(std::function<void(float)> function) : function(std::move(function)) {}

private:
    // Never calls stop() itself, so a sequence does not get past it.
    float onStep(float seconds) override {
        function(seconds);
        return 0;
    }

    std::function<void(float)> function;
};

class Frames : public TimedAction {
public:
    Frames(std::vector<Frame> frames, float seconds)
        : TimedAction(seconds), frames(std::move(frames)), total(seconds) {}

private:
    void begin() override {
        // Null for a node that is not a Picture; apply() then does nothing.
        picture = dynamic_cast<Picture*>(&getTarget());
        // Forgotten at each start, so that a second run sets its first frame again.
        shown = nullptr;
    }

    void apply(float progress) override {
        if (!picture || frames.empty())
            return;
        const Frame* frame = frames.data();
        // Takes whole frames off the time played until the rest falls within one. With frames of
        // 0.1, 0.2 and 0.1 seconds, progress 0.5 is 0.2 seconds in; less the first 0.1 that leaves
        // 0.1, which is within the second frame. The search stops at the last frame, so that one
        // stays.
        for (double left = progress * total + timeTolerance; frame != &frames.back() && left >= frame->seconds; ++frame)
            left -= frame->seconds;
        if (frame != shown)
            picture->setSource(frame->source);
        shown = frame;
    }

    std::vector<Frame> frames;
    float total = 0;
    Picture* picture = nullptr;
    const Frame* shown = nullptr;
};

TimedActionPtr fade(float seconds, std::uint8_t from, std::uint8_t to) {
    return std::make_shared<Tween>(
        seconds, [=](Node&) { return [=](Node& node, float progress) { node.setOpacity(mix(from, to, progress)); }; });
}

// `turnFrom` gets the rotation at the start and returns how many degrees to turn from there.
TimedActionPtr rotate(float seconds, const std::function<float(float)>& turnFrom) {
    return std::make_shared<Tween>(seconds, [=](Node& start) {
        return [from = start.getRotation(), turn = turnFrom(start.getRotation())](Node& node, float progress) {
            node.setRotation(from + turn * progress);
        };
    });
}

// An action has one curve, so easing it a second time replaces the first easing.
TimedActionPtr eased(TimedActionPtr action, TimedAction::Curve curve) {
    action->setCurve(std::move(curve));
    return action;
}

/// A fall and three ever smaller bounces, each an arc of the same parabola.
float bounce(float t) {
    constexpr float span = 2.75f;
    struct Arc {
        float end;
        float middle;
        float height;
    };
    // Each arc meets the next at height 1. For t = 0.5, x is 1.375, which falls in the second arc:
    // 0.125 squared plus 1 - 1/4 gives about 0.766.
    constexpr Arc arcs[] = {{1, 0, 1}, {2, 1.5f, 1 / 4.f}, {2.5f, 2.25f, 1 / 16.f}, {span, 2.625f, 1 / 64.f}};
    const float x = t * span;
    for (const Arc& arc : arcs)
        if (x < arc.end)
            return (x - arc.middle) * (x - arc.middle) + 1 - arc.height;
    return 1;
}

} // namespace

TimedActionPtr delay(float seconds) {
    return std::make_shared<Delay>(seconds);
}

ActionPtr call(std::function<void()> function) {
    return std::make_shared<Instant>([function = std::move(function)](Node&) { function(); });
}

ActionPtr hide() {
    return std::make_shared<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr everyFrame(std::function<void(float)> function) {
    return std::make_shared<EveryFrame>(std::move(function));
}

TimedActionPtr moveTo(float seconds, Vec2 position) {
    return std::make_shared<Move>(seconds, [=](Vec2 start, float progress) { return (position - start) * progress; });
}

TimedActionPtr moveBy(float seconds, Vec2 offset) {
    return std::make_shared<Move>(seconds, [=](Vec2, float progress) { return offset * progress; });
}

// A cubic Bézier curve in offsets from the start, which is why the start has no term of its own.
// At t = 0.5 the weights are 0.375, 0.375 and 0.125.
TimedActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_shared<Move>(seconds, [=](Vec2 start, float t) {
        const float rest = 1 - t;
        return (control1 - start) * (3 * rest * rest * t) + (control2 - start) * (3 * rest * t * t) +
               (end - start) * (t * t * t);
    });
}

TimedActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

TimedActionPtr scaleTo(float seconds, Vec2 scale) {
    return std::make_shared<ScaleTo>(seconds, scale);
}

TimedActionPtr rotateTo(float seconds, float degrees) {
    // The remainder lies between -180 and 180: from 350 to 10 degrees it is 20, so the node turns
    // on to 370 and not back through 340 degrees.
    return rotate(seconds, [=](float from) { return std::remainder(degrees - from, 360.f); });
}

TimedActionPtr rotateBy(float seconds, float degrees) {
    return rotate(seconds, [=](float) { return degrees; });
}

TimedActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return std::make_shared<FadeTo>(seconds, opacity);
}

TimedActionPtr fadeIn(float seconds) {
    return fade(seconds, 0, 255);
}

TimedActionPtr fadeOut(float seconds) {
    return fade(seconds, 255, 0);
}

TimedActionPtr tintTo(float seconds, Rgb tint) {
    return std::make_shared<Tween>(seconds, [=](Node& start) {
        return [from = start.getTint(), tint](Node& node, float t) {
            node.setTint({mix(from.red, tint.red, t), mix(from.green, tint.green, t), mix(from.blue, tint.blue, t)});
        };
    });
}

TimedActionPtr showFrames(std::vector<Frame> frames) {
    float seconds = 0;
    // Summed before the list is moved away below. An empty list gives a duration of 0 and ends at
    // its first step.
    for (const Frame& frame : frames)
        seconds += frame.seconds;
    return std::make_shared<Frames>(std::move(frames), seconds);
}

// With a rate of 2, half the time covers a quarter of the way.
TimedActionPtr easeIn(TimedActionPtr action, float rate) {
    return eased(std::move(action), [=](float t) { return std::pow(t, rate); });
}

TimedActionPtr easeOut(TimedActionPtr action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}

// Two mirrored halves that meet at 0.5: with a rate of 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
TimedActionPtr easeInOut(TimedActionPtr action, float rate) {
    return eased(std::move(action),
                 [=](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

TimedActionPtr easeBounceOut(TimedActionPtr action) {
    return eased(std::move(action), bounce);
}

TimedActionPtr easeExponentialOut(TimedActionPtr action) {
    // At t = 1 this falls short by about 0.001, but a timed action ends with apply(1), past its
    // curve, and so still arrives.
    return eased(std::move(action), [](float t) { return 1 - std::exp2(-10 * t); });
}

ActionPtr tagged(int tag, ActionPtr action) {
    action->setTag(tag);
    return action;
}

} // namespace engine::actions
