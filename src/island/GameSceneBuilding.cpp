// The island's buildings, roads and plants: adding, removing and counting them.

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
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

Shared<Saveable> createOnCell(const util::GridIndex& cell, const std::string& typeId) {
    const auto piece = factories::PanelFactory::s_instance->createBuilding(typeId);
    piece->setIndex(cell);
    return as<Saveable>(piece);
}

} // namespace

void GameScene::addBuilding(const Shared<Saveable>& object, bool animated) {
    const auto building = as<Building>(object);
    if (!occupyCell(building))
        return;
    buildings.push_back(building);
    assignFreeHousesToPirates();
    onBuildingChanged();
    building->onBuild(animated);
    updateUniqueBuildingsStatistic();
    sceneListener->addTouchArea(building);

    if (util::Backtracker::backTrack(buildings.front(), building).empty())
        mainHud().addMessage(building->getName() + " " + localized("notConnectedBuildings"));
    building->lightCampfire();
}

void GameScene::addRoad(const Shared<Saveable>& object, bool /*animated*/) {
    const auto road = as<Road>(object);
    if (!occupyCell(road))
        return;
    roads.push_back(road);
    onRoadsChanged();
}

void GameScene::addPlant(const Shared<Saveable>& object, bool animated) {
    const auto plant = as<Plant>(object);
    if (!occupyCell(plant))
        return;
    plants.push_back(plant);
    sceneListener->addTouchArea(plant);
    plant->onBuild(animated);
}

void GameScene::addBuildingOnGridIndex(const util::GridIndex& cell, const std::string& typeId, bool animated) {
    addBuilding(createOnCell(cell, typeId), animated);
}

void GameScene::addRoadOnGridIndex(const util::GridIndex& cell) {
    addRoad(createOnCell(cell, Road::typeId));
}

void GameScene::addPlantOnGridIndex(const util::GridIndex& cell, const std::string& typeId, bool animated) {
    addPlant(createOnCell(cell, typeId), animated);
}

void GameScene::removeBuilding(const Shared<Panel>& panel) {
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
    return shipyard || buildings.empty() ? shipyard : buildings.front();
}

int GameScene::getBuildingsAndPlantsOfTypeCount(const std::string& typeId) const {
    return static_cast<int>(std::ranges::count(buildings, typeId, &Panel::getId) +
                            std::ranges::count(plants, typeId, &Panel::getId));
}

bool GameScene::mayHoldAnother(const Panel& piece) const {
    return piece.getMaxCount() < 0 || getBuildingsAndPlantsOfTypeCount(piece.getId()) < piece.getMaxCount();
}

int GameScene::getUniqueBuildingsCount() const {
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
