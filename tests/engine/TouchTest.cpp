/*
 * These tests drive the global touch dispatcher and the director that turns frame pixels into
 * design points. The first test alters the list of receivers from inside a dispatch and counts who
 * was called. The other two set a design size and a frame, then check which part of the design
 * area is visible and how a fitted frame comes out. Dispatcher and director are shared globals, so
 * each director test sets its own sizes before it reads any.
 */
#include "engine/Touch.h"
#include "engine/Director.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Receiver : TouchReceiver {
    void onTouches(TouchPhase /*phase*/, std::span<const Touch> /*touches*/) override {
        ++calls;
        if (reaction)
            reaction();
    }

    int calls = 0;
    std::function<void()> reaction;
};

TEST(TouchTest, ReceiversMayComeAndGoDuringADispatch) {
    Receiver first;
    auto destroyed = std::make_unique<Receiver>();
    Receiver last;
    Receiver joined;
    // One receiver is added twice, yet two dispatches must give it two calls, not four.
    for (Receiver* receiver : {&first, destroyed.get(), &last, &last})
        touchDispatcher().add(*receiver);
    // Runs inside the first dispatch only, because it also removes its own receiver. The newcomer
    // must end with one call, from the second dispatch.
    first.reaction = [&] {
        destroyed.reset();
        touchDispatcher().remove(first);
        touchDispatcher().add(joined);
    };

    const Touch touch[] = {{}};
    touchDispatcher().dispatch(TouchPhase::Began, touch);
    touchDispatcher().dispatch(TouchPhase::Ended, touch);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(last.calls, 2);
    EXPECT_EQ(joined.calls, 1);
}

TEST(TouchTest, TheDesignAreaCoversEveryScreenShape) {
    // The larger of the two ratios sets the scale, and the overhang is cut equally on both sides.
    // For 1280x960 the ratios are 2.667 and 3, so 1280 / 3 = 426.667 points stay visible and (480
    // - 426.667) / 2 = 26.667 are lost at each side.
    const std::pair<Size, Rect> screens[] = {
        {{960, 640}, {0, 0, 480, 320}}, {{1280, 960}, {26.667f, 0, 426.667f, 320}}, {{1920, 1080}, {0, 25, 480, 270}}};
    director().setDesignSize({480, 320});
    for (const auto& [frame, visible] : screens) {
        director().setFrameSize(frame);
        const Vec2 topLeft = director().frameToDesign({0, 0});
        const Vec2 bottomRight = director().frameToDesign({frame.width, frame.height});
        EXPECT_NEAR((topLeft - Vec2{visible.x, visible.y}).length(), 0, 0.01);
        EXPECT_NEAR((bottomRight - Vec2{visible.right(), visible.bottom()}).length(), 0, 0.01);
        EXPECT_NEAR(director().getVisibleArea().height, visible.height, 0.01);
    }
}

TEST(TouchTest, AWindowResizedOverAndOverKeepsTheShapeThatItOpenedWith) {
    director().setDesignSize({480, 320});
    constexpr Size opened{1366, 768};
    constexpr Size maximised{1920, 1080};
    director().setFrameSize(opened);
    const Rect visible = director().getVisibleArea();
    director().fitFrame(maximised);
    // The reference: one fit straight from the opening size. After 600 other fits the same request
    // must give exactly this size, which fails if each fit starts from the rounded result of the
    // one before.
    const Size fittedAtOnce = director().getFrameSize();

    director().setFrameSize(opened);
    // Each size rounds the frame to whole pixels another way.
    const Size sizes[] = {{1200, 800}, {333, 222}, {700, 900}, {1001, 500}, {517, 403}, {1600, 1066}};
    for (int round = 0; round < 100; ++round)
        for (const Size size : sizes)
            director().fitFrame(size);
    director().fitFrame(maximised);
    EXPECT_EQ(director().getFrameSize(), fittedAtOnce);
    director().fitFrame(opened);
    EXPECT_EQ(director().getFrameSize(), opened);
    EXPECT_EQ(director().getVisibleArea(), visible);
}

} // namespace
