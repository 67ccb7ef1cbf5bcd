/*
 * Types lines into the game's console and checks what they do to a new island. One group of tests
 * measures single commands, another plays on until the island is quiet again, and a third fires
 * nearly the whole command list, with bad arguments, at awkward moments. The helpers at the top
 * read their numbers through the global island and HUD, so they work only while a game is running.
 * Rows and commands within a test share one game, so their order matters.
 */
#include "app/Shortcuts.h"
#include "controller/RoundTimer.h"
#include "creatures/Pirate.h"
#include "creatures/Ship.h"
#include "hud/MainHUD.h"
#include "hud/windows/BuildMenu.h"
#include "hud/windows/QuestWindow.h"
#include "hud/windows/tacticsMap/TacticsMap.h"
#include "island/GameScene.h"
#include "saves/SaveAndLoad.h"
#include "support/NewGameTest.h"

namespace {

int countOffers() {
    return std::ssize(mainHud().getQuestWindow()->getQuests());
}

int countPirates() {
    return std::ssize(island().getPirates());
}

int countUnlocked() {
    return std::ssize(mainHud().getBuildMenu()->getAvailableIDs());
}

class ConsoleTest : public NewGameTest {
protected:
    // Takes the first offer with the player's own pirate as the whole team. The quest window must
    // hold at least one offer, since front() of an empty list is undefined.
    void sendPlayerOnAQuest() {
        island().setNextQuest(mainHud().getQuestWindow()->getQuests().front());
        hub().getMissionTeam() = {island().getAlterEgo()};
        island().prepareForBattle();
    }

    /// Closes windows and sits through battles until the island has been quiet for a second.
    bool playUntilQuiet() {
        // Up to 900 game seconds, and the wait comes first, so a command just entered has a second
        // to take effect before the island can count as quiet.
        for (int second = 0; second < 900; ++second) {
            game().wait(1);
            // Quiet alone is not enough: the result is whether the menu works again, so a HUD left
            // locked fails the caller.
            if (!hub().isInBattle() && !island().isQuestInProgress() && !mainHud().isSomethingAttached())
                return mainHud().isMenuEnabled();
            if (game().showsText(localized("startFightButton")))
                game().tapText(localized("startFightButton"));
            // Each picture is looked up afresh after the tap before it, so one pass can go through
            // several windows. Cancel comes last, after the buttons that lead onward.
            for (const char* button : {replay::nextButton, replay::okButton, "okButton.png", replay::cancelButton})
                if (game().showsPicture(button))
                    game().tapPicture(button);
        }
        return false;
    }

    /// All but "exit" and "allstories".
    void runEveryCommand() {
        // 27 commands with 4 arguments each make 108 lines: a negative number, one too large for
        // 32 bits, the smallest 32-bit integer, and no argument at all.
        for (const std::string command :
             {"cha-ching",  "startballoon", "addpirate", "full",           "firstrun",
              "erasesaves", "month",        "saila",     "ship",           "rndquest",
              "testquest",  "quest",        "fps",       "sailfaster",     "secondsperday",
              "additem",    "lotsofitems",  "addxp",     "enablebuilding", "enableallbuildings",
              "afterquest", "fameseq",      "addevent",  "gotobattle",     "rewards",
              "highscore",  "sailh"})
            for (const char* argument : {" -1", " 99999999999", " -2147483648", ""})
                game().console(command + argument);
        // Ends with a valid day length, after the loop above has given the same command its
        // extreme values.
        for (const char* line : {"", " ", "nonsense", "addpirate %s<&", "ship  x", "afterquest R::id::quest1",
                                 "x-factor -1", "x-factor junk", "secondsperday 1"})
            game().console(line);
    }
};

} // namespace

TEST_F(ConsoleTest, CommandsAddWhatTheyName) {
    // The measures are plain function pointers, which lambdas without captures convert to. A gain
    // of 0 marks a line that must change nothing, such as an item command without an item or a
    // quest id in lower case.
    const struct {
        const char* line;
        int (*measure)();
        int gain;
    } cases[] = {
        {"CHA-ching", [] { return island().getMoney(); }, 2000},
        {"addpirate 7", countPirates, 1},
        {"full", countPirates, 5},
        {"rndquest", countOffers, 3},
        {"testquest 9", countOffers, 1},
        {"quest R::id::quest2", countOffers, 1},
        {"quest r::id::quest2", countOffers, 0},
        {"additem item_head01", replay::countStash, 1},
        {"additem", replay::countStash, 0},
        {"lotsofitems", replay::countStash, 16},
        {"enablebuilding R::id::buildingDisco", countUnlocked, 1},
        {"addevent 4", [] { return int(mainHud().getActiveEvents().size()); }, 1},
        {"addevent 11", [] { return int(mainHud().getActiveEvents().size()); }, 0},
        {"sailfaster", [] { return int(island().getAlterEgo()->getSailing()); }, 2},
        {"addxp 5", [] { return int(island().getPirates().back()->getXp()); }, 5},
        {"month 6", [] { return island().getRoundTimer()->getMonth(); }, 6},
        {"x-factor 3", [] { return int(island().getFame()); }, 3},
    };
    // The rows run in order on one island, so only the difference counts: "full" must add 5
    // pirates to those already there, among them the one from "addpirate 7".
    for (const auto& [line, measure, gain] : cases) {
        const int before = measure();
        game().console(line);
        EXPECT_EQ(measure() - before, gain) << line;
    }
    // Index 1 is the pirate that "addpirate 7" brought, next after the player, so the number in
    // the line chose the type.
    EXPECT_EQ(island().getPirates()[1]->getTypeId(), "R::id::pirate07");
    EXPECT_EQ(island().getShipType(), "R::id::ship07");

    const int unlocked = countUnlocked();
    game().console("enableallbuildings");
    EXPECT_GT(countUnlocked(), unlocked);
    game().console("fps");
    game().wait(1);
    EXPECT_TRUE(game().showsText("60 fps"));
    // Saved anew before each line; otherwise the second would find the list already empty and
    // prove nothing.
    for (const char* line : {"firstrun", "erasesaves"}) {
        ASSERT_TRUE(SaveAndLoad::s_instance->save(true));
        game().console(line);
        EXPECT_TRUE(SaveAndLoad::getSaveList().empty()) << line;
    }
    // An amount that is no number leaves the balance at 0, though the first row raised it by 2000.
    game().console("cha-ching junk");
    EXPECT_EQ(island().getMoney(), 0);
    // Has to stay last, as no island is left to measure afterwards.
    game().console("exit");
    EXPECT_TRUE(game().hasEnded());
}

