// Where a pirate walks, and when. A week ends only when every pirate rests, so every way here must end in rest.

#include "creatures/Pirate.h"

#include "app/Shortcuts.h"
#include "engine/Actions.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "structures/building/House.h"
#include "util/Backtracker.h"

using namespace engine::actions;
using structures::Building;
using structures::building::House;
using structures::building::isHouse;

namespace creatures {
namespace {

constexpr float retrySeconds = 2.5f;
constexpr int weeksToRecoverFromQuest = 2;
/// Where the search for a building starts when the draw falls to none.
constexpr int fallbackVisitIndex = 2;

// Compares by identity, so a rebuilt structure of the same kind does not pass for the old one. An
// expired weak pointer, locked to null, matches no building.
bool isStanding(const Shared<structures::Panel>& building) {
    return std::ranges::any_of(island().getBuildings(),
                               [&](const Shared<Building>& other) { return other == building; });
}

} // namespace

// Null is ignored, so this cannot take a home away; onBuild does that.
void Pirate::setHome(const Shared<House>& house) {
    if (!house)
        return;
    home = house;
    home->setResident(getName());
}

bool Pirate::isReadyForDeparture() const {
    return getWhereabouts() && getWhereabouts()->getId() == Building::harborId;
}

bool Pirate::hasRouteTo(const Shared<structures::Panel>& panel) const {
    return panel && !util::Backtracker::backTrack(getWhereabouts(), panel).empty();
}

// The building where the pirate already stands, one still under construction and other pirates'
// houses are all ruled out before the costlier route search.
bool Pirate::canMoveTo(const Shared<Building>& building) const {
    return building && !building->equals(getWhereabouts()) && !building->isUnderConstruction() &&
           (!isHouse(building) || building == home) && hasRouteTo(building);
}

bool Pirate::canVisitAnyBuilding() const {
    return std::ranges::any_of(island().getBuildings(), [this](const Shared<Building>& building) {
        return !isHouse(building) && !building->equals(getWhereabouts()) && hasRouteTo(building);
    });
}

bool Pirate::canGoRest() const {
    return hasRouteTo(getRestingPlace());
}

// A pirate on its visit needs a way to its resting place next, any other one needs a building to
// visit.
bool Pirate::canStartMoving() const {
    return roundState == PIRATE_GOING_TO_VISIT || roundState == PIRATE_VISITING ? canGoRest() : canVisitAnyBuilding();
}

// The order is home, tavern, shipyard. The home is checked because the pirate may still hold one
// that has been torn down. The result is null if none of the three exists.
Shared<Building> Pirate::getRestingPlace() const {
    if (home && isStanding(home))
        return home;
    const Shared<Building> tavern = island().getBuildingById(Building::tavernId);
    return tavern ? tavern : island().getBuildingById(Building::shipyardId);
}

Shared<Building> Pirate::chooseBuildingToVisit() const {
    const int index = verifyNextVisitIndex(getNextVisitIndex());
    return index < 0 ? nullptr : island().getBuildings()[index];
}

// Draws a building weighted by its value. With two buildings that are not houses, worth 3 and 5, a
// draw of 1 to 3 picks index 0 and 4 to 8 picks index 1. The result is just a starting point: it
// may be out of reach or, as the fallback, beyond the end of a short list, so verifyNextVisitIndex
// must check it.
int Pirate::getNextVisitIndex() const {
    const auto& buildings = island().getBuildings();
    int total = 0;
    for (const Shared<Building>& building : buildings)
        if (building->equals(getWhereabouts()) || canMoveTo(building))
            total += building->getValue();
    const int draw = randomBelow(total) + 1;

    // The draw is laid over all buildings, not only over those that it was taken from.
    int upperBound = 0;
    for (int index = 0; index < std::ssize(buildings); ++index) {
        const bool house = isHouse(buildings[index]);
        if (house && index > 0)
            continue;
        const int lowerBound = upperBound;
        upperBound += buildings[index]->getValue();
        if (!house && draw > lowerBound && draw <= upperBound)
            return index;
    }
    return fallbackVisitIndex;
}

// Tries each building once from start onwards, wrapping round: with five buildings and a start of
// 2, the order is 2, 3, 4, 0, 1. The harbor is never chosen. An empty list skips the loop, and
// with it the modulo by zero, and gives -1.
int Pirate::verifyNextVisitIndex(int start) const {
    const auto& buildings = island().getBuildings();
    const auto count = static_cast<int>(buildings.size());
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        if (buildings[index]->getId() != Building::harborId && canMoveTo(buildings[index]))
            return index;
    }
    return -1;
}

void Pirate::goVisit() {
    if (const Shared<Building> building = chooseBuildingToVisit())
        gotoBuilding(building);
    else if (roundState != PIRATE_RESTING || isWalking())
        goRest();
    else if (getWhereabouts() == island().getShipyard())
        visitBuilding(island().getShipyard().get()); // Or an island without houses would never earn the gold for one.
}

void Pirate::goRest() {
    // Must be set before the walk starts: onPathStarted leaves this state alone, and
    // onPathFinished then turns it into resting.
    roundState = PIRATE_GOING_TO_REST;
    if (canGoRest())
        gotoBuilding(getRestingPlace());
    else
        teleportToShipyard();
}

