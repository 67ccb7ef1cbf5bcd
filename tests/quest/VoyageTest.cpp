// Whole quests, played by taps.

#include "battle/BattleScene.h"
#include "controller/StoryEvents.h"
#include "creatures/Ship.h"
#include "hud/QuestProgressBar.h"
#include "hud/windows/AfterQuestWindow.h"
#include "hud/windows/QuestWindow.h"
#include "hud/windows/tacticsMap/TacticsMap.h"
#include "quest/Quest.h"
#include "quest/QuestListEntry.h"
#include "saves/SaveAndLoad.h"
#include "support/QuestTest.h"

namespace {

// The default price of an offer. It is above 0 so that the check on the money in OutingTest can
// tell a paid voyage from a free one.
constexpr int offerCost = 7;
constexpr const char* offerName = "Trial Run";

class VoyageTest : public QuestTest {
protected:
    // Empties the board, so that an offer which a test adds is the only one there and the one that
    // sendCrew() picks up.
    void SetUp() override {
        QuestTest::SetUp();
        hub().getStoryEvents()->setAfterFirstQuestTutorialDone(true);
        // Loops over a copy, because offers() refers to the window's own list and removeQuest()
        // changes that list during the loop.
        for (const auto& first : std::vector(offers()))
            mainHud().getQuestWindow()->removeQuest(first);
        // Short voyages.
        captain().setSailing(100);
    }

    static const std::vector<Shared<quest::QuestListEntry>>& offers() {
        return mainHud().getQuestWindow()->getQuests();
    }

    // Returns the entry that was put on the board, so that a test can later tell whether this very
    // offer is still there or another one has taken its place.
    static Shared<quest::QuestListEntry> offer(Site site, int cost = offerCost) {
        const auto entry = make<quest::QuestListEntry>(offerName, 1, cost, site, false);
        mainHud().addQuest(entry);
        return entry;
    }

    /// With the selected offer and the first pirate.
    void sendCrew() {
        // The same button picture is tapped twice, because the offer and the crew are confirmed
        // one after the other. Nothing here checks that the voyage began, so tests can also use it
        // for offers that must be refused.
        chooseFromMenu(hud::MainHUD::MISSION);
        game().tapPicture(replay::okButton);
        game().tapPicture(replay::okButton);
    }

    /// Fights every battle until the strip is gone, and tells whether the last one showed that field and those words.
    std::pair<bool, bool> sail(const std::string& fieldKey, const std::string& endKey) {
        // Both stay false if the strip goes without a battle, so a voyage that met no enemy fails
        // the checks of a caller that reads them.
        std::pair<bool, bool> seen;
        // The loop takes a missing strip for the end of the voyage, so the strip must have been
        // there once before the loop starts.
        await("the voyage", [] { return mainHud().getQuestProgressBar() != nullptr; });
        for (;;) {
            // Two things end this wait: the map opens for the next battle, or the strip is gone
            // because the voyage is over. The line below tells them apart.
            await("an event", [] { return mainHud().getTacticsMap()->isShown() || !mainHud().getQuestProgressBar(); });
            if (!mainHud().getQuestProgressBar())
                return seen;
            tapFight();
            // Assigned and not merged, so that an earlier battle leaves no trace in the result.
            // The field is looked up at once, while the battle has just opened.
            seen = {game().showsPicture(localized(fieldKey)), false};
            // Looks once a second, for at most 300 seconds of one battle. A battle that lasts
            // longer is left to the next wait, which fails in its turn if neither a map nor the
            // end comes.
            for (int second = 0; hub().isInBattle() && second < 300; ++second) {
                // A sighting is kept with |=, since the words may be gone again by the second in
                // which the battle closes.
                seen.second |= game().showsText(localized(endKey));
                game().wait(1);
            }
        }
    }

    void awaitHomecoming() {
        // The quest may still be in progress when the strip has gone, so sail() alone is not
        // enough before a test reads the outcome.
        await("the homecoming", [] { return !island().isQuestInProgress(); });
    }

