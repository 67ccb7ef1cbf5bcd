/*
 * Plays the main menu with simulated touches and typing: the form for a new game, the buttons, and
 * the walkers that pass behind them. Tests tap fixed points or look up pictures and texts on the
 * current screen, then check the hub or the island that the form has started. confirmForm() leads
 * from the menu to the island, and waitForWalker() bridges the time until somebody passes. The
 * launch test builds its own application instead, since there the menu itself must fail.
 */
#include "app/GameApplication.h"
#include "app/Shortcuts.h"
#include "engine/Director.h"
#include "engine/PackageTest.h"
#include "island/GameScene.h"
#include "support/GameTest.h"

#include <fstream>
#include <optional>

namespace {

constexpr engine::Vec2 newGameButton{80, 295};
constexpr engine::Vec2 loadButton{240, 295};
constexpr engine::Vec2 highscoreButton{400, 295};
constexpr engine::Vec2 soundButton{453, 27};
constexpr engine::Vec2 informationButton{453, 77};
constexpr engine::Vec2 exitButton{453, 127};
constexpr engine::Vec2 pirateNameBox{250, 108};
constexpr engine::Vec2 islandNameBox{250, 136};

class MainMenuTest : public GameTest {
protected:
    void confirmForm() {
        game().tapPicture(localized("mainMenuButtonConfirmStart"));
        // The island appears some frames after the tap, so island() may be used only once this
        // wait is over. A failed ASSERT_TRUE leaves just this method, not the calling test.
        ASSERT_TRUE(game().waitUntil([this] { return game().state().scene == "island"; }, 1));
    }