void Pirate::gotoBuilding(const Shared<Building>& building) {
    if (!building)
        return;
    // Otherwise the timer of the last stay could fire on the road and send the pirate elsewhere.
    getNode()->stopAction(visitTimerTag);
    if (goToPanel(building))
        return;

    // The weak pointer keeps a building that is torn down during the wait from living on; the
    // pirate then goes to rest instead.
    const auto retry = [this, goal = Weak<Building>(building)] {
        if (isStanding(goal.lock()))
            gotoBuilding(goal.lock());
        else
            goRest();
    };
    // A newer order replaces the waiting one, so two retries never compete.
    getNode()->stopAction(retryTag);
    run(tagged(retryTag, sequence(delay(retrySeconds), call(retry))));
}

void Pirate::forceGotoBuilding(const Shared<Building>& building) {
    // Without this, onPathStarted would take a visiting pirate for one on its way to rest, and the
    // arrival would not count as a visit.
    roundState = PIRATE_GOING_TO_VISIT;
    abortVisit(false);
    gotoBuilding(building);
}

void Pirate::teleportToShipyard() {
    const Shared<Building> shipyard = island().getShipyard();
    if (!shipyard || !getWhereabouts()) {
        restOnTheSpot();
    } else if (getWhereabouts() == shipyard) {
        visitBuilding(shipyard.get());
        // It stays inside, as in a home, rather than stand on the shipyard on its way to a rest it never reaches.
        restOnTheSpot();
        // A pirate that is already inside must not be registered as a visitor a second time.
        if (visitedBuilding.expired())
            onVisit(shipyard);
    } else {
        // A path of just these two panels needs no road. The pirate leaves its building by
        // onWentOut first, which also pays for the visit.
        path = {getWhereabouts(), shipyard};
        onWentOut();
        moveAlongPath();
    }
}

// Sets the resting state directly, because without a walk no onPathFinished will come to do it.
void Pirate::restOnTheSpot() {
    stopEverything();
    path.clear();
    destinationId.clear();
    roundState = PIRATE_RESTING;
}

// Together with onPathFinished this drives the weekly cycle: resting, going to visit, visiting,
// going to rest, resting. The two going states were set by whoever ordered the walk and stay as
// they are. The path must not be empty here.
void Pirate::onPathStarted() {
    if (roundState == PIRATE_VISITING)
        roundState = PIRATE_GOING_TO_REST;
    else if (roundState == PIRATE_RESTING)
        roundState = PIRATE_GOING_TO_VISIT;
    destinationId = path.back()->getId();
    Being::onPathStarted();
}

void Pirate::onPathFinished() {
    if (roundState == PIRATE_GOING_TO_VISIT)
        roundState = PIRATE_VISITING;
    else if (roundState == PIRATE_GOING_TO_REST)
        roundState = PIRATE_RESTING;
    destinationId.clear();
    Being::onPathFinished();
    // A stay begins at the resting place as well; the state decides what its timer does later.
    if (const auto building = as<Building>(getWhereabouts()))
        onVisit(building);
}

void Pirate::reactivate() {
    if (away || roundState != PIRATE_RESTING)
        return;
    // The order of the conditions matters, as the countdown runs only for a pirate resting at
    // home. From 2, the first week leaves 1 and the pirate stays in; the second reaches 0 and it
    // goes out.
    if (isRecoveringAfterQuest() && home && getWhereabouts() == home && --weeksToRecover > 0)
        return;
    goVisit();
}

void Pirate::returnFromQuest() {
    // Ends the stay without the pay that onWentOut would give.
    abortVisit(false);
    weeksToRecover = weeksToRecoverFromQuest;
    setNormalSpeed();
    // Must come before goRest, since onWentOut shows the pirate only when it is not away.
    setAway(false);
    setAlive(true);
    // A straggler that was still on the road when the ship left has no door to step out of.
    setVisible(true);
    goRest();
}

void Pirate::replan() {
    // A walk that was ordered during a pause has not changed the state yet.
    if (roundState == PIRATE_GOING_TO_VISIT || roundState == PIRATE_RESTING)
        goVisit();
    else
        goRest();
}

// Only the goal's reachability counts: a pirate whose goal can still be reached is left to walk
// on.
void Pirate::onRoadsChanged() {
    if (isWalking() && !hasRouteTo(path.back()))
        replan();
}

void Pirate::onBuild() {
    if (home && !isStanding(home)) {
        home.reset();
        mainHud().addMessage(localized("bottleMessageDeletedHouse"));
    }
    if (isWalking() && !isStanding(path.back()))
        replan();
}

// Picks up the loaded state: a walk to a visit resumes if its goal can still be reached, and a
// pirate visiting or resting in a building enters it anew, which restarts the timer. One on its
// way to rest, or visiting where no building is, goes to rest.
void Pirate::onStartGame() {
    const auto building = as<Building>(getWhereabouts());
    if (roundState == PIRATE_GOING_TO_VISIT) {
        const Shared<Building> destination = island().getBuildingById(destinationId);
        if (hasRouteTo(destination))
            gotoBuilding(destination);
        else
            goRest();
    } else if (building && roundState != PIRATE_GOING_TO_REST) {
        onVisit(building);
    } else if (roundState != PIRATE_RESTING) {
        goRest();
    }
}

} // namespace creatures
