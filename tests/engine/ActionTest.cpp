/*
 * Drives actions, timers and scene changes through the director by hand, one 60 Hz frame after
 * another, and judges them by the traces they leave. The fixture runs a scene with one node; note
 * makes an action that appends its letter to notes, so that string records which steps ran and in
 * what order. The director is shared by the tests, so it is reset before and after each.
 */
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Timer.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::actions;

namespace {

class ActionTest : public testing::Test {
protected:
    void SetUp() override {
        director().reset();
        director().pushScene(scene);
        scene->addChild(node);
        director().update(0);
    }

    void TearDown() override { director().reset(); }

    // Rounds to whole frames, so 0.5 gives 30 updates. One large update would not do the same, as
    // the director does not hand on a very long step whole.
    static void pass(float seconds) {
        for (long frame = std::lround(seconds * 60); frame > 0; --frame)
            director().update(1.f / 60);
    }

    ActionPtr note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    NodePtr scene = std::make_shared<Node>();
    NodePtr node = std::make_shared<Node>();
    std::string notes;
};

class Reporter : public TimedAction {
public:
    Reporter(float seconds, int& stops) : TimedAction(seconds), stops(stops) {}

private:
    void apply(float /*progress*/) override {}
    void onStop() override { ++stops; }

    int& stops;
};

TEST_F(ActionTest, ASequenceRunsEveryInstantStepOnceAndCarriesTimeOn) {
    node->run(sequence(note('a'), delay(0.01f), note('b'), moveTo(0, {10, 0}), sequence(note('c'), delay(0.04f)),
                       moveBy(0.1f, {100, 0}), note('d')));
    // The delays use up 0.01 and 0.04 of the 0.1 s. The 0.05 left over is half of the moveBy, so x
    // is 10 + 50 = 60.
    director().update(0.1f);
    EXPECT_EQ(notes, "abc");
    EXPECT_NEAR(node->getPosition().x, 60, 0.01);
    pass(1);
    EXPECT_EQ(notes, "abcd");
    EXPECT_FLOAT_EQ(node->getPosition().x, 110);
}

TEST_F(ActionTest, RepeatsKeepTimeAndAnEmptyLoopDoesNotHangTheFrame) {
    node->run(repeat(sequence(delay(0.25f), note('r')), 3));
    node->run(forever(sequence(delay(1), note('f'))));
    // This loop uses up no time, so an update that repeated it until its time was spent would
    // never return.
    node->run(forever(delay(0)));
    pass(3);
    EXPECT_EQ(notes, "rrrfff");
}

TEST_F(ActionTest, MovesOnOneNodeAddUp) {
    node->run(moveTo(1, {100, 0}));
    // The moveTo has to add its share on each step: if it set the position, it would wipe out the
    // 5 and x would end at 100.
    node->run(together(moveBy(0.5f, {0, -30}), easeBounceOut(moveBy(1, {5, 0}))));
    pass(1);
    EXPECT_NEAR(node->getPosition().x, 105, 0.01);
    EXPECT_NEAR(node->getPosition().y, -30, 0.01);
}

TEST_F(ActionTest, APauseHoldsAtOnceAndAlsoForLaterActions) {
    node->run(sequence(call([this] { node->setPaused(true); }), note('a')));
    node->run(note('b'));
    pass(1);
    node->run(note('c'));
    pass(1);
    EXPECT_EQ(notes, "");
    node->setPaused(false);
    pass(1);
    EXPECT_EQ(notes, "abc");
}

TEST_F(ActionTest, ACallbackMayStopOrFreeItsOwnNode) {
    node->run(sequence(call([this] {
                           // Drops the rest of this sequence and the 'y' as well; 'b' starts after
                           // the stop and so survives it.
                           node->stopAllActions();
                           node->run(note('b'));
                       }),
                       note('x')));
    node->run(note('y'));
    pass(1);
    EXPECT_EQ(notes, "b");

    const std::weak_ptr<Node> watched = node;
    // The fixture gives up its pointer first, so the node can be freed while its own callback
    // runs.
    node->run(sequence(call([this] { std::exchange(node, nullptr)->removeFromParent(); }), note('z')));
    pass(1);
    EXPECT_EQ(notes, "b");
    EXPECT_TRUE(watched.expired());
}

TEST_F(ActionTest, AnActionIsToldOnceWhenItEndsOrIsStopped) {
    int stops = 0;
    node->run(std::make_shared<Reporter>(0.5f, stops));
    node->run(tagged(7, sequence(std::make_shared<Reporter>(9, stops), std::make_shared<Reporter>(9, stops))));
    pass(1);
    EXPECT_EQ(stops, 1);
    // Only the first of the two long reporters has begun, so stopping the sequence adds one, not
    // two.
    node->stopAction(7);
    node->removeFromParent();
    EXPECT_EQ(stops, 2);
}

TEST_F(ActionTest, ACoveredSceneStandsStillButFreeTimersGoOn) {
    Timer bound(*node);
    Timer free;
    bound.once(1, [this] { notes += 'b'; });
    free.once(1, [this] { notes += 'f'; });
    node->run(sequence(delay(0.5f), note('a')));
    // Under the cover only the free timer fires. After the pop the node's time goes on, with 'a'
    // due at 0.5 s and 'b' at 1 s.
    director().pushScene(std::make_shared<Node>());
    pass(2);
    EXPECT_EQ(notes, "f");
    director().popScene();
    pass(2);
    EXPECT_EQ(notes, "fab");
}

TEST_F(ActionTest, AReplaceAndAPushInOneFrameBothHold) {
    const auto island = std::make_shared<Node>();
    const auto cover = std::make_shared<Node>();
    node->run(call([&] {
        director().replaceScene(island);
        director().pushScene(cover);
        EXPECT_EQ(director().getRunningScene(), scene);
    }));
    pass(0.1f);
    EXPECT_EQ(director().getRunningScene(), cover);
    director().popScene();
    pass(0.1f);
    EXPECT_EQ(director().getRunningScene(), island);
}

TEST_F(ActionTest, ALongStallIsNotOneHugeStep) {
    node->run(sequence(delay(1), note('a')));
    director().update(3600);
    EXPECT_EQ(notes, "");
}

TEST_F(ActionTest, ATimerDiesWithItsOwnerEvenInItsOwnCall) {
    auto timer = std::make_unique<Timer>();
    timer->every(0.5f, [&] {
        notes += 't';
        // The third call destroys the timer while its callback is still running.
        if (notes.size() == 3)
            timer.reset();
    });
    pass(5);
    EXPECT_EQ(notes, "ttt");
    EXPECT_EQ(Timer::liveCount(), 0u);
}

} // namespace