    /// The middle of the first walker to be in the area.
    engine::Vec2 waitForWalker(const engine::Rect& area = {50, 0, 350, 320}) {
        // Looks twice per second of game time, for at most 500 seconds. The default area ends at x
        // = 400, short of the buttons at x = 453, which would take the tap themselves.
        for (int looks = 0; looks < 1000; ++looks, game().wait(0.5))
            for (const replay::ScreenNode& node : game().screen())
                if (node.content.starts_with("pirate0") && area.contains(node.box.center()))
                    return node.box.center();
        throw replay::Failure("nobody came by");
    }
};

TEST_F(MainMenuTest, TheFormHandsItsNamesToTheNewGame) {
    game().tap(newGameButton);
    game().tap(pirateNameBox);
    game().type("Zoë");
    game().tap(islandNameBox);
    game().type(std::string(30, 'W'));
    const engine::Rect box = game().findPicture(localized("mainMenuInput"))->box;
    // W is among the widest letters, so a name full of them is a hard case for the box. Of the 30
    // typed, 22 are kept.
    EXPECT_LT(game().findText("WWW")->box.right(), box.right());

    confirmForm();
    EXPECT_EQ(island().getAlterEgoName(), "Zoë");
    EXPECT_EQ(island().getIslandName(), std::string(22, 'W'));
    const std::vector<std::string> event{"DeviceUtils", "flurryLogParams", "startGame", "type", "new"};
    EXPECT_EQ(std::ranges::count(game().getHostCalls(), event), 1);
}

TEST_F(MainMenuTest, BlanksThatASaveWouldDropAreNoPartOfAName) {
    game().tap(newGameButton);
    game().tap(pirateNameBox);
    game().type(" Long  Tom ");
    game().tap(islandNameBox);
    // A name of nothing but blanks counts as empty, so one from the list is taken instead.
    game().type("  ");
    confirmForm();
    EXPECT_EQ(island().getAlterEgoName(), "Long Tom");
    EXPECT_EQ(std::ranges::count(resources().getStringArray("islandNames"), island().getIslandName()), 1);
}

TEST_F(MainMenuTest, BytesThatASaveWouldReadAsNoCharacterAreReplacedInAName) {
    game().tap(newGameButton);
    game().tap(pirateNameBox);
    // The byte ff is never valid in UTF-8, c3 lacks its second byte and e6 b5 its third. Each
    // stray byte is replaced by itself, which gives two marks at the end, while the complete
    // character survives.
    game().type("Tom\xff\xc3 海\xe6\xb5");
    confirmForm();
    EXPECT_EQ(island().getAlterEgoName(), "Tom\uFFFD\uFFFD 海\uFFFD\uFFFD");
}

TEST_F(MainMenuTest, AnUntouchedFormTakesNamesThatSuitTheGender) {
    game().tap(newGameButton);
    game().tapPicture(localized("newGamePlayerFemale"));
    confirmForm();
    EXPECT_EQ(std::ranges::count(resources().getStringArray("femalePirates"), island().getAlterEgoName()), 1);
    EXPECT_EQ(std::ranges::count(resources().getStringArray("islandNames"), island().getIslandName()), 1);
}

TEST_F(MainMenuTest, EmptyListsOfNamesAndTipsGiveEmptyTexts) {
    const std::filesystem::path package = engine::platform().packageDirectory;
    const std::filesystem::path edited = game().getSaveDirectory();
    std::filesystem::create_directory(edited / "assets");
    std::ofstream(edited / "assets/strings-default.xml") << "<r/>";
    // Looked up beforehand, because the edited texts would give an empty string for it.
    const std::string confirmButton = localized("mainMenuButtonConfirmStart");
    // The edited texts stand in for the game's own while the form is confirmed.
    ResourceManager* const gamesOwn = ResourceManager::s_instance;
    std::optional<ResourceManager> editedTexts;
    engine::platform().packageDirectory = edited;
    // The new manager takes the place of s_instance and reads from the edited directory. The
    // directory is changed back at once, so that pictures still come from the real package.
    editedTexts.emplace();
    engine::platform().packageDirectory = package;

    game().takeProblems();
    game().tap(newGameButton);
    game().tapPicture(confirmButton);
    editedTexts.reset();
    ResourceManager::s_instance = gamesOwn;
    game().step();
    EXPECT_EQ(island().getIslandName(), "");
}

TEST_F(MainMenuTest, ButtonsHiddenByAWindowDoNotAct) {
    for (const engine::Vec2 opener : {newGameButton, loadButton, highscoreButton, informationButton}) {
        relaunch();
        game().tap(opener);
        game().tap(soundButton);
        game().tap(exitButton);
        ASSERT_FALSE(game().hasEnded());
        EXPECT_TRUE(hub().isSoundOn());
    }
}

TEST_F(MainMenuTest, AButtonActsOnlyOnATouchThatBeganAndEndedOnIt) {
    // The touch begins on one button and ends on another, so neither may act.
    game().drag(soundButton, exitButton);
    ASSERT_FALSE(game().hasEnded());
    EXPECT_TRUE(hub().isSoundOn());
    game().tap(soundButton);
    EXPECT_FALSE(hub().isSoundOn());
    game().tap(soundButton);
    EXPECT_TRUE(hub().isSoundOn());
}

TEST_F(MainMenuTest, ExitFreesTheGameOnlyOnceItsTouchIsOver) {
    const engine::Touch finger[] = {{0, exitButton}};
    // Dispatching the touch by hand leaves out the frame that follows, so the state between the
    // two can be checked.
    engine::touchDispatcher().dispatch(engine::TouchPhase::Began, finger);
    engine::touchDispatcher().dispatch(engine::TouchPhase::Ended, finger);
    // The menu must outlive its own touch handler: freeing it in there would destroy the objects
    // whose code is still running.
    ASSERT_TRUE(BosunvaleActivity::s_instance);
    const Weak<MainMenuScene> menu = hub().getMainMenuScene();

    game().step();
    EXPECT_TRUE(game().hasEnded());
    EXPECT_TRUE(menu.expired());
    EXPECT_FALSE(ResourceManager::s_instance);
}

TEST_F(MainMenuTest, ATapCallsTheSaucerButTheWheelDoesNot) {
    game().wheel(waitForWalker(), 1);
    game().wait(1);
    EXPECT_FALSE(game().showsPicture("saucer.png"));

    game().tap(waitForWalker());
    game().wait(1);
    EXPECT_TRUE(game().showsPicture("beam.png"));
    game().wait(1.5);
    EXPECT_FALSE(game().showsPicture("saucer.png"));
}

TEST_F(MainMenuTest, AWalkerBehindAButtonDoesNotTakeItsTap) {
    // Waits until a walker is right behind the exit button, so that both lie under the same point.
    // The end of the game shows that the button took the tap.
    game().tap(waitForWalker(game().findPicture("mainMenuButtonExit.png")->box));
    EXPECT_TRUE(game().hasEnded());
}

using LaunchTest = engine::PackageTest;

TEST_F(LaunchTest, AMenuThatCannotBeBuiltEndsTheProgramWithTheReason) {
    writeAsset("settings.xml", "<r><item name='saveKey'>" + std::string(60, 'k') + "</item></r>");
    engine::platform().silent = true;
    engine::director().setFrameSize({480, 320});
    GameApplication application;
    ASSERT_TRUE(application.onLaunch());
    // Throws while the menu's button picture is being loaded, which happens in the updates below:
    // onLaunch() has already succeeded by then.
    engine::platform().onBadAsset = [](const std::string& file) {
        if (file == replay::mainMenuButton)
            throw std::runtime_error("no buttons");
    };
    engine::director().update(0);
    engine::director().update(0);
    EXPECT_TRUE(engine::director().hasEnded());
    EXPECT_TRUE(engine::director().getFailure().ends_with("no buttons"));
}

} // namespace
