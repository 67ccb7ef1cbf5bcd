/*
 * Checks how a scene hands touches to its registered areas and how far its camera may move. The
 * areas all cover the whole screen, so a touch reaches each one still registered, and a string of
 * letters records which of them saw a down and in what order. Touches are sent either as whole
 * taps or phase by phase through the dispatcher, where the finger's id tells the fingers apart.
 */
#include "support/EmptySceneTest.h"

namespace {

class SceneTest : public EmptySceneTest {
protected:
    /// Covers the screen, and notes its letter for every down.
    Shared<Sprite> addArea(char letter, const Callback& reaction = {}) {
        auto sprite = scene->add<Sprite>(0, 0, 480, 320, picture("road.png"));
        scene->registerAnonymousTouchArea(sprite, [=, this](const Shared<Sprite>&, const TouchEvent& event) {
            events.push_back(event);
            if (event.isDown())
                called += letter;
            if (reaction)
                reaction();
            // Claiming the event does not keep it from the areas registered later, as the tests
            // with several areas rely on.
            return true;
        });
        return sprite;
    }

    static void touch(engine::TouchPhase phase, int id) {
        const engine::Touch touches[] = {{id, {5, 5}}};
        engine::touchDispatcher().dispatch(phase, touches);
    }

    std::string called;
    std::vector<TouchEvent> events;
};

TEST_F(SceneTest, RemovingAreasDuringADispatchMakesNoOtherMissIt) {
    // These are captured by reference because the reaction is written before they are assigned; it
    // first runs at the tap.
    Shared<Sprite> first;
    Shared<Sprite> third;
    first = addArea('a', [&] {
        scene->unregisterAnonymousTouchArea(first);
        scene->unregisterAnonymousTouchArea(third);
    });
    addArea('b');
    third = addArea('c');
    addArea('d');
    game().tap({100, 100});
    // The first area removes itself and the third while the down is being handed round. The second
    // must not be skipped, and the third must no longer be called.
    EXPECT_EQ(called, "abd");
}

TEST_F(SceneTest, ACancelledTouchFreesItsSlotAndAThirdFingerIsIgnored) {
    addArea('a');
    touch(engine::TouchPhase::Began, 0);
    touch(engine::TouchPhase::Began, 1);
    touch(engine::TouchPhase::Began, 2);
    // Two fingers are the most that count, so the third one changes nothing.
    EXPECT_EQ(events.back().getPointerCount(), 2);
    touch(engine::TouchPhase::Cancelled, 1);
    game().wait(1.5);
    touch(engine::TouchPhase::Ended, 0);
    // The cancelled finger no longer counts, and the one being lifted still does.
    EXPECT_EQ(events.back().getPointerCount(), 1);
    // Event times are in milliseconds, here the 1.5 s waited.
    EXPECT_NEAR(events.back().getTime(), 1500, 1);
}

TEST_F(SceneTest, TheWheelReachesNoArea) {
    addArea('a');
    game().wheel({100, 100}, 1);
    game().wheel({100, 100}, -1);
    EXPECT_TRUE(events.empty());
    game().tap({100, 100});
    EXPECT_EQ(called, "a");
}

TEST_F(SceneTest, RegisteringAnAreaTwiceIsReported) {
    const auto sprite = scene->add<Sprite>();
    scene->registerTouchArea(sprite);
    scene->registerTouchArea(sprite);
    // The first registration is in order; the second gives the one problem.
    EXPECT_EQ(game().takeProblems().size(), 1u);
}

TEST_F(SceneTest, TheCameraStaysOverTheIsland) {
    struct Case {
        float zoom;
        engine::Vec2 wanted;
        engine::Vec2 allowed;
    };
    // At zoom 1, x is held between -340 and 820 and y between -1170 and -410; the fourth case lies
    // inside and is left alone. The limits change with the zoom: at a quarter, the x limit of 820
    // becomes 205.
    constexpr Case cases[] = {{1, {900, 0}, {820, -410}},
                              {1, {-900, 0}, {-340, -410}},
                              {1, {0, -1300}, {0, -1170}},
                              {1, {-200, -600}, {-200, -600}},
                              {0.25f, {900, -900}, {205, -52.5f}}};
    for (const Case& test : cases) {
        // The zoom comes first, since the position is limited by the zoom in force when it is set.
        scene->setScale(test.zoom);
        scene->setCameraPosition(test.wanted);
        EXPECT_EQ(scene->getLayer()->getPosition(), test.allowed) << test.wanted.x << ", " << test.wanted.y;
    }
}

} // namespace
