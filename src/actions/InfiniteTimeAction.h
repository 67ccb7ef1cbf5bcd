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
    void onStart() override;
    float onStep(float seconds) override;
    void onStop() override { inner->stop(); }
    void onDiscard() override { inner->discard(); }

    engine::ActionPtr inner;
};

} // namespace action
