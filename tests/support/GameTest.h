#pragma once

#include "replay/Landmarks.h"

#include <gtest/gtest.h>

#include <optional>

/// Runs the real game without a window. Each test starts in the main menu, with no saved games; a message box or a
/// missing asset fails it.
class GameTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    replay::Driver& game() { return *driver; }

    void tapMainMenu(replay::MainMenuButton button) { game().tap(findButton(game(), button)); }
    /// Goes from the main menu to a new island, with the opening story dismissed.
    void startNewGame();
    /// Taps through story windows until none has been open for a second.
    void dismissStory();
    /// Opens the island's slide-in menu and taps the button of a hud::MainHUD::MenuCode.
    void chooseFromMenu(int code);
    /// Saves, goes to the main menu and loads the game again.
    void reload();
    /// Ends the program without saving and starts it again, with the current options and the saved games kept.
    void relaunch();

    /// Change them in a fixture's constructor, or before relaunch().
    replay::Options options{.console = true};

private:
    replay::TemporaryDirectory saveDirectory;
    std::optional<replay::Driver> driver;
};
