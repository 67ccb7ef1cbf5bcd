/*
 * Plays a new game through taps, drags, wheel turns and waits, and checks what the HUD then shows.
 * Most tests compare the nodes on the screen, found by text or picture name, with values taken
 * from the island or the resources. Time passes only as the tests wait or step, so a check that
 * follows an animation needs a wait long enough for it. The last fixture repeats its test on
 * several screen sizes.
 */
#include "creatures/Ship.h"
#include "engine/Director.h"
#include "hud/FlyingAmount.h"
#include "hud/controls/FameDisplay.h"
#include "structures/Building.h"
#include "support/NewGameTest.h"

using hud::MainHUD;

namespace {

using HudTest = NewGameTest;

// Read from the resources so that the waits follow the configured day: 2 seconds a day would make
// a week of 14.
double weekSeconds() {
    return 7 * resources().getInteger("seconds_per_day");
}

TEST_F(HudTest, TheCalendarRunsUnderTheSlideInMenuAndStopsUnderAWindow) {
    tapOn(*mainHud().getMenuButton());
    const int weeks = game().state().weeks;
    game().wait(weekSeconds());
    EXPECT_EQ(game().state().weeks, weeks + 1);
    tapOn(*mainHud().getMenuButton());

    // Each window is paired with the picture that closes it, which also names the window when a
    // check fails.
    const std::pair<MainHUD::MenuCode, std::string> windows[] = {{MainHUD::BUILD, localized("cancelButtonFile")},
                                                                 {MainHUD::HELP, replay::cancelButton},
                                                                 {MainHUD::EXIT, localized("pauseResumeButtonFile")}};
    for (const auto& [code, wayOut] : windows) {
        chooseFromMenu(code);
        // Read after the window has opened, since a week may have ended on the way there.
        const int openedIn = game().state().weeks;
        // With a window open, the menu button must not slide the menu in.
        tapOn(*mainHud().getMenuButton());
        EXPECT_FALSE(mainHud().isMenuAttached()) << wayOut;
        game().wait(weekSeconds());
        EXPECT_EQ(game().state().weeks, openedIn) << wayOut;

        game().tapPicture(wayOut);
        // The interrupted week goes on from where it stopped, so at most one week is left; the
        // extra half is slack.
        EXPECT_TRUE(game().waitUntil([&] { return game().state().weeks > openedIn; }, 1.5 * weekSeconds())) << wayOut;
    }
}

TEST_F(HudTest, AMenuButtonActsOnlyWhereItWasPressed) {
    tapOn(*mainHud().getMenuButton());
    // Lets the menu finish sliding in, because the button centres are read once and used for all
    // the gestures below.
    game().wait(1.5);
    const engine::Vec2 help = replay::centerOnScreen(*mainHud().getMenuButtons()[MainHUD::HELP]);
    const engine::Vec2 exit = replay::centerOnScreen(*mainHud().getMenuButtons()[MainHUD::EXIT]);
    // Pressed on one button and released on another: neither may act.
    game().drag(exit, help);
    EXPECT_FALSE(mainHud().isSomethingAttached());

    // Strays to the other button but comes back before the release, so the button first pressed
    // does act and its window shows the island's name.
    game().press(exit);
    game().move(help);
    game().move(exit);
    game().release();
    EXPECT_TRUE(game().showsText(island().getIslandName()));
    game().tapPicture(localized("pauseHomeButtonFile"));
    game().step();
    EXPECT_EQ(game().state().scene, "menu");
}

TEST_F(HudTest, EveryHelpPageHasItsPlaceholdersFilledAndTheLastOneIsRemembered) {
    chooseFromMenu(MainHUD::HELP);
    EXPECT_TRUE(game().showsText(island().getIslandName()));
    // Takes the help page to be a text node taller than 50 points. If several qualify, the last in
    // screen order wins; if none does, the result is empty.
    const auto pageText = [this] {
        std::string longest;
        for (const replay::ScreenNode& node : game().screen())
            if (node.kind == replay::Kind::Text && node.box.height > 50)
                longest = node.content;
        return longest;
    };
    std::string page = pageText();
    for (const char* tab : {"monstersHelp.png", "buildingHelp.png", "eventsHelp.png", "pirateHelp.png"}) {
        game().tapPicture(tab);
        // std::exchange stores the new page and hands back the previous one, so each tab is
        // compared with the tab before it. Nothing steps the game between the two readings, so
        // both see the same page.
        EXPECT_NE(std::exchange(page, pageText()), pageText()) << tab;
        EXPECT_FALSE(game().showsText("%armoury") || game().showsText("%island")) << tab;
    }
    game().tapPicture(replay::cancelButton);
    chooseFromMenu(MainHUD::HELP);
    // After the loop this holds the text of the last tab tapped, which the reopened window must
    // show again.
    EXPECT_EQ(pageText(), page);
}

TEST_F(HudTest, TheWheelScrollsTheHelpPageAndZoomsNothingBehindIt) {
    chooseFromMenu(MainHUD::HELP);
    const auto pageTop = [this] {
        for (const replay::ScreenNode& node : game().screen())
            if (node.kind == replay::Kind::Text && node.box.height > 50)
                return node.box.y;
        throw replay::Failure("no help page");
    };
    const float top = pageTop();
    const float zoom = island().getScale();
    constexpr engine::Vec2 overPage{240, 150};
    game().wheel(overPage, -2);
    EXPECT_LT(pageTop(), top - 20);
    // Turns back one notch more than it went down, so the page is pushed past its top and must
    // come to rest exactly where it began.
    game().wheel(overPage, 3);
    game().wait(1);
    EXPECT_FLOAT_EQ(pageTop(), top);
    EXPECT_FLOAT_EQ(island().getScale(), zoom);
}

TEST_F(HudTest, BottleMessagesScrollInOrderAndOneThatWaitsIsNotRepeated) {
    // Messages from the start of the game have to be gone first, or they would scroll ahead of the
    // ones added here.
    ASSERT_TRUE(game().waitUntil([] { return mainHud().getInfoMessage()->getMessages().empty(); }, 60));
    for (const char* text : {"A fair wind from the east", "Sails on the horizon", "A fair wind from the east"})
        mainHud().addMessage(text);
    game().wait(1);
    EXPECT_TRUE(game().showsText("A fair wind"));
    EXPECT_FALSE(game().showsText("Sails on"));
    // Once the second message shows, the first must not be seen for 15 seconds. That proves both
    // that the strip shows one message at a time and that the repeated third one was dropped.
    ASSERT_TRUE(game().waitUntil([this] { return game().showsText("Sails on"); }, 10));
    EXPECT_FALSE(game().waitUntil([this] { return game().showsText("A fair wind"); }, 15));
}

TEST_F(HudTest, TheBottleStripLiesOverAWindowOnlyWhileAMessageScrolls) {
    // The position in the screen's node list stands for depth: a later node lies nearer the
    // viewer. Content that is not found gets the list's size, so it counts as lying above
    // everything.
    const auto depthOf = [&](const std::string& content) {
        const std::vector<replay::ScreenNode> nodes = game().screen();
        return std::ranges::find(nodes, content, &replay::ScreenNode::content) - nodes.begin();
    };
    const std::string strip = localized("hudNotificationBackFile");
    ASSERT_TRUE(game().waitUntil([] { return mainHud().getInfoMessage()->getMessages().empty(); }, 60));
    chooseFromMenu(MainHUD::HELP);
    mainHud().addMessage("No");
    game().wait(1);
    // While the message scrolls, the order from back to front is the window's button, the strip,
    // the text, and then the bottle and the bottom menu, which hide the ends of the text.
    EXPECT_LT(depthOf("cancel_button.png"), depthOf(strip));
    EXPECT_LT(depthOf(strip), depthOf("No"));
    EXPECT_LT(depthOf("No"), depthOf(localized("hudBottleFile")));
    EXPECT_LT(depthOf("No"), depthOf(localized("hudBottomMenuFile")));
    // Has to outlast the scrolling, after which the strip drops back behind the window.
    game().wait(10);
    EXPECT_LT(depthOf(strip), depthOf("cancel_button.png"));
}

TEST_F(HudTest, TheDetailBarTellsOfWhatWasTappedAndLeavesAtATapOnTheSea) {
    // Relies on the harbour being the first building of a new island.
    const auto harbour = island().getBuildings().front();
    game().tapPicture("buildingHarbor.png");
    game().wait(1);
    EXPECT_TRUE(game().showsText(harbour->getDescription()));

    game().tapPicture("ship00.png");
    game().wait(1);
    EXPECT_TRUE(game().showsText(island().getShip()->getName()));
    EXPECT_FALSE(game().showsText(harbour->getDescription()));

    // A point that must be open sea, clear of buildings, the ship and the HUD.
    game().tap({440, 220});
    game().wait(1);
    EXPECT_FALSE(game().showsText(island().getShip()->getName()));
}

TEST_F(HudTest, TheFameBoxShowsTheNextPiratesThresholdAndAtMostFourDigits) {
    // The threshold is still the second level's, although the fame set below lies far beyond: only
    // the first number is capped, so a threshold of 50 would read "9999/50".
    const std::string next = "/" + toString(resources().getIntegerArray("fame_level")[1]);
    mainHud().getFameDisplay()->setFame(12'000);
    game().wait(1);
    EXPECT_TRUE(game().showsText("9999" + next));
}

TEST_F(HudTest, AYearOfThreeDigitsKeepsClearOfTheMonthsSign) {
    // The month's sign begins this far into the clock's picture.
    constexpr float monthSign = 31;
    const float clock = game().findPicture(localized("hudTopClockFile"))->box.x;
    const engine::Size opened = engine::director().getFrameSize();
    for (const int year : {88, 256, 999}) {
        mainHud().updateGameTime(year, 3, 4);
        // The first pass checks the window as it opened, the second the same date after enlarging,
        // with no new call to set the time.
        game().step();
        // Also in a window that is enlarged afterwards, before the next week comes.
        for (const engine::Size window : {opened, engine::Size{1200, 800}}) {
            game().resize(window);
            const auto shown = game().findText(toTwoDigits(year));
            const auto month = game().findText("03");
            ASSERT_TRUE(shown && month) << year;
            EXPECT_LE(shown->box.right(), clock + monthSign) << year << " in " << window.width;
            EXPECT_NEAR(shown->box.y + shown->box.height / 2, month->box.y + month->box.height / 2, 0.5) << year;
            // Only a year of two digits must be as tall as the month; a longer one may be drawn
            // smaller to fit before the sign.
            if (year < 100) {
                EXPECT_NEAR(shown->box.height, month->box.height, 0.5);
            }
        }
        game().resize(opened);
    }
}

/// The screen's scale, pixels to a design point, is 1, 2 and 3 in these.
class FlyingAmountTest : public NewGameTest, public testing::WithParamInterface<engine::Size> {
protected:
    // Set in the constructor, which runs before SetUp, so the game already starts at this size.
    FlyingAmountTest() { options.size = GetParam(); }
};

TEST_P(FlyingAmountTest, AnAmountShrinksToItsOwnSizeOnAnyScreen) {
    hud::flyAmountToMoney(1234);
    // Shrunk, and not yet fading out.
    game().wait(0.35);
    const auto amount = game().findText("1234");
    ASSERT_TRUE(amount);
    const float scale = hub().getScaleModifier();
    // Measures the font at the pixel size used on this screen and converts back to design points:
    // at scale 3 that is a 36-pixel font, divided by 3. The result should be nearly equal on all
    // the screens.
    const float naturalHeight =
        engine::getFontDimensions("1234", pools::Fonts::boldFile, int(12 * scale), 0).height / scale;
    EXPECT_NEAR(amount->box.height, naturalHeight, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, FlyingAmountTest,
                         testing::Values(engine::Size{480, 320}, engine::Size{960, 640}, engine::Size{1440, 960}));

} // namespace
