/*
 * Leaves the program from the menu, the island and a battle, and checks that the scenes, the story
 * and the services are gone afterwards. Weak pointers taken before the exit tell whether anything
 * of the game outlived it, and the services' instance pointers tell whether they were freed. The
 * shutdown is run twice in a row, since the player's exit is followed by the host's own.
 */
#include "app/GameApplication.h"
#include "balloon/BalloonGenerator.h"
#include "balloon/BalloonManager.h"
#include "balloon/TipBalloonManager.h"
#include "battle/BattleScene.h"
#include "controller/StoryEvents.h"
#include "factories/EnemyFactory.h"
#include "factories/PanelFactory.h"
#include "factories/PirateFactory.h"
#include "factories/QuestFactory.h"
#include "hud/QuestProgressBar.h"
#include "hud/windows/tacticsMap/TacticsMap.h"
#include "menu/MainMenuScene.h"
#include "pools/Fonts.h"
#include "saves/SaveAndLoad.h"
#include "saves/WriteReadEncryptUtils.h"
#include "support/QuestTest.h"

namespace {

/// What the hub holds of a game, watched from outside.
struct Held {
    // Weak pointers do not keep anything alive. They are filled when the struct is made, so it has
    // to be made before the exit.
    Weak<MainMenuScene> menu = hub().getMainMenuScene();
    Weak<GameScene> island = hub().getGameScene();
    Weak<hud::MainHUD> hud = hub().getHud();
    Weak<BattleScene> battle = hub().getBattleScene();
    Weak<controller::StoryEvents> story = hub().getStoryEvents();

    // A pointer that was empty from the start, such as the battle outside a fight, counts as freed
    // too.
    bool allFreed() const {
        return menu.expired() && island.expired() && hud.expired() && battle.expired() && story.expired();
    }
};

bool anyServiceLeft() {
    return ResourceManager::s_instance || pools::Fonts::s_instance || balloon::BalloonGenerator::s_instance ||
           balloon::BalloonManager::s_instance || SaveAndLoad::s_instance || factories::PanelFactory::s_instance ||
           factories::PirateFactory::s_instance || factories::EnemyFactory::s_instance ||
           factories::QuestFactory::s_instance || WriteReadEncryptUtils::s_instance || TipBalloonManager::s_instance;
}

/// Leaves the program from each place the player can be in; with the sanitizers, freeing in the wrong order or twice
/// stops the test.
class ExitingTest : public QuestTest {
protected:
    void sailOut() {
        chooseFromMenu(hud::MainHUD::MISSION);
        game().tapPicture(replay::okButton);
        game().tapPicture(replay::okButton);
        // The progress bar exists once the voyage has begun, so waiting for it makes sure that the
        // quest is running.
        await("the voyage", [] { return mainHud().getQuestProgressBar() != nullptr; });
    }

    void fight() {
        sailOut();
        // The battle does not start by itself: the tactics map opens first, and the fight is
        // chosen there.
        await("a battle", [] { return mainHud().getTacticsMap()->isShown(); });
        tapFight();
        // Blows are being struck.
        game().wait(3);
        ASSERT_TRUE(hub().isInBattle());
    }

    /// The player's exit, and after it the host's, when it frees the application.
    void exitTwice() {
        const Held held;
        BosunvaleActivity::exitGame();
        // One frame is run after the request before the game is checked to have ended.
        game().step();
        ASSERT_TRUE(game().hasEnded());
        EXPECT_TRUE(held.allFreed());
        EXPECT_FALSE(anyServiceLeft());
        EXPECT_FALSE(BosunvaleActivity::s_instance);

        // Everything is gone already, so this second pass must find nothing to free and must not
        // create a service anew.
        GameApplication::running()->uninitializeSingletons();
        EXPECT_FALSE(anyServiceLeft());
        EXPECT_FALSE(BosunvaleActivity::s_instance);
    }
};

TEST_F(ExitingTest, FromTheMainMenu) {
    mainHud().displayPauseWindow();
    game().tapPicture(localized("pauseHomeButtonFile"));
    replay::awaitMainMenu(game());
    exitTwice();
}

TEST_F(ExitingTest, FromTheIslandDuringAVoyage) {
    sailOut();
    ASSERT_TRUE(island().isQuestInProgress());
    exitTwice();
}

TEST_F(ExitingTest, FromABattle) {
    fight();
    exitTwice();
}

TEST_F(ExitingTest, TheHubGoesOnceAndAfterTheServices) {
    // A pirate of the hub's tells what is left when the hub lets go of it.
    int freed = 0;
    // Starts as true, so the test also fails if the pirate is never freed.
    bool servicesLeft = true;
    // The deleter runs when the last reference to the pirate is dropped. It records at that moment
    // whether a service still exists, which shows the order, and the count shows that it happens
    // once.
    hub().addPirateToMissionTeam(
        Shared<creatures::Pirate>(new creatures::Pirate("R::id::pirate01"), [&](creatures::Pirate* pirate) {
            ++freed;
            servicesLeft = anyServiceLeft();
            delete pirate;
        }));
    exitTwice();
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(servicesLeft);
}

TEST_F(ExitingTest, TheHostFreesABattleThatThePlayerDidNotLeave) {
    fight();
    const Held held;
    // The old application is freed in the middle of a battle, without the player's exit, and a new
    // one takes its place; that is why the activity exists again at the end.
    relaunch();
    EXPECT_TRUE(held.allFreed());
    EXPECT_TRUE(BosunvaleActivity::s_instance);
}

} // namespace
