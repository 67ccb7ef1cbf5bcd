// A loaded game is the game that was saved, and a slot that no game would write still gives one that can be played.

#include "balloon/TipBalloonManager.h"
#include "controller/RoundTimer.h"
#include "creatures/Pirate.h"
#include "hud/MainHUD.h"
#include "hud/windows/QuestWindow.h"
#include "island/GameScene.h"
#include "quest/Quest.h"
#include "quest/QuestGenerator.h"
#include "quest/QuestListEntry.h"
#include "replay/FullIsland.h"
#include "structures/Building.h"
#include "support/SaveTest.h"
#include "util/Backtracker.h"

#include <chrono>
#include <sstream>

namespace {

// Holds quotes, angle brackets and an apostrophe, which XML has to escape, and a percent sign
// before an s, which printf-style formatting would take for an argument. The name has to come
// through saving and loading unchanged.
const std::string pirateName = "\"Ann\" <O'Hara> 100%s";
// Mixes characters of several UTF-8 bytes with a bare ampersand, so both the encoding and the
// escaping are exercised.
const std::string islandName = "海賊島 & %islandName";

// Wraps a record as one list entry whose type attribute names its class. The record goes in
// unescaped, so callers can nest further tags in it.
std::string object(const std::string& type, const std::string& record) {
    return "<element type='" + type + "'>" + record + "</element>";
}

std::string cell(int row, int column) {
    return tag("gridIndex", tag("a", std::to_string(row)) + tag("b", std::to_string(column)));
}

class Loading : public SaveTest {
protected:
    /// Less what is not restored: the time, and who lives where.
    static std::string saveAndRead() {
        // EXPECT rather than ASSERT, because a fatal GoogleTest assertion can only be used in a
        // function that returns void.
        EXPECT_TRUE(save());
        std::istringstream document(saveFile::read());
        std::string kept;
        // Filters whole lines, so it relies on the two skipped elements standing on lines of their
        // own; anything sharing such a line would drop out of the comparison too.
        for (std::string line; std::getline(document, line);)
            if (line.find("<RealLifeDate") == line.npos && line.find("<residentName") == line.npos)
                kept += line + '\n';
        return kept;
    }

    // Saves, restarts, loads and saves again, then compares the two texts. The names are also
    // checked against the constants, since a name already spoilt in the first save would be
    // equally spoilt in the second. The caller must have begun the game with pirateName and
    // islandName.
    void expectRoundTrip() {
        const std::string first = saveAndRead();
        relaunch();
        load();
        EXPECT_EQ(island().getAlterEgoName(), pirateName);
        EXPECT_EQ(island().getIslandName(), islandName);
        EXPECT_EQ(saveAndRead(), first);
    }