    void closeOutcome() { game().tapPicture(localized("okButtonFile")); }
};

struct Outing {
    quest::BattleScenario::SCENARIO_TYPE site;
    const char* fieldKey;
    bool won;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Outing. The first row prints as battleFieldSeaBackFileWon.
void PrintTo(const Outing& outing, std::ostream* out) {
    *out << outing.fieldKey << (outing.won ? "Won" : "Lost");
}

class OutingTest : public VoyageTest, public testing::WithParamInterface<Outing> {};

// The captain's strength alone decides the battles: 5000 stamina and power win them, 1 stamina and
// no power lose them. The rest of the test is the same for both outcomes, with the expected values
// chosen by the flag.
TEST_P(OutingTest, OnlyAWonQuestPaysAndLeavesTheBoard) {
    const auto [site, fieldKey, won] = GetParam();
    (won ? makeInvincible : makeFeeble)(captain());
    const auto entry = offer(site);
    const int piecesBefore = replay::countStash();
    const int moneyBefore = island().getMoney();
    sendCrew();
    // The price is due on departure, whether the quest is won or lost later.
    EXPECT_EQ(island().getMoney(), moneyBefore - offerCost);

    const auto [sawField, sawEnd] = sail(fieldKey, won ? "battleVictoryScreenText" : "battleDefeatScreenText");
    EXPECT_TRUE(sawField);
    EXPECT_TRUE(sawEnd);
    int money = 0;
    int fame = 0;
    // The condition also takes notes: each check during the quest overwrites money and fame, so
    // afterwards they hold the last values before the homecoming. What is compared below is then
    // the reward alone, without the price of 7. The quest must still be running at the first
    // check, or both would stay 0.
    await("the homecoming", [&] {
        if (!island().isQuestInProgress())
            return true;
        money = island().getMoney();
        fame = int(island().getFame());
        return false;
    });

    const quest::QuestRewards& rewards = island().getNextQuest()->getQuestRewards();
    EXPECT_TRUE(game().showsText(localized(won ? "afterQuestUnlockWindowTitle" : "afterQuestFailedWindowTitle")));
    EXPECT_EQ(island().getMoney() - money, won ? rewards.gold : 0);
    EXPECT_EQ(int(island().getFame()) > fame, won);
    EXPECT_EQ(replay::countStash() - piecesBefore, won ? std::ssize(rewards.itemIds) : 0);
    // The board holds one offer either way. After a defeat it is the entry that was sailed, after
    // a victory it is a different one.
    ASSERT_EQ(offers().size(), 1u);
    EXPECT_EQ(offers()[0] != entry, won);
    closeOutcome();
    EXPECT_FALSE(game().showsPicture(localized("okButtonFile")));
}

constexpr Outing outings[] = {
    {quest::BattleScenario::SEA, "battleFieldSeaBackFile", true},
    {quest::BattleScenario::SEA, "battleFieldSeaBackFile", false},
    {quest::BattleScenario::SHIP, "battleFieldShipBackFile", true},
    {quest::BattleScenario::SHIP, "battleFieldShipBackFile", false},
    {quest::BattleScenario::LAND, "battleFieldLandBackFile", true},
    {quest::BattleScenario::LAND, "battleFieldLandBackFile", false},
};

INSTANTIATE_TEST_SUITE_P(EverySite, OutingTest, testing::ValuesIn(outings));

// Opens and closes windows at the moments when an ending is pending or has just been shown, to
// prove that the outcome is told once and that the next voyage is not disturbed by it.
TEST_F(VoyageTest, ALostVoyageEndsOnceWhateverWindowsAndQuestsFollow) {
    const auto openSomeWindows = [this] {
        for (int i = 0; i < 2; ++i) {
            chooseFromMenu(hud::MainHUD::TEAM);
            game().tapPicture(replay::cancelButton);
        }
    };
    makeFeeble(captain());
    offer(Site::LAND);
    sendCrew();
    sail("battleFieldLandBackFile", "battleDefeatScreenText");
    openSomeWindows();
    awaitHomecoming();
    closeOutcome();
    dismissStory();
    openSomeWindows();
    // Gives a second ending the time to appear. The failure window was closed above, so its title
    // on the screen could only come from another one.
    game().wait(15);
    EXPECT_FALSE(game().showsText(localized("afterQuestFailedWindowTitle")));

    // The captain cannot be sent again before this, and recovery gets up to 300 seconds instead of
    // the usual 120.
    await(
        "recovery", [] { return !captain().isRecoveringAfterQuest(); }, 300);
    dismissStory();
    makeInvincible(captain());
    // No new offer is made: the lost one is still on the board and is sailed again, this time by
    // an invincible captain.
    sendCrew();
    openSomeWindows();
    EXPECT_TRUE(sail("battleFieldLandBackFile", "battleVictoryScreenText").second);
    awaitHomecoming();
    EXPECT_TRUE(game().showsText(localized("afterQuestUnlockWindowTitle")));
}

TEST_F(VoyageTest, AStoryQuestShowsItsUnlocksThenPaysAndSaves) {
    makeInvincible(captain());
    mainHud().addQuestById("R::id::quest1");
    sendCrew();
    sail("battleFieldSeaBackFile", "battleVictoryScreenText");
    awaitHomecoming();

    // A copy, because the rewards are still read after the windows that follow have been closed.
    const quest::QuestRewards rewards = island().getNextQuest()->getQuestRewards();
    // With a reward of 0 the checks on the payment below would pass even if nothing were paid.
    ASSERT_GT(rewards.gold, 0);
    EXPECT_EQ(island().getShipType(), rewards.ship);
    EXPECT_TRUE(game().showsText(island().getShip()->getName()));
    EXPECT_TRUE(offers().empty());
    // At this point the ship is already the new one, while the gold is still owed. Closing the
    // first window pays it and saves the game, before the second window, which names the sum, is
    // closed.
    const int unpaid = island().getMoney();
    closeOutcome();
    EXPECT_EQ(island().getMoney(), unpaid + rewards.gold);
    EXPECT_EQ(SaveAndLoad::getSaveList().at(0).autoSave.money, unpaid + rewards.gold);

    dismissStory();
    ASSERT_TRUE(game().showsText("+ " + toString(rewards.gold))) << "one tap must not close both windows";
    closeOutcome();
    dismissStory();
    EXPECT_TRUE(mainHud().isMenuEnabled());
}

class UnlockLayoutTest : public VoyageTest, public testing::WithParamInterface<const char*> {
protected:
    // The language has to be set in the constructor, which GoogleTest runs before SetUp(), where
    // the new game is started.
    UnlockLayoutTest() { options.language = GetParam(); }
};

// Fills the window by hand with the rewards of each quest from 1 to 12 that has a story reward,
// then reads the positions back from the screen. No voyage is needed for it.
TEST_P(UnlockLayoutTest, EveryUnlockStaysInsideItsFrameWithItsNameInsideTheBorder) {
    // The frame picture's wooden edge, in points.
    constexpr float border = 4;
    for (int number = 1; number <= 12; ++number) {
        const auto entry = make<quest::QuestListEntry>("", 0, 0, Site::SEA, true);
        entry->setQuestId("R::id::quest" + toString(number));
        island().setNextQuest(entry);
        if (!island().getNextQuest()->getQuestRewards().hasAnyStoryReward())
            continue;
        const auto window = make<hud::windows::AfterQuestWindow>();
        const quest::QuestRewards& rewards = island().getNextQuest()->getQuestRewards();
        window->addShip(rewards.ship);
        window->addBuilding(rewards.building);
        window->addBuilding2(rewards.building2);
        window->addDecoration(rewards.decoration);
        window->addEvent(rewards.event);
        window->addItem(rewards.item);
        // Puts the window in front of the rest, so that its parts come last in the list of nodes.
        // The search below takes whatever follows the button for an unlock.
        window->setZIndex(1000);
        mainHud().attachChild(window);

        // The unlocks are drawn last, after the frames and the button, each picture before its name.
        const auto nodes = game().screen();
        auto node = std::ranges::find(nodes, localized("okButtonFile"), &replay::ScreenNode::content);
        // Fails in two cases: the distance is 0 if the button was not found, and 1 if nothing is
        // drawn after it.
        ASSERT_GT(nodes.end() - node, 1);
        while (++node != nodes.end()) {
            // A name keeps off the frame's edge as well.
            const float inset = node->kind == replay::Kind::Text ? border : 0;
            const auto holdsIt = [&](const replay::ScreenNode& frame) {
                // The frame is made smaller by the inset on each side: for a name, a frame 100
                // points wide leaves 92. For a picture the inset is 0 and the whole frame counts.
                const engine::Rect inside{frame.box.x + inset, frame.box.y + inset, frame.box.width - 2 * inset,
                                          frame.box.height - 2 * inset};
                // Two opposite corners are enough, as the boxes are upright rectangles. Any one
                // frame may hold the node.
                return frame.content == "AfterQuestUnlockFrame.png" && inside.contains({node->box.x, node->box.y}) &&
                       inside.contains({node->box.right(), node->box.bottom()});
            };
            EXPECT_TRUE(std::ranges::any_of(nodes, holdsIt))
                << node->content << " from " << node->box.x << ", " << node->box.y << " to " << node->box.right()
                << ", " << node->box.bottom();
            if (node->kind == replay::Kind::Text) {
                // There is always a node before this one, since the loop starts behind the button.
                // The name has to end where its picture begins or earlier, so that the two do not
                // overlap.
                const replay::ScreenNode& picture = *std::prev(node);
                EXPECT_LE(node->box.bottom(), picture.box.y) << node->content << " over " << picture.content;
            }
        }
        // Otherwise the next round would find the button of this window first and check its
        // unlocks again.
        window->detachSelf();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, UnlockLayoutTest,
                         testing::Values("en", "de", "es", "fr", "it", "ja", "ko", "pt", "ru", "tr", "zh"));

TEST_F(VoyageTest, ACrewWithoutAShipSailsOnTheRaftAndComesHome) {
    makeInvincible(captain());
    island().attachShip("");
    offer(Site::SEA);
    sendCrew();
    // Read right after the crew was sent, so the raft must be there for the departure and not only
    // at the homecoming.
    EXPECT_EQ(island().getShipType(), "R::id::ship00");
    sail("battleFieldSeaBackFile", "battleVictoryScreenText");
    awaitHomecoming();
}

// Each round puts an offer with an id that has no voyage first and a good one second. The first is
// the one sent: it must vanish at no cost, and the good one must remain.
TEST_F(VoyageTest, AnOfferThatCannotBeSailedLeavesTheBoardWithAMessage) {
    const int money = island().getMoney();
    for (const char* id : {"R::id::quest99", "R::id::questrandom3", ""}) {
        const auto uncharted = make<quest::QuestListEntry>(offerName, 3, offerCost, Site::SEA, true);
        uncharted->setQuestId(id);
        mainHud().addQuest(uncharted);
        const auto charted = offer(Site::SEA);
        sendCrew();
        EXPECT_FALSE(island().isQuestInProgress()) << id;
        EXPECT_EQ(island().getMoney(), money);
        EXPECT_EQ(offers(), std::vector{charted});
        EXPECT_TRUE(isAnnounced("bottleMessageQuestUncharted"));
        // The next round needs an empty board, or this offer would be the one that is sent.
        mainHud().getQuestWindow()->removeQuest(charted);
    }
}

TEST_F(VoyageTest, ACrewThatCannotBePaidStaysHome) {
    const int money = island().getMoney();
    // One more than the crew owns, the smallest price that cannot be paid.
    offer(Site::SEA, money + 1);
    sendCrew();
    EXPECT_FALSE(island().isQuestInProgress());
    EXPECT_EQ(island().getMoney(), money);
    EXPECT_TRUE(game().showsText("(1/"));
}

TEST_F(VoyageTest, APausedStripStandsStillButCanBeStopped) {
    // A quest without battles or chests, so that no event on the way can interfere with the strip.
    mainHud().startQuest(make<quest::Quest>(std::vector<Shared<quest::BattleScenario>>(),
                                            std::vector<Shared<quest::Chest>>(), quest::QuestRewards()));
    const auto strip = mainHud().getQuestProgressBar();
    strip->pause();
    game().wait(5);
    ASSERT_EQ(mainHud().getQuestProgressBar(), strip);
    strip->stop();
    // A pause that comes after the stop must not hold the strip back: it has to be gone a tenth of
    // a second later.
    strip->pause();
    game().wait(0.1);
    EXPECT_EQ(mainHud().getQuestProgressBar(), nullptr);
}

TEST_F(VoyageTest, EvenTheWorstSailorsArrive) {
    const auto sailor = enlist(1)[0];
    // Goes through 41 values, so that a formula which divides by zero or turns negative somewhere
    // on the way is caught. The comparison also fails for a duration that is not a number. The
    // pirate is shared with the mission team, so changing it here changes the crew.
    for (int sailing = -40; sailing <= 0; ++sailing) {
        sailor->setSailing(sailing);
        const float seconds = hud::QuestProgressBar::getCalculatedDuration(0, 40);
        EXPECT_TRUE(seconds > 0.5f && seconds <= 40) << sailing << ": " << seconds;
    }
}

} // namespace
