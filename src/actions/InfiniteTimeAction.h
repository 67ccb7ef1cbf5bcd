#pragma once

#include "actions/IInfiniteAction.h"
#include "engine/Action.h"

namespace action {

/// Runs an inner action, usually one that opens a window, and then waits without limit for setDoneSignal().
class InfiniteTimeAction : public engine::Action, public IInfiniteAction {
public:
    explicit InfiniteTimeAction(engine::ActionPtr opening);

    static std::shared_ptr<InfiniteTimeAction> create(engine::ActionPtr opening);

    void setDoneSignal() override;

private:
    /// A start while the wait runs is reported, and then made.
    void onStart() override;
    float onStep(float seconds) override;
    void onStop() override;
    void onDiscard() override;

    engine::ActionPtr inner;
    bool waiting = false;
};

} // namespace action
