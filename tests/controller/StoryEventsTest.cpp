/*
 * Plays the story forward by tapping away its messages and checks what they leave behind: pirates,
 * storyline offers and the number of the current fame script. Most tests rest on readUntil, which
 * stops at a chosen moment, and saveAndLoad, which restarts the game there. Together they show
 * that a story step is neither lost nor repeated when the game is saved in the middle of it.
 */
#include "controller/StoryEvents.h"

#include "hud/windows/QuestWindow.h"
#include "menu/MainMenuScene.h"
#include "quest/QuestListEntry.h"
#include "saves/SaveAndLoad.h"
#include "support/NewGameTest.h"

#include <set>

namespace {

class StoryTest : public NewGameTest {
protected:
    static controller::StoryEvents& story() { return *hub().getStoryEvents(); }
    static bool isMessageOpen() { return story().getMessageWindow() != nullptr; }
    static int countStoryOffers() {
        return int(
            std::ranges::count_if(mainHud().getQuestWindow()->getQuests(), &quest::QuestListEntry::isStorylineQuest));
    }
    // Adds as much fame as the second entry of the level table, enough to set off the first fame
    // script.
    static void reachFirstFameLevel() { island().addFame(resources().getIntegerArray("fame_level")[1]); }

    /// Taps through the messages, and stops in the very frame in which the condition comes true.
    void readUntil(const std::function<bool()>& condition) {
        // Each wait ends at a message, at the condition or after 60 seconds. The condition is
        // looked at again before the tap, so no tap follows once it holds. A timeout leaves the
        // loop and fails below.
        while (game().waitUntil([&] { return condition() || isMessageOpen(); }, 60) && !condition())
            game().tap({240, 230});
        // A failed ASSERT leaves only this function, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(condition());
    }

    void saveAndLoad() {
        ASSERT_TRUE(SaveAndLoad::s_instance->save(false));
        relaunch();
        hub().getMainMenuScene()->loadGame(SaveAndLoad::getSaveList().front().manualSave);
        replay::awaitIsland(game());
    }
};

TEST_F(StoryTest, TheOpeningBringsAShipAndThreeOffersAndIsNotToldAgain) {
    EXPECT_EQ(island().getShipType(), "R::id::ship00");
    saveAndLoad();
    EXPECT_FALSE(game().waitUntil(isMessageOpen, 10));
    EXPECT_EQ(mainHud().getQuestWindow()->getQuests().size(), 3u);
}

TEST_F(StoryTest, FameBringsOnePirateAndOneOfferWhereverTheGameIsSaved) {
    reachFirstFameLevel();
    // The first script in four moments: a message, the pirate, another message, the offer. The
    // game is saved and loaded at each, and must go on from there.
    const std::function<bool()> moments[] = {isMessageOpen, [] { return island().getPirates().size() == 2; },
                                             isMessageOpen, [] { return countStoryOffers() == 1; }};
    for (const auto& moment : moments) {
        ASSERT_NO_FATAL_FAILURE(readUntil(moment));
        ASSERT_NO_FATAL_FAILURE(saveAndLoad());
    }
    EXPECT_FALSE(game().waitUntil(isMessageOpen, 15));
    // The captain and one newcomer: four reloads have not brought a second.
    EXPECT_EQ(island().getPirates().size(), 2u);
    EXPECT_EQ(countStoryOffers(), 1);
    EXPECT_EQ(story().getCurrentFameEventSequence(), 1);
}

TEST_F(StoryTest, MessagesOfTheSameFrameComeOneAfterTheOther) {
    story().onTenSeagullsKilled();
    story().newUnlockedBuilding("R::id::buildingDiner", "");
    std::set<std::string> seen;
    readUntil([&] {
        // Checked at every poll, so two messages lying over each other for even one polled frame
        // would fail.
        EXPECT_LE(mainHud().getStoryLayer()->getChildren().size(), 1u);
        for (const char* key : {"seagulls10Title", "buildingDinerName"})
            if (game().showsText(localized(key)))
                seen.insert(key);
        // Both titles must have been seen and the last message closed before the menu is checked.
        return seen.size() == 2 && !isMessageOpen();
    });
    EXPECT_TRUE(mainHud().isMenuEnabled());
    EXPECT_FALSE(mainHud().isSomethingAttached());
}

TEST_F(StoryTest, EveryFameScriptPlaysToItsEnd) {
    story().runTestSequence();
    for (int script = 1; script <= 12; ++script)
        ASSERT_NO_FATAL_FAILURE(readUntil([&] { return story().getCurrentFameEventSequence() == script; }));
    dismissStory();
    // Twelve scripts bring a pirate and an offer each: 1 + 12 pirates and 12 offers.
    EXPECT_EQ(island().getPirates().size(), 13u);
    EXPECT_EQ(countStoryOffers(), 12);
}

} // namespace
