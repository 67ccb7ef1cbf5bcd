/*
 * Drives a window with buttons and a scrolling list through taps, drags and wheel turns, and
 * checks what gets pressed, selected or scrolled. Button presses append letters to a string, and
 * the rows' selection is read as a row of marks, so one comparison covers the whole state. The
 * list's offset is 0 at the top and negative when scrolled down; it can go past either end for a
 * while and springs back as time passes.
 */
#include "adapter/widgets/UIRadioGroup.h"
#include "adapter/widgets/UIWindow.h"
#include "support/EmptySceneTest.h"

namespace {

/// A window with a list that is 100 high, at (100, 100), whose rows are 36 high.
class WidgetTest : public EmptySceneTest {
protected:
    void SetUp() override {
        // The base creates the scene that the window is added to, so it has to run first.
        EmptySceneTest::SetUp();
        window = scene->add<UIWindow>(scene.get());
        window->addScrollView(list);
        window->show();
    }

    Shared<UIButton> addButton(char letter, int priority = 1) {
        return window->addButton(
            0, 0, "ok_button.png", [this, letter] { pressed += letter; }, priority);
    }

    void addRows(int count) {
        for (int index = 0; index < count; ++index) {
            const auto row = make<UIButton>(0, 0, "singleListItem.png");
            window->addRow(*list, row);
            group.push_back(row);
        }
    }

    // Aims at the middle of a row in an unscrolled list: row 1 is at y = 100 + 36 + 18 = 154.
    void tapRow(int index) { game().tap({150, 100 + 36 * float(index) + 18}); }

    std::string selection() const {
        std::string marks;
        for (const Shared<UIButton>& row : group.getItems())
            marks += row->isSelected() ? 'x' : '.';
        return marks;
    }

    Shared<UIWindow> window;
    std::shared_ptr<UIScrollView> list = UIScrollView::create(100, 100, {271, 100});
    UIRadioGroup<Shared<UIButton>> group;
    std::string pressed;
};

TEST_F(WidgetTest, OfOverlappingButtonsOnlyTheHighestLiveOneActs) {
    addButton('a');
    addButton('b', 2);
    addButton('c', 2);
    // These two have the highest priority but are disabled and hidden, so they neither act nor
    // block the ones below. Of the two with priority 2, the one added first gets the tap.
    addButton('d', 3)->disable();
    addButton('e', 3)->hide();
    game().tap({10, 10});
    EXPECT_EQ(pressed, "b");
}

TEST_F(WidgetTest, AButtonForgetsATouchThatLeftIt) {
    addButton('a');
    game().press({10, 10});
    game().move({200, 10});
    // Coming back before the release does not revive the press.
    game().move({10, 10});
    game().release();
    EXPECT_EQ(pressed, "");
}

TEST_F(WidgetTest, AButtonMayCloseAndFreeItsOwnWindow) {
    const Weak<UIWindow> watched = window;
    window->addButton(0, 0, "ok_button.png", [this] {
        window->detachAllButtonsAndSprites();
        // The exchange empties the fixture's pointer and keeps the window in a temporary until
        // close returns. After that nothing in the test holds it, though the call came from one of
        // its own buttons.
        std::exchange(window, nullptr)->close();
    });
    game().tap({10, 10});
    EXPECT_TRUE(watched.expired());
}

TEST_F(WidgetTest, ScrollingSelectsNothingAndSpringsBackToTheEnds) {
    addRows(5);
    group.maxSelected = 2;
    tapRow(1);
    // The drag starts on a selected row. It moves the list by its 20 points and must not count as
    // a tap on that row.
    game().drag({150, 160}, {150, 140});
    EXPECT_EQ(selection(), "xx...");
    EXPECT_NEAR(list->getOffset(), -20, 0.01);

    game().drag({150, 190}, {150, 10});
    game().wait(1);
    // Five rows are 180 high in a list of 100, so the furthest lasting offset is -80. The drag of
    // 180 goes past it and the list springs back.
    EXPECT_NEAR(list->getOffset(), 100 - 5 * 36, 0.01);
    game().drag({150, 110}, {150, 310});
    game().wait(1);
    EXPECT_NEAR(list->getOffset(), 0, 0.01);
}

TEST_F(WidgetTest, TheWheelScrollsAListAboutARowANotchAndNoFurtherThanADrag) {
    addRows(5);
    const std::string selected = selection();
    constexpr engine::Vec2 overList{150, 150};
    game().wheel(overList, -1);
    EXPECT_GT(-list->getOffset(), 20);
    EXPECT_LE(-list->getOffset(), 36);
    EXPECT_EQ(selection(), selected);

    game().wheel(overList, -3);
    game().wheel(overList, -3);
    // Six notches would lead far beyond the end, but the list goes at most 20 past it, to -100,
    // before it returns to -80.
    EXPECT_GE(list->getOffset(), 100 - 5 * 36 - 20);
    game().wait(1);
    EXPECT_NEAR(list->getOffset(), 100 - 5 * 36, 0.01);
    EXPECT_TRUE(game().findPicture("singleListItem.png"));

    game().wheel(overList, 3);
    game().wheel(overList, 3);
    EXPECT_LE(list->getOffset(), 20);
    game().wait(1);
    EXPECT_NEAR(list->getOffset(), 0, 0.01);
    // This point is above the list's top at y = 100, so the list does not move.
    game().wheel({150, 50}, -1);
    EXPECT_EQ(list->getOffset(), 0);
}

TEST_F(WidgetTest, TheWheelOverAListMakesNoPinchEvenWhenTheListFits) {
    struct Fingers : engine::TouchReceiver {
        void onTouches(engine::TouchPhase, std::span<const engine::Touch>) override { ++reports; }
        int reports = 0;
    } fingers;
    engine::touchDispatcher().add(fingers);
    addRows(1);
    game().wheel({150, 150}, 1);
    // A single row fits in the list, which therefore cannot scroll, but it still takes the wheel
    // and lets no touches out of it.
    EXPECT_EQ(fingers.reports, 0);
    EXPECT_EQ(list->getOffset(), 0);
    // Away from the list, the same turn reaches the receiver as touches.
    game().wheel({150, 50}, 1);
    EXPECT_GT(fingers.reports, 0);
}

TEST_F(WidgetTest, ARowBelowTheListCannotBePressed) {
    addRows(5);
    // The row's middle is at y = 262, below the list's end at 200. The first row is selected from
    // the start and stays so.
    tapRow(4);
    EXPECT_EQ(selection(), "x....");
}

TEST_F(WidgetTest, AShorterListComesBackIntoView) {
    addRows(9);
    game().drag({150, 190}, {150, 10});
    // The offset still belongs to nine rows here; with one row left, it has to be back at 0 after
    // a single frame.
    list->clearContents();
    addRows(1);
    game().step();
    EXPECT_EQ(list->getOffset(), 0);
    EXPECT_TRUE(game().showsPicture("singleListItem.png"));
}

TEST_F(WidgetTest, AFullGroupDropsItsLastRowAndKeepsOneSelected) {
    addRows(3);
    group.maxSelected = 2;
    // Row 0 starts selected and, being alone, stays so when tapped. With rows 0 and 2 the group is
    // full, so row 1 pushes out row 2. Row 0 can then be tapped off, but row 1, again the last one
    // left, cannot.
    const std::pair<int, const char*> taps[] = {{0, "x.."}, {2, "x.x"}, {1, "xx."}, {0, ".x."}, {1, ".x."}};
    for (const auto& [row, expected] : taps) {
        tapRow(row);
        EXPECT_EQ(selection(), expected);
    }
}

} // namespace
