/*
 * Runs action queues on a node that belongs to no scene and checks when their steps take effect.
 * The steps append letters to one string; a test starts them, advances the director frame by frame
 * and compares the string. Failed assertions come in through the platform's message box hook,
 * which the fixture turns into a list of strings, so a wrong start can be checked like any other
 * result.
 */
#include "actions/ActionQueue.h"

#include "actions/InfiniteTimeAction.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Platform.h"

#include <gtest/gtest.h>

using namespace engine::actions;

namespace {

class ActionQueueTest : public testing::Test {
protected:
    ActionQueueTest() {
        node->runOutsideScenes();
        // The hook belongs to the platform and holds this fixture's address, so the destructor has
        // to clear it before the list goes away.
        engine::platform().messageBox = [this](const std::string& title, const std::string& text) {
            reports.push_back(title + ": " + text);
        };
    }
    ~ActionQueueTest() override { engine::platform().messageBox = nullptr; }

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
        // Sixty frames make one second of director time, so waits in these tests are counted in
        // frames.
        for (int i = 0; i < count; ++i)
            engine::director().update(1.f / 60);
    }

    engine::NodePtr node = std::make_shared<engine::Node>();
    std::string seen;
    std::vector<std::string> reports;
};

/// The reports, each cut to its title, the name of its source file and its function.
std::vector<std::string> briefly(const std::vector<std::string>& reports) {
    std::vector<std::string> brief;
    for (const std::string& report : reports) {
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the cut then starts at
        // the beginning of the report.
        const std::size_t fileStart = report.rfind('/') + 1;
        // The title is kept up to its colon. The rest ends before " line:", so the expected
        // strings survive edits that move the assertion within its file.
        brief.push_back(report.substr(0, report.find(':') + 1) + " " +
                        report.substr(fileStart, report.find(" line:") - fileStart));
    }
    return brief;
}

TEST_F(ActionQueueTest, CallsTakeEffectOneAFrameAndAWaitHoldsUntilItIsSignalled) {
    const auto wait = action::InfiniteTimeAction::create(note('b'));
    play({note('a'), wait, note('c')});
    runFrames(1);
    EXPECT_EQ(seen, "a");
    // Ten seconds pass, far more than a step needs, which shows that the wait has no time limit of
    // its own within that span.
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
    // Both queues were due in the first frame, but opening the first window paused the node, and
    // that holds back the second even over ten frames.
    EXPECT_EQ(seen, "a");
    node->setPaused(false);
    // Resuming the node lets the second queue run; the signal ends the first window, whose own
    // queue has nothing after it.
    first->setDoneSignal();
    runFrames(1);
    EXPECT_EQ(seen, "ab");
}

TEST_F(ActionQueueTest, AWaitStartedAgainWhileItRunsIsReportedAndOpensAgain) {
    const auto wait = action::InfiniteTimeAction::create(note('w'));
    node->run(wait);
    runFrames(1);
    EXPECT_TRUE(reports.empty());
    // The same object is started while its first run is still waiting for the signal. It is
    // reported, yet its call runs again, hence the second letter.
    node->run(wait);
    runFrames(1);
    EXPECT_EQ(seen, "ww");
    EXPECT_EQ(briefly(reports), (std::vector<std::string>{"Assert error: InfiniteTimeAction.cpp function:onStart"}));

    // Once it has ended, it may be started again.
    wait->setDoneSignal();
    runFrames(1);
    node->run(wait);
    runFrames(1);
    EXPECT_EQ(seen, "www");
    // Still the one report from before: a restart after the end adds none.
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ActionQueueTest, AQueueStartedASecondTimeIsReportedAndStillRunsToItsEnd) {
    const auto queue = std::make_shared<action::ActionQueue>();
    queue->init({note('a'), delay(1), note('b')});
    node->run(queue);
    runFrames(1);
    EXPECT_TRUE(reports.empty());
    node->run(queue);
    runFrames(120);
    // Just the last letter is compared, since the test leaves open how often the first step runs
    // after the second start. Two seconds are enough for the delay of one.
    EXPECT_EQ(seen.back(), 'b');
    EXPECT_EQ(briefly(reports), (std::vector<std::string>{"Assert error: ActionQueue.cpp function:onStart"}));
}

TEST_F(ActionQueueTest, AStepMayDropItsOwnQueue) {
    // The queue is discarded while one of its own steps is executing, so it must survive until
    // that call returns and then not go on to the last step.
    play({note('a'), call([this] { node->discardActions(); }), note('b')});
    runFrames(10);
    EXPECT_EQ(seen, "a");
}

} // namespace
