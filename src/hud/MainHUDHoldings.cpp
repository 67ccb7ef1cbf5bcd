// The way to what the player has gained, which the windows and the hub keep: stash, events, buildings and team.
#include "hud/MainHUD.h"

#include "app/Shortcuts.h"
#include "event/Event.h"
#include "hud/windows/BuildMenu.h"
#include "hud/windows/EventSelectionWindow.h"
#include "hud/windows/InventoryWindow.h"
#include "pools/ItemPool.h"

namespace hud {

// The type doubles as the index into inventoryWindows, which addWindows() fills in the order of
// the type numbers. An id that yields NO_TYPE has no window, so it is dropped before the lookup.
void MainHUD::addInventoryItem(const std::string& itemId, int count) {
    const objects::Item::ITEM_TYPE type = pools::ItemPool::getItemType(itemId);
    if (type != objects::Item::NO_TYPE)
        inventoryWindows[type]->addQuantity(itemId, count);
}

void MainHUD::addEventById(int id) {
    eventSelectionWindow->addEvent(id);
}

// A loaded object that is not an event is passed over silently.
void MainHUD::addEvent(const Shared<Saveable>& object) {
    if (const auto islandEvent = as<event::Event>(object))
        eventSelectionWindow->addEvent(islandEvent);
}

// Returned by value, so a caller's list stays as it is when events come or go later.
std::vector<Shared<event::Event>> MainHUD::getActiveEvents() const {
    return eventSelectionWindow->getEvents();
}

void MainHUD::enableBuilding(const std::string& id) {
    buildMenu->enableBuildMenuElement(id);
}

void MainHUD::enableAllBuildings() {
    buildMenu->enableAllBuildings();
}

// During a battle the call does nothing, which keeps the mission team fixed until the fight is
// over.
void MainHUD::teamUp(const Shared<creatures::Pirate>& pirate) {
    if (!hub().isInBattle())
        hub().addPirateToMissionTeam(pirate);
}

void MainHUD::clearTeam() {
    hub().getMissionTeam().clear();
}

} // namespace hud
