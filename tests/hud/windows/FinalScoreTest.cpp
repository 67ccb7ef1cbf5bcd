/*
 * Follows the final score from the window at the end of the story to the highscore list of the
 * main menu, and checks that the window can be closed after its story is gone. Both tests mark the
 * game as finished, ask the story events for the window and wait until the HUD has it attached.
 */
#include "app/Shortcuts.h"
#include "controller/StoryEvents.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "support/GameTest.h"

using FinalScoreTest = GameTest;

TEST_F(FinalScoreTest, TheScoreThatEndsTheStoryIsTheMainMenusHighscore) {
    startNewGame();
    // The money counts a hundredth, 12345 x 0.01 = 123.45, and seven quests give 7 x 10 = 70.
    island().setMoney(12345);
    island().modifyGameStatistics().addQuestsDoneCount(7);
    island().setGameFinished(true);
    hub().getStoryEvents()->showHighscoreWindow();
    ASSERT_TRUE(game().waitUntil([] { return mainHud().isSomethingAttached(); }, 50));

    // Kept as text now, because the test leaves the island before it looks for the score again.
    const std::string score = toString(island().getGameStatistics().calculateHighscore());
    for (const char* text : {"12345 x 0.01", "123.45", "7 x 10", score.c_str()})
        EXPECT_TRUE(game().showsText(text)) << text;
    // While the score is open, a tap on the bottom menu must not open that menu.
    game().tapPicture("hudBottomMenu.png");
    EXPECT_FALSE(mainHud().isMenuAttached());

    game().tapPicture(localized("okButtonFile"));
    // With the score off the screen here, finding it later proves that the list shows it.
    EXPECT_FALSE(game().showsText(score));
    chooseFromMenu(hud::MainHUD::EXIT);
    game().tapPicture(localized("pauseHomeButtonFile"));
    game().wait(2);
    game().tapText(localized("mainMenuHighScores"));
    EXPECT_TRUE(game().showsText(score));
}

TEST_F(FinalScoreTest, AScoreWindowThatOutlivesItsStoryClosesWithoutIt) {
    startNewGame();
    island().setGameFinished(true);
    const Weak<controller::StoryEvents> waiting = hub().getStoryEvents();
    hub().getStoryEvents()->showHighscoreWindow();
    ASSERT_TRUE(game().waitUntil([] { return mainHud().isSomethingAttached(); }, 50));

    // The story, and with it the step that waits for the window, is gone.
    hub().setStoryEvents(make<controller::StoryEvents>());
    // Expiry proves that nothing else, the window included, keeps the old story events alive.
    ASSERT_TRUE(waiting.expired());
    game().tapPicture(localized("okButtonFile"));
    EXPECT_FALSE(mainHud().isSomethingAttached());
    // Lets a second pass, so that anything still pending after the close runs within the test.
    game().wait(1);
}
