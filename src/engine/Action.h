#pragma once

#include "engine/Node.h"

#include <functional>

namespace engine {

/// Something that a node does over time. See Actions.h for the stock ones.
class Action {
public:
    static constexpr int untagged = -1;

    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    /// An action that has ended may be started again.
    void start(Node& node);
    /// Returns the part of the time that was not needed because the action ended.
    float step(float seconds);
    void stop();
    /// Ends the action without telling it.
    void discard();
    bool isRunning() const { return state == State::Running; }
    bool isDone() const { return state == State::Done; }

    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

protected:
    virtual void onStart() {}
    /// Calls stop() when the work is done, and then returns the time left over; otherwise 0.
    virtual float onStep(float seconds) = 0;
    /// Once for every start, whether the action ended by itself or was stopped.
    virtual void onStop() {}
    /// For an action that is made of others, to pass discard() on.
    virtual void onDiscard() {}

    Node& getTarget() const { return *target; }

private:
    enum class State { New, Running, Done };

    State state = State::New;
    Node* target = nullptr;
    int tag = untagged;
};

/// An action of a fixed duration that is a function of its progress.
class TimedAction : public Action {
public:
    using Curve = std::function<float(float)>;

    explicit TimedAction(float seconds) : duration(seconds) {}

    void setCurve(Curve value) { curve = std::move(value); }

protected:
    /// Notes the values that the action starts from.
    virtual void begin() {}
    /// Progress runs from 0 to 1, through the curve if there is one; the last call has exactly 1.
    virtual void apply(float progress) = 0;

private:
    void onStart() final;
    float onStep(float seconds) final;

    float duration = 0;
    double elapsed = 0;
    Curve curve;
};

using TimedActionPtr = std::shared_ptr<TimedAction>;

/// Moves the node along a course of offsets from its start. What others do to the position meanwhile adds up.
class Move : public TimedAction {
public:
    using Course = std::function<Vec2(Vec2 start, float progress)>;

    Move(float seconds, Course offsetAt) : TimedAction(seconds), course(std::move(offsetAt)) {}

protected:
    void begin() override;
    void apply(float progress) override;

private:
    Course course;
    Vec2 from;
    Vec2 drift;
    Vec2 lastSet;
};

class ScaleTo : public TimedAction {
public:
    ScaleTo(float seconds, Vec2 scale) : TimedAction(seconds), to(scale) {}

protected:
    void begin() override { from = getTarget().getScale(); }
    void apply(float progress) override { getTarget().setScale(from * (1 - progress) + to * progress); }

private:
    Vec2 from;
    Vec2 to;
};

class FadeTo : public TimedAction {
public:
    FadeTo(float seconds, std::uint8_t opacity) : TimedAction(seconds), to(opacity) {}

protected:
    void begin() override { from = getTarget().getOpacity(); }
    void apply(float progress) override;

private:
    std::uint8_t from = 0;
    std::uint8_t to = 0;
};

/// The colour component or opacity that lies `progress` of the way between two.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress);

/// Frame times are inexact, so something that is due within this many seconds counts as due.
constexpr double timeTolerance = 1e-4;

} // namespace engine
