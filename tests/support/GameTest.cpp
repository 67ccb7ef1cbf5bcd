/*
 * Starts, steers and ends the game for each test. SetUp() chooses the save directory and launches
 * the driver, which the other methods reach through game(), and TearDown() reports the problems it
 * gathered. The story and menu helpers find pictures on the screen and tap them, waiting in game
 * time.
 */
#include "support/GameTest.h"

#include "app/Shortcuts.h"
#include "saves/SaveAndLoad.h"

#include <algorithm>

using replay::nextButton;
using replay::require;

namespace {

constexpr int mostStoryTaps = 200;

} // namespace

void GameTest::SetUp() {
    // A directory set by a fixture is kept.
    if (options.saveDirectory.empty())
        options.saveDirectory = saveDirectory.getPath();
    relaunch();
}

void GameTest::TearDown() {
    // The driver is missing if the launch failed. Its problems must be taken before reset()
    // destroys it.
    if (driver)
        for (const std::string& problem : driver->takeProblems())
            ADD_FAILURE() << problem;
    driver.reset();
}

void GameTest::reload() {
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(SaveAndLoad::s_instance->save(false));
    hub().switchToMainMenuScene();
    game().step();
    hub().loadGame(SaveAndLoad::getSaveList().front().manualSave);
    game().step();
}

void GameTest::relaunch() {
    // emplace() destroys the running game before it constructs the next.
    driver.emplace(options);
    replay::awaitMainMenu(game());
}

void GameTest::startNewGame() {
    tapMainMenu(replay::MainMenuButton::NewGame);
    game().tapPicture(localized("mainMenuButtonConfirmStart"));
    replay::awaitIsland(game());
    game().wait(replay::startPictureSeconds);
    dismissStory();
    // The story goes on once the ship has been shown.
    game().await(
        "the next message", [this] { return game().showsPicture(nextButton); }, 15);
    dismissStory();
}

void GameTest::dismissStory() {
    std::optional<replay::ScreenNode> button;
    const auto findButton = [&] {
        // Searched again before each tap, as windows may differ in position.
        button = game().findPicture(nextButton);
        if (!button)
            button = game().findPicture(replay::okButton);
        return button.has_value();
    };
    for (int taps = 0; game().waitUntil(findButton, 1); ++taps) {
        require(taps < mostStoryTaps, "the story does not end");
        game().tap(button->visiblePart.center());
    }
}

void GameTest::chooseFromMenu(int code) {
    game().tapPicture("hudBottomMenu.png");
    game().wait(1);
    auto buttons = game().screen();
    // The code is an index among the nodes that remain, in screen order.
    std::erase_if(buttons, [](const replay::ScreenNode& node) { return node.content != "button.png"; });
    require(code < std::ssize(buttons), "the menu did not open");
    game().tap(buttons[code].box.center());
}
