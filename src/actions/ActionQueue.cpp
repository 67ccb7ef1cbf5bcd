/*
 * Keeps the actions in a deque whose front is the current one, and passes start, step, stop and
 * discard on to that front. A finished front is removed and the next one started in the same step,
 * and the queue stops itself once it is empty. Stopping early leaves the front in place, so a
 * later start begins with that same action again.
 */
#include "actions/ActionQueue.h"

#include "engine/Platform.h"
#include "util/Utils.h"

#include <utility>

namespace action {

ActionQueue::~ActionQueue() {
    if (!actions.empty())
        engine::log("PausableActionQueue=> Object being deleted before all actions done");
}

void ActionQueue::init(const std::vector<engine::ActionPtr>& steps) {
    for (const engine::ActionPtr& step : steps) {
        // A null step is skipped and uses up no position.
        if (!expect(step != nullptr))
            continue;
        actions.push_back(step);
        // The size already includes this action, so the first one gets tag 1.
        if (step->getTag() == untagged)
            step->setTag(static_cast<int>(actions.size()));
        engine::log("ActionQueue#Added action with tag %d and address %p", step->getTag(),
                    static_cast<void*>(step.get()));
    }
}

void ActionQueue::onStart() {
    expect(std::exchange(idle, false));
    executeNextAction();
}

void ActionQueue::executeNextAction() {
    if (actions.empty())
        return;
    engine::log("PausableActionQueue=>Executing action with tag: %d", actions.front()->getTag());
    actions.front()->start(getTarget());
}

float ActionQueue::onStep(float seconds) {
    if (!actions.empty()) {
        actions.front()->step(seconds);
        // The action may have stopped this queue, or destroyed its node.
        if (!isRunning() || !actions.front()->isDone())
            return 0;
        // Removed before the next start, because executeNextAction() takes whatever is at the
        // front.
        actions.pop_front();
        executeNextAction();
    }
    // Also ends a queue that was given no actions, at its first step.
    if (actions.empty())
        stop();
    return 0;
}

void ActionQueue::onStop() {
    if (!actions.empty())
        actions.front()->stop();
}

void ActionQueue::onDiscard() {
    if (!actions.empty())
        actions.front()->discard();
}

} // namespace action
