/*
 * Follows pirates through their round of visiting, resting and leaving for a quest, while
 * buildings appear and vanish around them. Tests set a pirate going, wait for a round state and
 * then compare whereabouts, home and the island's totals. The calendar is bound to this round,
 * since a new week begins only after the pirates have come to rest. The last test runs it all for
 * ten years with random building and checks that visitors and neighbours still agree with each
 * other.
 */
#include "controller/RoundTimer.h"
#include "engine/Director.h"
#include "quest/QuestGenerator.h"
#include "structures/building/House.h"
#include "support/VillageTest.h"

#include <map>
#include <random>

using creatures::Pirate;
using structures::Building;

namespace {

class PirateRoutine : public VillageTest {
protected:
    // Takes the id from the number of pirates present, so each recruit gets the next one. The
    // result is a reference to the island's own pirate; after a reload, fetch the pirate from the
    // island again.
    static Pirate& recruit() {
        island().spawnPirateById("R::id::pirate" + toTwoDigits(static_cast<int>(island().getPirates().size())));
        return *island().getPirates().back();
    }

    /// On the four cells around (10, 3).
    static void buildWall() {
        for (const Cell& cell : {Cell{9, 2}, Cell{9, 3}, Cell{11, 2}, Cell{11, 3}})
            build(diner, cell);
    }

