#include "support/GameTest.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* menuButton = "mainMenuButton.png";
constexpr const char* nextButton = "Next_button.png";
constexpr engine::Vec2 confirmButton{290, 220};
constexpr double startPictureSeconds = 5;
constexpr int mostStoryTaps = 200;

void require(bool condition, const char* otherwise) {
    if (!condition)
        throw replay::Failure(otherwise);
}

} // namespace

void GameTest::SetUp() {
    saveDirectory = testing::TempDir() + "bosunvale-test-XXXXXX";
    ASSERT_TRUE(mkdtemp(saveDirectory.data()));
    if (options.saveDirectory.empty())
        options.saveDirectory = saveDirectory;
    relaunch();
}

void GameTest::TearDown() {
    if (driver)
        for (const std::string& problem : driver->takeProblems())
            ADD_FAILURE() << problem;
    driver.reset();
    std::filesystem::remove_all(saveDirectory);
}

void GameTest::relaunch() {
    driver.emplace(options);
    require(game().waitUntil([this] { return game().showsPicture(menuButton); }, 5), "the main menu did not appear");
}

void GameTest::startNewGame() {
    // The leftmost of the menu's buttons is drawn first.
    const auto nodes = game().screen();
    const auto newGame = std::ranges::find(nodes, menuButton, &replay::ScreenNode::content);
    require(newGame != nodes.end(), "the main menu is not showing");
    game().tap(newGame->box.center());
    game().tap(confirmButton);
    require(game().waitUntil([this] { return game().state().scene == "island"; }, 10), "the new game did not start");
    game().wait(startPictureSeconds);
    dismissStory();
    // The story goes on once the ship has been shown.
    require(game().waitUntil([this] { return game().showsPicture(nextButton); }, 15), "the story did not go on");
    dismissStory();
}

void GameTest::dismissStory() {
    std::optional<replay::ScreenNode> button;
    const auto findButton = [&] {
        button = game().findPicture(nextButton);
        if (!button)
            button = game().findPicture("ok_button.png");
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
    std::erase_if(buttons, [](const replay::ScreenNode& node) { return node.content != "button.png"; });
    require(code < std::ssize(buttons), "the menu did not open");
    game().tap(buttons[code].box.center());
}
