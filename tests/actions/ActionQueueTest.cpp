#include "actions/ActionQueue.h"

#include "actions/InfiniteTimeAction.h"
#include "engine/Actions.h"
#include "engine/Director.h"

#include <gtest/gtest.h>

using namespace engine::actions;

namespace {

class ActionQueueTest : public testing::Test {
protected:
    ActionQueueTest() { node->runOutsideScenes(); }

    void play(const std::vector<engine::ActionPtr>& steps) {
        const auto queue = std::make_shared<action::ActionQueue>();
        queue->init(steps);
        node->run(queue);
    }

    engine::ActionPtr note(char letter) {
        return call([this, letter] { seen += letter; });
    }

    /// Like a story message, it pauses the node when it opens.
    std::shared_ptr<action::InfiniteTimeAction> window(char letter) {
        return action::InfiniteTimeAction::create(call([this, letter] {
            seen += letter;
            node->setPaused(true);
        }));
    }

    static void runFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine::director().update(1.f / 60);
    }

    engine::NodePtr node = std::make_shared<engine::Node>();
    std::string seen;
};

TEST_F(ActionQueueTest, CallsTakeEffectOneAFrameAndAWaitHoldsUntilItIsSignalled) {
    const auto wait = action::InfiniteTimeAction::create(note('b'));
    play({note('a'), wait, note('c')});
    runFrames(1);
    EXPECT_EQ(seen, "a");
    runFrames(600);
    EXPECT_EQ(seen, "ab");
    wait->setDoneSignal();
    runFrames(2);
    EXPECT_EQ(seen, "abc");
}

TEST_F(ActionQueueTest, TwoWindowsDueInTheSameFrameOpenOneAfterTheOther) {
    const auto first = window('a');
    play({first});
    play({window('b')});
    runFrames(10);
    EXPECT_EQ(seen, "a");
    node->setPaused(false);
    first->setDoneSignal();
    runFrames(1);
    EXPECT_EQ(seen, "ab");
}

TEST_F(ActionQueueTest, AStepMayDropItsOwnQueue) {
    play({note('a'), call([this] { node->discardActions(); }), note('b')});
    runFrames(10);
    EXPECT_EQ(seen, "a");
}

} // namespace
