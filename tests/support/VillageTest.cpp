/*
 * Prepares an island without story interruptions and changes it directly, past the player's menus.
 * SetUp() must run first, as the helpers work on the current island. The waiting methods let game
 * time pass until a condition holds and return false when patience runs out.
 */
#include "support/VillageTest.h"

#include "controller/RoundTimer.h"
#include "controller/StoryEvents.h"
#include "factories/PanelFactory.h"
#include "factories/StorySequences.h"
#include "structures/Plant.h"
#include "structures/TemporaryDelete.h"

#include <tinyxml.h>

using structures::Building;

namespace {

/// Longer than any walk across the island and back.
constexpr double patienceSeconds = 120;

// Goes through the save format: the flags are set, the steps are -1 and the fame sequence equals
// the number of sequences.
Shared<controller::StoryEvents> finishedStory() {
    TiXmlElement record("StoryEvents");
    for (const char* flag : {"hasPlayedStartGameSequence", "isAfterFirstQuestTutorialDone", "fundsLowMessageShown"})
        Saveable::addXMLVariable(&record, flag, true);
    for (const char* step : {"lastStartGameSequenceStep", "lastFameEventSequenceStep"})
        Saveable::addXMLVariable(&record, step, -1);
    Saveable::addXMLVariable(&record, "currentFameEventSequence", factories::fameSequenceCount);
    return controller::StoryEvents::loadFromXML(&record);
}

} // namespace

void VillageTest::SetUp() {
    NewGameTest::SetUp();
    // Replaces the story events of the game that has just been started, so it has to come after
    // the base SetUp().
    hub().setStoryEvents(finishedStory());
    ASSERT_TRUE(waitFor(captain(), creatures::Pirate::PIRATE_RESTING));
}

Shared<structures::Panel> VillageTest::build(const std::string& typeId, const Cell& cell, bool animated) {
    // Created only to learn its kind; the island gets the type's id. What is neither building nor
    // plant becomes a road, for which animated has no effect.
    const auto piece = factories::PanelFactory::s_instance->createBuilding(typeId);
    if (as<Building>(piece))
        island().addBuildingOnGridIndex(cell, typeId, animated);
    else if (as<structures::Plant>(piece))
        island().addPlantOnGridIndex(cell, typeId, animated);
    else
        island().addRoadOnGridIndex(cell);
    return island().findPanelAt(cell);
}

void VillageTest::buildRoads(std::initializer_list<Cell> cells) {
    for (const Cell& cell : cells)
        build(road, cell);
}

bool VillageTest::demolish(const Cell& cell) {
    structures::TemporaryDelete cursor;
    cursor.setGridIndex(cell);
    const bool done = cursor.doBuild();
    cursor.deactivate();
    return done;
}

Shared<Building> VillageTest::buildingAt(const Cell& cell) {
    return as<Building>(island().findPanelAt(cell));
}

bool VillageTest::waitFor(const creatures::Pirate& pirate, creatures::Pirate::RoundState state) {
    return game().waitUntil([&] { return pirate.getRoundState() == state; }, patienceSeconds);
}

bool VillageTest::waitForNextWeek() {
    const auto calendar = island().getRoundTimer();
    // Taken before waiting, so that a later week is recognised.
    const int weeks = calendar->getTotalWeeks();
    return game().waitUntil([&] { return calendar->getTotalWeeks() > weeks; }, patienceSeconds);
}

void VillageTest::lookAt(engine::Vec2 mapPoint) {
    // Following a sprite could move the map away again.
    island().stopFollowing();
    island().setMapPositionUnderScreenPosition(screenCenter, mapPoint);
}
