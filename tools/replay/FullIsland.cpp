#include "replay/FullIsland.h"

#include "app/Shortcuts.h"
#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "factories/StorySequences.h"
#include "hud/MainHUD.h"
#include "hud/windows/BuildMenu.h"
#include "island/GameScene.h"
#include "pools/EventPool.h"
#include "pools/ItemPool.h"
#include "replay/Driver.h"
#include "replay/Landmarks.h"
#include "structures/Building.h"
#include "structures/Road.h"
#include "util/Backtracker.h"
#include "util/PanelConnector.h"

#include <algorithm>
#include <limits>

namespace replay {
namespace {

using hud::windows::BuildMenu;
using structures::Panel;
using util::GridIndex;

/// The player's own, and one for each fame script.
constexpr int pirateCount = factories::fameSequenceCount + 1;
constexpr int gold = 50000;
constexpr int offerCount = 3;

void skipStory() {
    const auto story = make<controller::StoryEvents>();
    story->setStartGameSequenceFinished();
    story->setAfterFirstQuestTutorialDone(true);
    for (int script = 0; script < factories::fameSequenceCount; ++script)
        story->setFameEventSequenceFinished();
    hub().setStoryEvents(story);
}

std::vector<GridIndex> findFreeCells() {
    std::vector<GridIndex> cells;
    for (const auto& row : island().getGrid())
        for (const Shared<Panel>& panel : row)
            if (panel->isDummy() && panel->hasConstructibleSurface())
                cells.push_back(panel->getIndex());
    return cells;
}

/// Every third diagonal of one direction is a street, and one diagonal of the other direction crosses them all.
void layRoads() {
    constexpr int crossStreet = 2;
    for (const GridIndex& cell : findFreeCells()) {
        const int street = (cell.getA() + 1) / 2 + cell.getB();
        if (street % 3 == 0 || cell.getA() / 2 - cell.getB() == crossStreet)
            island().addRoadOnGridIndex(cell);
    }
}

/// Whether the roads beside the cell, one at least, all lead to the harbour: a building links to only one of them.
bool isOnTheRoadNetwork(const GridIndex& cell) {
    bool found = false;
    for (int direction = 0; direction < structures::directionCount; ++direction)
        if (const auto road =
                as<structures::Road>(island().findPanelAt(util::PanelConnector::abutterIndex(cell, direction)))) {
            if (util::Backtracker::backTrack(island().getBuildings().front(), road).empty())
                return false;
            found = true;
        }
    return found;
}

using Types = std::vector<Shared<Panel>>;

/// The types take turns for as long as the island may hold more of them. Empty once it may hold no more of any.
std::string takeTurn(Types& types) {
    std::erase_if(types, [](const auto& type) { return !mainHud().getBuildMenu()->canBuildType(type->getId()); });
    if (types.empty())
        return "";
    std::ranges::rotate(types, types.begin() + 1);
    return types.back()->getId();
}

/// Along the roads, a house for every pirate and then the trades; decorations wherever none of them stands.
void fillCells() {
    const BuildMenu& menu = *mainHud().getBuildMenu();
    Types houses = menu.getEntries(BuildMenu::STRUCTURES);
    std::erase_if(houses, [](const auto& type) { return type->getId() == structures::Road::typeId; });
    Types trades = menu.getEntries(BuildMenu::BUILDINGS);
    std::ranges::copy(menu.getEntries(BuildMenu::BUILDINGS_2), std::back_inserter(trades));
    Types decorations = menu.getEntries(BuildMenu::TREES);

    for (const GridIndex& cell : findFreeCells()) {
        Types& buildings = island().getNumberOfHouses() < pirateCount ? houses : trades;
        if (const std::string id = isOnTheRoadNetwork(cell) ? takeTurn(buildings) : ""; !id.empty())
            island().addBuildingOnGridIndex(cell, id, false);
        else if (const std::string plant = takeTurn(decorations); !plant.empty())
            island().addPlantOnGridIndex(cell, plant, false);
        else
            island().addRoadOnGridIndex(cell);
    }
}

void musterCrew() {
    for (int number = 1; number < pirateCount; ++number)
        island().spawnPirateById("R::id::pirate" + toTwoDigits(number));
    for (const auto& pirate : island().getPirates())
        for (int slot = 0; slot < objects::Item::typeCount; ++slot) {
            const auto type = static_cast<objects::Item::ITEM_TYPE>(slot);
            pirate->placeItem(hub().getItemPool()->getRandomItem(type));
            island().addInventoryItem(hub().getItemPool()->getRandomItem(type)->getItemId(), 1);
        }
}

void grantEverything() {
    island().setMoney(gold);
    island().setFame(std::numeric_limits<unsigned>::max());
    island().attachShip("R::id::ship07");
    mainHud().enableAllBuildings();
    for (int event = 1; pools::EventPool::isKnown(event); ++event)
        mainHud().addEventById(event);
    for (int offer = 0; offer < offerCount; ++offer)
        mainHud().addRandomQuest();
}

} // namespace

void startFullIsland(Driver& driver, const std::string& pirateName, const std::string& islandName) {
    // A script may ask for it in its first line, while the game is still loading.
    if (!BosunvaleActivity::s_instance)
        awaitMainMenu(driver);
    hub().startNewGame(false, islandName, pirateName);
    skipStory();
    driver.wait(startPictureSeconds + 0.5);
    layRoads();
    fillCells();
    musterCrew();
    grantEverything();
    driver.step();
}

} // namespace replay