    void loadSlot(const std::string& content) {
        writeGroups(group(0, tag("auto", content)));
        load();
    }
};

TEST_F(Loading, ANewGameComesBackAsItWas) {
    beginGame(islandName, pirateName);
    dismissStory();
    expectRoundTrip();
}

TEST_F(Loading, AFullIslandComesBackAsItWas) {
    replay::startFullIsland(game(), pirateName, islandName);
    int built = 0;
    for (const auto& row : island().getGrid())
        for (const auto& panel : row) {
            // A dummy panel that could be built on would be a free plot, so this asserts that the
            // island really is full.
            EXPECT_FALSE(panel->isDummy() && panel->hasConstructibleSurface());
            built += !panel->isDummy();
        }
    EXPECT_GE(built, 96);
    // all_of is true for an empty list, so the head count comes first and gives the check for
    // homes its meaning.
    ASSERT_EQ(island().getPirates().size(), 13u);
    EXPECT_TRUE(std::ranges::all_of(island().getPirates(), &creatures::Pirate::hasHome));

    // Puts an entry in the list of shown tips, so that the round trip has one to lose.
    TipBalloonManager::s_instance->addShownTip("tip-inventory-window");
    ASSERT_TRUE(game().waitUntil([this] { return game().state().weeks == 1; }, 120));
    game().wait(6);
    expectRoundTrip();

    // Run on the loaded island: a path must lead from the first building to each building in the
    // list, and the one from the first building to itself must not be empty either.
    for (const auto& building : island().getBuildings())
        EXPECT_FALSE(util::Backtracker::backTrack(island().getBuildings().front(), building).empty());
    // Reaching the next week shows that the loaded game goes on running, not just that its values
    // match.
    EXPECT_TRUE(game().waitUntil([this] { return game().state().weeks == 2; }, 120));
}

TEST_F(Loading, TipsBelongToOneGame) {
    beginGame();
    TipBalloonManager::s_instance->addShownTip("seen");
    ASSERT_TRUE(save());
    // No relaunch before this load, so the tip is still in memory. A count of one shows that
    // loading replaces the list instead of appending to it.
    load();
    EXPECT_EQ(std::ranges::count(TipBalloonManager::s_instance->getShownTips(), "seen"), 1);
    beginGame();
    EXPECT_EQ(std::ranges::count(TipBalloonManager::s_instance->getShownTips(), "seen"), 0);
}

TEST_F(Loading, WhatCannotBeIsLeftOutOrBroughtIntoRange) {
    const std::string tavern = tag("id", structures::Building::tavernId);
    // Of three roads, one repeats a cell and one has a negative row, so one road is left. Of four
    // building entries, one lies far off the grid, one is a road and one stands on the road's
    // cell; a single building is left. The pirate's cell and round state and one of the two event
    // ids are equally impossible.
    loadSlot(tag("Roads", object("Road", cell(10, 4)) + object("Road", cell(10, 4)) + object("Road", cell(-1, 0))) +
             tag("Buildings", object("Building", cell(10, 4) + tavern) + object("Building", cell(10, 9999) + tavern) +
                                  object("Road", cell(12, 4)) + object("Building", cell(11, 4) + tavern)) +
             tag("Pirates", object("Pirate", cell(999, 0) + tag("roundState", "77"))) +
             tag("Events", object("Event", tag("id", "99")) + object("Event", tag("id", "2"))) +
             tag("shipType", "ark") + tag("Year", "-4") + tag("Month", "13") + tag("Week", "0") + tag("Money", "5000"));

    EXPECT_EQ(island().getRoads().size(), 1u);
    ASSERT_EQ(island().getBuildings().size(), 1u);
    EXPECT_EQ(island().getAlterEgo()->getWhereabouts(), island().getBuildings().front());
    EXPECT_EQ(island().getAlterEgo()->getRoundState(), creatures::Pirate::PIRATE_RESTING);
    EXPECT_EQ(mainHud().getActiveEvents().size(), 1u);
    EXPECT_EQ(island().getShipType(), "R::id::ship00");
    // Eleven whole months of four weeks have passed at the start of the twelfth month of the first
    // year: month 13 comes down to 12, while year -4 and week 0 come up to the first ones.
    EXPECT_EQ(island().getRoundTimer()->getTotalWeeks(), 11 * 4);
    // Lets the repaired game run for a while, since a bad leftover might only show once the
    // pirates move and rounds pass.
    game().wait(10);
}

/// A game holds a handful of events; more than that are left out.
constexpr int eventsKept = 1000;

TEST_F(Loading, ALongListOfEventsAndOffersLoadsInTimeProportionalToItsLength) {
    const auto timeLoading = [this](int count) {
        std::string events;
        std::string offers;
        for (int i = 0; i < count; ++i) {
            events += object("Event", tag("id", "2"));
            offers += object("QuestListEntry", tag("name", "Cove") + tag("id", "R::id::questrandom"));
        }
        // The clock starts after the strings are built, so only writing and loading the slot is
        // timed. steady_clock can't jump backwards when the system time is set.
        const auto start = std::chrono::steady_clock::now();
        loadSlot(tag("Events", events) + tag("Quests", offers));
        const auto duration = std::chrono::steady_clock::now() - start;
        // Events stop at the limit while offers don't: a count of 16000 leaves 1000 events but all
        // 16000 offers.
        EXPECT_EQ(mainHud().getActiveEvents().size(), std::size_t(std::min(count, eventsKept)));
        EXPECT_EQ(mainHud().getQuestWindow()->getQuests().size(), std::size_t(count));
        return duration;
    };
    // The short run is the yardstick, so the limit doesn't depend on the machine's speed. Sixteen
    // times the entries should take about sixteen times as long; a factor of 40 leaves room for
    // noise and is still far below quadratic growth.
    const auto few = timeLoading(1000);
    // Sorting all the rows again for each new one made sixteen times as many take over two hundred times as long.
    EXPECT_LT(timeLoading(16000), few * 40);
}

TEST_F(Loading, EventsBeyondWhatAGameHoldsAreLeftOut) {
    // Each becomes a row of the event window: the hundred thousand that fit in a file took over a second.
    std::string events;
    // Runs to eventsKept inclusive, which makes 1001 events, one more than is kept. The ids cycle
    // through 1 to 10.
    for (int i = 0; i <= eventsKept; ++i)
        events += object("Event", tag("id", std::to_string(i % 10 + 1)));
    loadSlot(tag("Events", events));
    EXPECT_EQ(mainHud().getActiveEvents().size(), std::size_t(eventsKept));
}

TEST_F(Loading, ANameLongerThanTheFormTakesIsCutToItOnAWholeCharacter) {
    const auto times = [](const std::string& piece, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += piece;
        return text;
    };
    const std::string atLimit = times("a", maxNameCharacters);
    // Exactly maxNameCharacters long when counted in characters, but made of two-, three- and
    // four-byte ones. A cut that counted bytes would shorten it, perhaps in the middle of a
    // character.
    const std::string mixed = times("é", maxNameCharacters - 2) + "海𝄞";
    const std::pair<std::string, std::string> cases[] = {
        {atLimit, atLimit},
        {atLimit + "b", atLimit},
        {times("海", maxNameCharacters + 1), times("海", maxNameCharacters)},
        {mixed + "x", mixed},
        {times("x", 1'000'000), times("x", maxNameCharacters)},
    };
    for (const auto& [stored, cut] : cases) {
        // The pirate's own record says Ann, yet the loaded name is expected to be the cut
        // PirateName, so the slot's value wins over the record's.
        const std::string pirates = tag("Pirates", object("Pirate", tag("name", "Ann")));
        writeGroups(group(0, tag("auto", pirates + tag("PirateName", stored) + tag("IslandName", stored))));
        // The list of saves reads the names without loading the game, so the cut is checked there
        // and again after loading.
        const GameSave summary = SaveAndLoad::getSaveList().at(0).autoSave;
        EXPECT_EQ(summary.pirateName, cut) << "listed";
        EXPECT_EQ(summary.islandName, cut) << "listed";
        hub().loadGame(summary);
        EXPECT_EQ(island().getAlterEgoName(), cut) << "loaded";
        EXPECT_EQ(island().getIslandName(), cut) << "loaded";
    }
}

TEST_F(Loading, ABareSlotGetsThePlayersPirateAndNoShip) {
    writeGroups(group(0, tag("auto", tag("PirateName", "Ann"))));
    hub().loadGame(SaveAndLoad::getSaveList().at(0).autoSave);
    EXPECT_EQ(island().getAlterEgoName(), "Ann");
    EXPECT_EQ(island().getShipType(), "");
    // A game made from nothing but a name must be able to run and then be saved.
    game().wait(10);
    EXPECT_TRUE(save());
}

TEST_F(Loading, AGameWithoutAShipGetsTheRaftOnceTheOpeningHasBroughtIt) {
    const std::pair<std::string, std::string> cases[] = {
        {tag("hasPlayedStartGameSequence", "true"), "R::id::ship00"},
        {tag("lastStartGameSequenceStep", "2"), "R::id::ship00"},
        {tag("lastStartGameSequenceStep", "0"), ""},
    };
    // shipType is empty in each case, so the story record alone decides: a finished opening or
    // last step 2 gives the ship, last step 0 doesn't.
    for (const auto& [story, ship] : cases) {
        loadSlot(tag("PirateName", "Ann") + tag("shipType", "") + "<StoryEvents type='StoryEvents'>" + story +
                 "</StoryEvents>");
        EXPECT_EQ(island().getShipType(), ship) << story;
    }
}

TEST_F(Loading, EmptyTextsAreWrittenWithoutEndTagsAndThoseOfOlderSavesLoadTheSame) {
    // An older build wrote an empty text between a start and an end tag.
    const std::string pirate =
        object("Pirate", "<name type='string'>Bo</name><destinationId type='string'></destinationId>");
    // The older game sits in group 3, out of the way of the new game, which is saved to group 0.
    const std::string older =
        group(3, tag("auto", tag("Pirates", pirate) + "<PirateName type=\"string\">Bo</PirateName>"
                                                      "<IslandName type=\"string\"></IslandName>"
                                                      "<shipType type=\"string\"></shipType>"));
    writeGroups(older);
    beginGame("", "Ann");
    ASSERT_TRUE(save());
    const std::string file = saveFile::read();
    EXPECT_NE(file.find(older), file.npos) << "the other game is copied as it stands";
    // Takes everything from group 0 to the end of the file. The older group must come before it,
    // or its own empty end tags would fail the search below. If group 0 is missing, substr throws
    // and the test fails.
    const std::string written = file.substr(file.find("<saveGroup id=\"0\">"));
    EXPECT_NE(written.find("<IslandName type=\"string\" />"), written.npos) << written;
    EXPECT_EQ(written.find("></"), written.npos) << written;
    EXPECT_EQ(savedIslands(), (std::vector<std::string>{"", ""}));

    const auto expectOlderGame = [] {
        EXPECT_EQ(island().getAlterEgoName(), "Bo");
        EXPECT_EQ(island().getIslandName(), "");
        EXPECT_EQ(island().getShipType(), "");
        EXPECT_EQ(island().getAlterEgo()->getDestinationId(), "");
    };
    load(3);
    expectOlderGame();
    // Saving the loaded older game rewrites its group, after which no empty start and end pair is
    // left anywhere in the file.
    const std::string rewritten = saveAndRead();
    EXPECT_EQ(saveFile::read().find("></"), std::string::npos);
    relaunch();
    load(3);
    expectOlderGame();
    EXPECT_EQ(saveAndRead(), rewritten);
}

// Needs no game, as it reads only the static order. Comparing whole vectors means that a key
// added, removed or moved in the reading order has to be changed here too.
TEST(SlotReading, FollowsTheOrderOfHandingOverNotThatOfTheFile) {
    const std::vector<std::string> handedOver = {"Roads",
                                                 "Buildings",
                                                 "Plants",
                                                 "Pirates",
                                                 "Quests",
                                                 "Events",
                                                 "AvailableBuildings",
                                                 "InventoryItems",
                                                 "ShownTips",
                                                 "StoryEvents",
                                                 "IsGameFinished",
                                                 "Money",
                                                 "Fame",
                                                 "shipType",
                                                 "IslandName",
                                                 "PirateName",
                                                 "Month",
                                                 "Week",
                                                 "Year",
                                                 "SeagullsKilled",
                                                 "statistics"};
    EXPECT_EQ(SaveAndLoad::slotReadingOrder(), handedOver);
}

TEST_F(Loading, ClosingOverTheUnlockWindowKeepsTheQuestsPayAndPaysItOnce) {
    replay::startFullIsland(game());
    island().setNextQuest(quest::QuestGenerator::generateStoryQuestListEntry("R::id::quest1"));
    mainHud().attachAfterQuestWindow();
    const int unpaid = island().getMoney();

    // Each trip to the background saves the game with the window still open. The second one would
    // show a reward being added again.
    for (int times = 0; times < 2; ++times) {
        game().background();
        game().foreground();
    }
    // Read from the file, not from the running game, because this is what a player would get back
    // if the game never returned from the background.
    const int paid = SaveAndLoad::getSaveList().at(0).autoSave.money;
    EXPECT_EQ(paid, unpaid + island().getNextQuest()->getQuestRewards().gold);
    // Guards against a quest that pays nothing, for which the equality above would hold even if
    // the reward were lost.
    EXPECT_GT(paid, unpaid);
    // Closing the window must leave the running game with the same sum as the save, so the pay
    // arrives once on either way.
    mainHud().detachAfterQuestWindow();
    EXPECT_EQ(island().getMoney(), paid);
}

TEST_F(Loading, ClosingOverTheSeagullMessageKeepsItsFame) {
    startNewGame();
    const unsigned before = island().getFame();
    for (int seagulls = 0; seagulls < 10; ++seagulls)
        island().onSeagullKilled();
    // Going to the background writes the save, and the relaunch then discards what is in memory,
    // so the fame can only come from the file.
    game().background();
    relaunch();
    load();
    EXPECT_EQ(island().getFame(), before + 10);
}

} // namespace
