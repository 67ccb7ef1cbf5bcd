// The island's buildings, roads and plants: adding, removing and counting them.

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "engine/LineBreaks.h"
#include "factories/PanelFactory.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "island/SceneListener.h"
#include "structures/Plant.h"
#include "structures/Road.h"
#include "structures/building/House.h"
#include "util/Backtracker.h"

#include <algorithm>
#include <set>

using namespace structures;
using building::isHouse;

namespace {

// Merely names the cell. Whether the piece can stand there is decided later by occupyCell().
Shared<Saveable> createOnCell(const util::GridIndex& cell, const std::string& typeId) {
    const auto piece = factories::PanelFactory::s_instance->createBuilding(typeId);
    piece->setIndex(cell);
    return as<Saveable>(piece);
}

} // namespace

bool GameScene::addBuilding(const Shared<Saveable>& object, bool animated) {
    // An object of another kind becomes null in the cast, and occupyCell() turns null down, so the
    // check below covers both a wrong kind and a taken cell.
    const auto building = as<Building>(object);
    if (!occupyCell(building))
        return false;
    buildings.push_back(building);
    // Needs the new building in the list, and comes before onBuildingChanged() so that the pirates
    // are told once the free houses have been handed out.
    assignFreeHousesToPirates();
    onBuildingChanged();
    building->onBuild(animated);
    updateUniqueBuildingsStatistic();
    sceneListener->addTouchArea(building);

    // The list holds at least the building just added, so front() is valid even for the island's
    // first. A missing route brings a message and nothing more: the building stays.
    if (util::Backtracker::backTrack(buildings.front(), building).empty())
        mainHud().addMessage(engine::joinWords(building->getName(), localized("notConnectedBuildings")));
    building->lightCampfire();
    return true;
}

// Roads get no touch area, unlike buildings and plants, so removeRoad() has none to take back.
bool GameScene::addRoad(const Shared<Saveable>& object, bool /*animated*/) {
    const auto road = as<Road>(object);
    if (!occupyCell(road))
        return false;
    roads.push_back(road);
    onRoadsChanged();
    return true;
}

bool GameScene::addPlant(const Shared<Saveable>& object, bool animated) {
    const auto plant = as<Plant>(object);
    if (!occupyCell(plant))
        return false;
    plants.push_back(plant);
    sceneListener->addTouchArea(plant);
    plant->onBuild(animated);
    return true;
}

bool GameScene::addBuildingOnGridIndex(const util::GridIndex& cell, const std::string& typeId, bool animated) {
    return addBuilding(createOnCell(cell, typeId), animated);
}

bool GameScene::addRoadOnGridIndex(const util::GridIndex& cell) {
    return addRoad(createOnCell(cell, Road::typeId));
}

bool GameScene::addPlantOnGridIndex(const util::GridIndex& cell, const std::string& typeId, bool animated) {
    return addPlant(createOnCell(cell, typeId), animated);
}

void GameScene::removeBuilding(const Shared<Panel>& panel) {
    // The list is changed first, since both the count of unique types and the pirates' reaction
    // come after it and should no longer find the building. A panel that is not in the list is
    // passed over by the erase.
    std::erase(buildings, panel);
    sceneListener->removeTouchArea(panel);
    updateUniqueBuildingsStatistic();
    onBuildingChanged();
}

void GameScene::removeRoad(const Shared<Panel>& panel) {
    std::erase(roads, panel);
    onRoadsChanged();
}

void GameScene::removePlant(const Shared<Panel>& panel) {
    std::erase(plants, panel);
    sceneListener->removeTouchArea(panel);
}

// Serves removal as well as building: the pirates get the same onBuild() call in both cases.
void GameScene::onBuildingChanged() {
    for (const auto& pirate : pirates)
        pirate->onBuild();
}

void GameScene::onRoadsChanged() {
    for (const auto& pirate : pirates)
        if (pirate->exists())
            pirate->onRoadsChanged();
}

Shared<Building> GameScene::getBuildingById(const std::string& typeId) const {
    const auto found = std::ranges::find(buildings, typeId, &Panel::getId);
    return found != buildings.end() ? *found : nullptr;
}

Shared<Building> GameScene::getShipyard() const {
    const auto shipyard = getBuildingById(Building::shipyardId);
    // The condition groups as (shipyard or no buildings). A shipyard that was found is returned,
    // an empty island gives the null result of the search, and otherwise the first building steps
    // in.
    return shipyard || buildings.empty() ? shipyard : buildings.front();
}

// Roads are in neither list and are not counted.
int GameScene::getBuildingsAndPlantsOfTypeCount(const std::string& typeId) const {
    return static_cast<int>(std::ranges::count(buildings, typeId, &Panel::getId) +
                            std::ranges::count(plants, typeId, &Panel::getId));
}

bool GameScene::mayHoldAnother(const Panel& piece) const {
    // With a limit of 2, one standing piece leaves room for another and two do not; a limit of 0
    // allows none. The piece itself counts if it is already on the island.
    return piece.getMaxCount() < 0 || getBuildingsAndPlantsOfTypeCount(piece.getId()) < piece.getMaxCount();
}

int GameScene::getUniqueBuildingsCount() const {
    // The set drops repeats: two buildings of one type and one of another give 2.
    std::set<std::string> types;
    for (const auto& building : buildings)
        types.insert(building->getId());
    return static_cast<int>(types.size());
}

int GameScene::getNumberOfHouses() const {
    return static_cast<int>(std::ranges::count_if(buildings, isHouse));
}

int GameScene::getBuildingsValueSum() const {
    int sum = 0;
    for (const auto& building : buildings)
        if (!isHouse(building))
            sum += building->getValue();
    return sum;
}