TEST_F(ConsoleTest, CommandsThatOpenAWindowHandTheGameBack) {
    // The second test battle follows one that a lone beginner has lost.
    for (const char* line : {"gotobattle", "gotobattle", "rewards", "rewards lost", "afterquest R::id::quest1",
                             "highscore", "fameseq 3", "allstories"}) {
        game().console(line);
        game().wait(0.5);
        EXPECT_TRUE(mainHud().isSomethingAttached()) << line;
        // Stops the test here on failure, because the next line needs an island without a window
        // or battle.
        ASSERT_TRUE(playUntilQuiet()) << line;
    }
    EXPECT_TRUE(island().isGameFinished());
}

TEST_F(ConsoleTest, AQuestCanFollowALostTestBattle) {
    game().console("gotobattle");
    ASSERT_TRUE(playUntilQuiet());
    // Makes sure that the battle was really lost; with a living player the quest below would not
    // be the case under test.
    ASSERT_FALSE(island().getAlterEgo()->isAlive());
    sendPlayerOnAQuest();
    EXPECT_TRUE(playUntilQuiet());
}

TEST_F(ConsoleTest, TheShipSailsOutAndHomeWithoutAQuest) {
    const float berth = island().getShip()->getX();
    game().console("saila");
    game().wait(10);
    EXPECT_NE(island().getShip()->getX(), berth);
    // The progress bar belongs to quests, so a voyage started by hand must not show one.
    EXPECT_FALSE(mainHud().getQuestProgressBar());
    game().console("sailh");
    game().wait(10);
    EXPECT_NEAR(island().getShip()->getX(), berth, 0.1);
}

TEST_F(ConsoleTest, NoCommandBreaksAQuietIsland) {
    runEveryCommand();
    EXPECT_TRUE(playUntilQuiet());
}

// The shop stays open while every command runs, so those that would open a window or start a
// battle have to hold back. Neither the tactics map nor an OK button may have appeared by the end.
TEST_F(ConsoleTest, NoCommandOpensAWindowOverAnother) {
    chooseFromMenu(hud::MainHUD::SHOP);
    runEveryCommand();
    EXPECT_FALSE(mainHud().getTacticsMap()->isShown());
    EXPECT_FALSE(game().showsPicture("okButton.png"));
    EXPECT_TRUE(playUntilQuiet());
}

TEST_F(ConsoleTest, NoCommandStrandsTheCrewOfAQuest) {
    // Four stages of a quest at which the commands strike: at once, when the player has left the
    // island, when the progress bar shows, and when the tactics map is open.
    const std::function<bool()> moments[] = {
        [] { return true; },
        [] { return island().getAlterEgo()->isAway(); },
        [] { return mainHud().getQuestProgressBar() != nullptr; },
        [] { return mainHud().getTacticsMap()->isShown(); },
    };
    for (const auto& moment : moments) {
        // Each round sends the player out again, which works only because the round before ended
        // quiet and left an offer to take.
        sendPlayerOnAQuest();
        ASSERT_TRUE(game().waitUntil(moment, 120));
        runEveryCommand();
        ASSERT_TRUE(playUntilQuiet());
        EXPECT_FALSE(island().getAlterEgo()->isAway());
    }
}

TEST_F(ConsoleTest, ALineEnteredAfterLeavingTheGameDoesNothing) {
    game().tapPicture("hudTopIcon.png");
    // Typed but not yet entered. The line is sent only after the menu scene has replaced the
    // island, so the command has no game to act on and the scene must stay the menu.
    game().type("month 3");
    chooseFromMenu(hud::MainHUD::EXIT);
    game().tapPicture(localized("pauseHomeButtonFile"));
    game().wait(1);
    game().enter();
    EXPECT_EQ(game().state().scene, "menu");
}
