// The stock actions that are made of others.
#include "engine/Actions.h"

#include <algorithm>
#include <optional>

namespace engine::actions {
namespace {

/// Runs a list of steps a number of times, or without end.
class Chain : public Action {
public:
    Chain(std::vector<ActionPtr> steps, std::optional<int> passes) : steps(std::move(steps)), passes(passes) {}

private:
    // The first step starts together with the chain and so notes its values now; later ones start
    // in onStep(), when their turn comes.
    void onStart() override {
        index = 0;
        passesDone = 0;
        waitingToStart = true;
        if (!isFinished())
            startStep();
    }

    // Time left over from one step feeds the next within the same call: a delay of 1 that is
    // stepped by 1.2 passes 0.2 on.
    float onStep(float seconds) override {
        float secondsAtLastPass = -1;
        while (!isFinished()) {
            if (waitingToStart)
                startStep();
            seconds = steps[index]->step(seconds);
            // The step may have stopped this chain from within, and then nothing more of it may
            // run.
            if (!isRunning() || !steps[index]->isDone())
                return 0;

            waitingToStart = true;
            if (++index == steps.size()) {
                index = 0;
                // An endless chain keeps no count, so there is none to overflow.
                passesDone += passes ? 1 : 0;
                // An endless pass that takes no time would never let the frame end.
                if (!passes && secondsAtLastPass == seconds)
                    return 0;
                secondsAtLastPass = seconds;
            }
            // When a step has left the node inactive, the rest of this frame's time is dropped and
            // the next step waits for the next call.
            if (!isFinished() && !getTarget().isActive())
                return 0;
        }
        stop();
        return seconds;
    }

    // A chain that ran out has its index back at 0, where no step is running, so the call below
    // then does nothing.
    void onStop() override {
        if (!steps.empty())
            steps[index]->stop();
    }

    void onDiscard() override {
        for (const ActionPtr& step : steps)
            step->discard();
    }

    // A chain without steps, or with zero passes or fewer, ends at its first onStep() and hands
    // all the time on.
    bool isFinished() const { return steps.empty() || (passes && passesDone >= *passes); }

    void startStep() {
        waitingToStart = false;
        steps[index]->start(getTarget());
    }

    std::vector<ActionPtr> steps;
    std::optional<int> passes;
    std::size_t index = 0;
    int passesDone = 0;
    bool waitingToStart = true;
};

class Together : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : parts(std::move(parts)) {}

private:
    void onStart() override {
        for (const ActionPtr& part : parts)
            part->start(getTarget());
    }

    // A part that has ended returns its whole time, so the minimum comes from the last one to end:
    // delays of 0.3 and 0.5 stepped by 0.6 leave 0.1.
    float onStep(float seconds) override {
        float left = seconds;
        for (const ActionPtr& part : parts) {
            // An earlier part may have stopped the group or made the node inactive; the parts
            // after it then get no time.
            if (!isRunning() || !getTarget().isActive())
                return 0;
            left = std::min(left, part->step(seconds));
        }
        if (!std::ranges::all_of(parts, &Action::isDone))
            return 0;
        stop();
        return left;
    }

    void onStop() override {
        for (const ActionPtr& part : parts)
            part->stop();
    }

    void onDiscard() override {
        for (const ActionPtr& part : parts)
            part->discard();
    }

    std::vector<ActionPtr> parts;
};

} // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_shared<Chain>(std::move(steps), 1);
}

ActionPtr together(std::vector<ActionPtr> parts) {
    return std::make_shared<Together>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    return std::make_shared<Chain>(std::vector{std::move(action)}, times);
}

ActionPtr forever(ActionPtr action) {
    return std::make_shared<Chain>(std::vector{std::move(action)}, std::nullopt);
}

} // namespace engine::actions
