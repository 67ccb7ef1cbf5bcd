#pragma once

#include "engine/Action.h"

#include <deque>
#include <vector>

namespace action {

/// Runs actions strictly one after another. Unlike a sequence it retires at most one in a frame, and runs only once.
class ActionQueue : public engine::Action {
public:
    ~ActionQueue() override;

    /// Appends the actions. An untagged one is tagged with its position, counted from 1.
    void init(const std::vector<engine::ActionPtr>& steps);

private:
    /// A second start is reported, and then made.
    void onStart() override;
    float onStep(float seconds) override;
    void onStop() override;
    void onDiscard() override;
    void executeNextAction();

    /// The front one is running.
    std::deque<engine::ActionPtr> actions;
    /// Until the first start.
    bool idle = true;
};

} // namespace action
