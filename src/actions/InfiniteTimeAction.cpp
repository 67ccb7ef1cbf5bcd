/*
 * Forwards start, step, stop and discard to an inner action but never ends because that action is
 * done. Only a stop from outside or setDoneSignal() ends the wait.
 */
#include "actions/InfiniteTimeAction.h"

#include "engine/Actions.h"
#include "engine/Platform.h"
#include "util/Utils.h"

#include <utility>

namespace action {

// A null opening is replaced by a delay of zero, so inner can be used without null checks.
InfiniteTimeAction::InfiniteTimeAction(engine::ActionPtr opening)
    : inner(expect(opening != nullptr) ? std::move(opening) : engine::actions::delay(0)) {
    engine::log("InfiniteTimeAction created");
}

std::shared_ptr<InfiniteTimeAction> InfiniteTimeAction::create(engine::ActionPtr opening) {
    return std::make_shared<InfiniteTimeAction>(std::move(opening));
}

void InfiniteTimeAction::onStart() {
    expect(!std::exchange(waiting, true));
    engine::log("InfiniteTimeAction started");
    inner->start(getTarget());
}

void InfiniteTimeAction::onStop() {
    waiting = false;
    inner->stop();
}

void InfiniteTimeAction::onDiscard() {
    waiting = false;
    inner->discard();
}

float InfiniteTimeAction::onStep(float seconds) {
    inner->step(seconds);
    return 0;
}

// An inner action that is not done yet is reported, but the wait ends all the same.
void InfiniteTimeAction::setDoneSignal() {
    expect(inner->isDone());
    stop();
}

} // namespace action
