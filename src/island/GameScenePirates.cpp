// Who lives on the island and in which house, and the ship in its harbour.

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "creatures/Ship.h"
#include "engine/Actions.h"
#include "factories/ShipFactory.h"
#include "hud/MainHUD.h"
#include "hud/controls/FameDisplay.h"
#include "island/GameScene.h"
#include "island/SceneListener.h"
#include "structures/building/House.h"

#include <algorithm>

using creatures::Pirate;

namespace {

constexpr int shipZAboveFirstBuilding = 10;
constexpr float shipFadeSeconds = 3;

} // namespace

// Takes in a new or a loaded pirate; an object of another type is ignored. The pirate has to be in
// the list and marked as existing before the houses are shared out, because
// assignFreeHousesToPirates() searches that list and gives an empty house to existing pirates
// only.
void GameScene::spawnPirate(const Shared<Saveable>& object, bool /*animated*/) {
    const auto pirate = as<Pirate>(object);
    if (!pirate)
        return;
    pirates.push_back(pirate);
    // A pirate that already has whereabouts keeps them and its position; one without starts on the
    // spawn cell.
    if (!pirate->getWhereabouts()) {
        const util::GridIndex spawnCell = getCellSetting("gameOptionSpawnGridIndex");
        pirate->centerSprite(gridToDisplay(spawnCell));
        pirate->setWhereabouts(findPanelAt(spawnCell));
    }
    attachChild(pirate);
    sceneListener->addTouchArea(pirate);
    pirate->setAway(false);
    pirate->setExists(true);
    assignFreeHousesToPirates();
    pirate->onBuild();
    follow(pirate);
    mainHud().getFameDisplay()->updateNextFameTarget();
}

void GameScene::spawnPirateById(const std::string& pirateTypeId) {
    const auto pirate = make<Pirate>(pirateTypeId);
    spawnPirate(pirate);
    // Resting comes after spawning, when the pirate may already have been given a home.
    pirate->goRest();
}

void GameScene::spawnAlterEgo(bool male, const std::string& name) {
    const auto pirate = make<Pirate>(male ? "R::id::pirate00male" : "R::id::pirate00female");
    pirate->setName(name);
    spawnPirate(pirate);
    pirate->goRest();
}

void GameScene::removeAllPirates() {
    // The member is emptied before the loop starts, so whatever the removal calls finds no pirates
    // in the list.
    for (const auto& pirate : std::exchange(pirates, {})) {
        sceneListener->removeTouchArea(pirate);
        detachChild(pirate);
    }
}

// Offers each house to at most one homeless pirate. Buildings and pirates are both walked in list
// order, so the earliest match wins.
void GameScene::assignFreeHousesToPirates() {
    for (const auto& building : buildings) {
        const auto house = as<structures::building::House>(building);
        if (!house)
            continue;
        // An empty house takes the first existing pirate without a home, while a house with a
        // resident waits for a homeless pirate of that name. With two pirates named Ann, the first
        // moves in; on a later call the second still matches by name, and the check below turns
        // her away.
        const auto tenant = std::ranges::find_if(pirates, [&](const auto& pirate) {
            return !pirate->hasHome() &&
                   (house->isEmpty() ? pirate->exists() : pirate->getName() == house->getResident());
        });
        const auto livesThere = [&](const auto& pirate) { return pirate->getHome() == house; };
        // Names need not be unique, and a namesake must not move in with the owner.
        if (tenant != pirates.end() && std::ranges::none_of(pirates, livesThere))
            (*tenant)->setHome(house);
    }
}

// The alter ego is whoever stands first in the list, so it must be added before the rest of the
// crew.
Shared<Pirate> GameScene::getAlterEgo() const {
    return pirates.empty() ? nullptr : pirates.front();
}

std::string GameScene::getAlterEgoName() const {
    return pirates.empty() ? "" : pirates.front()->getName();
}

void GameScene::setAlterEgoName(const std::string& name) {
    if (!pirates.empty())
        pirates.front()->setName(name);
}

bool GameScene::pirateIsMale() const {
    return pirates.empty() || pirates.front()->male;
}

Shared<Pirate> GameScene::getRandomPirate() const {
    return randomEntry(pirates);
}

int GameScene::getPirateAverageLevel() const {
    int sum = 0;
    for (const auto& pirate : pirates)
        sum += pirate->getLevel();
    // Integer division drops the fraction: levels 2, 3 and 3 average 2. An empty crew gives 0
    // instead of a division by zero.
    return pirates.empty() ? 0 : sum / static_cast<int>(pirates.size());
}

int GameScene::getLevelOfHighestPirate() const {
    int highest = 0;
    for (const auto& pirate : pirates)
        highest = std::max<int>(highest, pirate->getLevel());
    return highest;
}

// Also true when there are no pirates at all.
bool GameScene::areAllPiratesRecovering() const {
    return std::ranges::all_of(pirates, &Pirate::isRecoveringAfterQuest);
}

// Pirates who are away do not count against the answer, so it is true as well when the whole crew
// is gone.
bool GameScene::areAllPresentPiratesResting() const {
    return std::ranges::all_of(pirates, [](const auto& pirate) {
        return pirate->isAway() || pirate->getRoundState() == Pirate::PIRATE_RESTING;
    });
}

// Replaces the ship in the harbour. The old one leaves the touch areas and the scene first, and an
// empty id stops there, with no ship left.
void GameScene::attachShip(const std::string& shipId) {
    if (const auto previous = std::exchange(ship, nullptr)) {
        sceneListener->removeTouchArea(previous);
        detachChild(previous);
    }
    if (shipId.empty())
        return;
    ship = shipFactory->createShip(shipId);
    // An id that no ship has, as a damaged save may hold, still leaves the crew the first boat to sail in.
    if (!ship)
        ship = shipFactory->createShip(factories::ShipFactory::firstShipId);

    playSound("R::id::buildingShipyard");
    attachChild(ship);
    // Places the ship 10 above the first building's z-index; with no buildings it keeps its own.
    if (!buildings.empty())
        ship->setZIndex(buildings.front()->getZIndex() + shipZAboveFirstBuilding);
    ship->run(engine::actions::fadeIn(shipFadeSeconds));
    follow(ship);
    sceneListener->addTouchArea(ship);
}

std::string GameScene::getShipType() const {
    return ship ? ship->getType() : "";
}