    /// Whether the pirate came to rest there in time.
    bool restsAt(const Pirate& pirate, const Shared<Building>& place) {
        // The wait has to come first, as the rest of the condition describes a pirate who has
        // arrived: inside the place, hidden, with his head shown on the building.
        return waitFor(pirate, Pirate::PIRATE_RESTING) && pirate.getWhereabouts() == place && !pirate.isVisible() &&
               pirate.getHead()->getParent() == place.get();
    }
};

TEST_F(PirateRoutine, AVisitPaysOnLeavingAndTheWeekWaitsForThePirate) {
    // A week now lasts only seven seconds, so it can run out while the captain is still on his
    // way.
    island().getRoundTimer()->setSecondsPerDay(1);
    const auto inn = as<Building>(build(tavern, {8, 2}));
    const int weeks = island().getRoundTimer()->getTotalWeeks();
    // Almost no health left, so that the recovery through the visit shows.
    captain().setHealth(1);
    captain().forceGotoBuilding(inn);
    const int gold = island().getMoney();
    const unsigned fame = island().getFame();
    const int xp = captain().getXp();

    ASSERT_TRUE(waitFor(captain(), Pirate::PIRATE_VISITING));
    EXPECT_EQ(captain().getHead()->getParent(), inn.get());
    // Nothing is paid while he is still inside; the reward comes with the change to
    // PIRATE_GOING_TO_REST.
    EXPECT_EQ(island().getMoney(), gold);

    ASSERT_TRUE(waitFor(captain(), Pirate::PIRATE_GOING_TO_REST));
    EXPECT_EQ(island().getMoney(), gold + inn->getAttributes().gold);
    EXPECT_EQ(island().getFame(), fame + inn->getAttributes().fame);
    EXPECT_EQ(captain().getXp(), xp + inn->getAttributes().xp);
    EXPECT_EQ(captain().getHealth(), captain().getStamina());
    EXPECT_EQ(inn->getCurrentNumberOfVisitors(), 0);

    EXPECT_TRUE(restsAt(captain(), captain().getHome()));
    // The week has not turned before he is home. Only then does the next one begin and send him
    // out again.
    EXPECT_EQ(island().getRoundTimer()->getTotalWeeks(), weeks);
    EXPECT_TRUE(waitForNextWeek());
    EXPECT_TRUE(captain().isWalking());
}

TEST_F(PirateRoutine, BuildingsAreChosenByTheirValue) {
    const auto inn = as<Building>(build(tavern, {16, 5}));
    // Chances go by value: 30 of 30 + 10 gives the tavern 300 of 400 choices. The home, worth 0,
    // must never be chosen.
    inn->setValue(30);
    island().getShipyard()->setValue(10);
    captain().getHome()->setValue(0);
    std::map<std::string, int> choices;
    for (int count = 0; count < 400; ++count) {
        captain().goVisit();
        game().step();
        ++choices[captain().getDestinationId()];
    }
    // The spread of such a count is about 9, so a margin of 40 leaves hardly any room for failure
    // by chance.
    EXPECT_NEAR(choices[tavern], 300, 40);
    EXPECT_EQ(choices[tavern] + choices[Building::shipyardId], 400);
}

TEST_F(PirateRoutine, TheHomelessRestInTheShipyardOrTheTavernUntilTheyGetAHouse) {
    Pirate& newcomer = recruit();
    EXPECT_TRUE(restsAt(newcomer, island().getShipyard()));
    const auto inn = as<Building>(build(tavern, {16, 5}));
    // A better place is taken only when he goes to rest again: first the shipyard, then the
    // tavern, then his own house.
    newcomer.goRest();
    EXPECT_TRUE(restsAt(newcomer, inn));
    const auto hut = as<Building>(build(house, {17, 5}));
    newcomer.goRest();
    EXPECT_TRUE(restsAt(newcomer, hut));

    reload();
    // Looked up anew on both sides, since the reload has rebuilt the island.
    EXPECT_EQ(island().getPirates().back()->getHome(), buildingAt({17, 5}));
}

TEST_F(PirateRoutine, APirateThatCannotReachItsHomeRestsInTheShipyard) {
    const auto inn = as<Building>(build(tavern, {16, 5}));
    // The only free house stands inside the wall, so the recruit gets a home that he cannot reach.
    build(house, {10, 3});
    buildWall();
    Pirate& lockedOut = recruit();
    EXPECT_TRUE(restsAt(lockedOut, island().getShipyard()));

    // Even after a visit to the tavern he goes to the shipyard. The tavern takes in those without
    // a home, and he has one.
    for (const auto& building : {inn, island().getShipyard()}) {
        lockedOut.forceGotoBuilding(building);
        ASSERT_TRUE(waitFor(lockedOut, Pirate::PIRATE_VISITING));
        EXPECT_TRUE(restsAt(lockedOut, island().getShipyard()));
    }
}

TEST_F(PirateRoutine, APirateGivesUpAWalkToADeletedBuilding) {
    const auto walledIn = as<Building>(build(tavern, {10, 3}));
    buildWall();
    captain().forceGotoBuilding(walledIn);
    // Walled in, the tavern cannot be reached, so after 6 seconds he is still on his way when it
    // is torn down.
    game().wait(6);
    ASSERT_EQ(captain().getRoundState(), Pirate::PIRATE_GOING_TO_VISIT);
    demolish({10, 3});
    EXPECT_TRUE(restsAt(captain(), captain().getHome()));
}

TEST_F(PirateRoutine, ALoadedPirateWhoseDestinationIsGoneGoesToRest) {
    // State and destination are set by hand to a diner that was never built, as in a save whose
    // building is gone.
    captain().setRoundState(Pirate::PIRATE_GOING_TO_VISIT);
    captain().setDestination(diner);
    reload();
    EXPECT_TRUE(restsAt(captain(), captain().getHome()));
}

TEST_F(PirateRoutine, AfterAQuestAPirateStaysAtHomeUntilTheSecondWeek) {
    captain().returnFromQuest();
    // The first new week finds him still recovering at home; the second sends him out.
    ASSERT_TRUE(waitForNextWeek());
    EXPECT_FALSE(captain().isWalking());
    EXPECT_TRUE(island().areAllPiratesRecovering());
    ASSERT_TRUE(waitForNextWeek());
    EXPECT_TRUE(captain().isWalking());
    EXPECT_FALSE(island().areAllPiratesRecovering());
}

TEST_F(PirateRoutine, WhoeverIsFirstAtTheHarbourWaitsForTheOthers) {
    build(house, {7, 1});
    Pirate& early = captain();
    Pirate& late = recruit();
    // The late one starts from his house and the early one from a panel by the harbour, so they
    // arrive at different times.
    ASSERT_TRUE(restsAt(late, late.getHome()));
    early.setWhereabouts(island().findPanelAt({19, 7}));
    hub().getMissionTeam() = island().getPirates();
    island().setNextQuest(quest::QuestGenerator::generateRandomQuestListEntry());
    island().prepareForBattle();

    ASSERT_TRUE(game().waitUntil([&] { return early.isAway(); }, 14));
    // The first to go is away only once both are ready, so nobody has sailed alone.
    EXPECT_TRUE(early.isReadyForDeparture());
    EXPECT_TRUE(late.isReadyForDeparture());
}

TEST_F(PirateRoutine, TheCalendarRunsForTenYearsWhileTheVillageIsRebuiltUnderThePiratesFeet) {
    // Ten years of 48 weeks.
    constexpr int tenYears = 480;
    constexpr float stepSeconds = 0.1f;
    constexpr int mostStepsInAWeek = 3000;
    // Repeated entries are drawn more often: a road in 3 of 8 cases, a diner in 2.
    const char* const pieces[] = {road, road, road, bush, house, tavern, diner, diner};
    // A fixed seed makes every choice drawn from it the same on each run.
    std::mt19937 random(1);
    const auto changeACell = [&] {
        // Columns 8 to 18 and rows 3 to 7. A built cell is cleared; a bare one is built on if its
        // surface allows it.
        const Cell cell{static_cast<int>(8 + random() % 11), static_cast<int>(3 + random() % 5)};
        if (!island().findPanelAt(cell)->isDummy())
            demolish(cell);
        else if (island().findPanelAt(cell)->hasConstructibleSurface())
            build(pieces[random() % std::size(pieces)], cell, true);
    };
    for (int count = 0; count < 4; ++count)
        recruit();

    for (int week = island().getRoundTimer()->getTotalWeeks(); week < tenYears; ++week) {
        for (int steps = 0; island().getRoundTimer()->getTotalWeeks() == week; ++steps) {
            // 3000 steps of 0.1 seconds give each week 300 seconds, after which a pirate who never
            // comes to rest counts as stuck.
            ASSERT_LT(steps, mostStepsInAWeek) << "week " << week << " does not end";
            // On average one change every 20 steps, or 2 seconds, and below it one reload every
            // 500 seconds.
            if (random() % 20 == 0)
                changeACell();
            if (random() % 5000 == 0)
                reload();
            engine::director().update(stepSeconds);
        }
        for (const auto& building : island().getBuildings()) {
            // Whoever a building lists as a visitor must himself be in that building.
            for (const auto& visitor : building->getPirateVisitors())
                ASSERT_EQ(visitor->getWhereabouts(), building) << "week " << week;
            for (int direction = 0; direction < structures::directionCount; ++direction)
                if (building->isConnected(direction)) {
                    // Connections go both ways: a neighbour that is gone or does not know of this
                    // building would be a leftover of the rebuilding.
                    ASSERT_TRUE(building->getAbutters()[direction].lock()->isConnected(building)) << "week " << week;
                }
        }
    }
}

} // namespace
