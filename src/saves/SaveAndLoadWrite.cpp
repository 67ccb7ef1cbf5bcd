/*
 * Copies the state of the running game into the XML element of one save slot. Lists go through one
 * shared helper, which wraps them in a named element and numbers their entries; the callers differ
 * only in how an entry is made. Single values follow, each under its own key. The game is only
 * read here, while the slot grows by what is appended.
 */
#include "saves/SaveAndLoad.h"

#include "app/Shortcuts.h"
#include "balloon/TipBalloonManager.h"
#include "controller/RandomEvents.h"
#include "controller/RoundTimer.h"
#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "engine/Platform.h"
#include "event/Event.h"
#include "hud/MainHUD.h"
#include "hud/windows/BuildMenu.h"
#include "hud/windows/QuestWindow.h"
#include "island/GameScene.h"
#include "quest/QuestListEntry.h"
#include "structures/Building.h"
#include "structures/Plant.h"
#include "structures/Road.h"

#include <tinyxml.h>

namespace {

// The two kinds of plain list entry: an id, and an id with a count.

TiXmlElement* makeEntry(const std::string& name, const std::string& id) {
    auto* entry = new TiXmlElement(name);
    Saveable::addXMLVariable(entry, "id", id);
    return entry;
}

// The count stays a number beside its id, so three of one item make one entry with "second" at 3,
// not three entries.
TiXmlElement* makeEntry(const std::string& name, const std::pair<std::string, int>& stack) {
    auto* entry = new TiXmlElement(name);
    Saveable::addXMLVariable(entry, "first", stack.first);
    Saveable::addXMLVariable(entry, "second", stack.second);
    return entry;
}

// The list element is linked even when there are no entries, so an empty list is still present in
// the slot. Numbering starts at 0: two roads become "element0" and "element1" under "Roads". Each
// linked node belongs to its parent from then on, so nothing here deletes it, and `makeElement`
// must return a fresh one.
template <class List, class MakeElement>
void saveList(TiXmlElement* slot, const char* name, const List& entries, MakeElement makeElement) {
    TiXmlNode* list = slot->LinkEndChild(new TiXmlElement(name));
    int index = 0;
    for (const auto& entry : entries)
        list->LinkEndChild(makeElement("element" + toString(index++), entry));
}

void saveClassArray(TiXmlElement* slot, const char* name, const auto& objects) {
    saveList(slot, name, objects,
             [](const std::string& tag, const Shared<Saveable>& object) { return object->toXML(tag); });
}

// The lambda is needed because an overloaded name cannot be passed as a template argument; inside
// it, the type of the value picks the `makeEntry`.
void saveVariableArray(TiXmlElement* slot, const char* name, const auto& values) {
    saveList(slot, name, values, [](const std::string& tag, const auto& value) { return makeEntry(tag, value); });
}

} // namespace

// Lists are appended without looking for earlier ones, so a slot that already held them would end
// up with two of each.
void SaveAndLoad::writeSlot(TiXmlElement* slot) {
    const GameScene& scene = island();
    // A load finds elements by these names, so a name changed on one side only reads as an empty
    // list or a default.
    saveClassArray(slot, "Buildings", scene.getBuildings());
    saveClassArray(slot, "Roads", scene.getRoads());
    saveClassArray(slot, "Plants", scene.getPlants());
    saveClassArray(slot, "Pirates", scene.getPirates());
    saveClassArray(slot, "Events", mainHud().getActiveEvents());
    saveVariableArray(slot, "AvailableBuildings", mainHud().getBuildMenu()->getAvailableIDs());
    saveClassArray(slot, "Quests", mainHud().getQuestWindow()->getQuests());
    saveVariableArray(slot, "InventoryItems", scene.getInventoryItems());
    saveVariableArray(slot, "ShownTips", TipBalloonManager::s_instance->getShownTips());

    const auto saveValue = [slot](const char* key, const auto& value) { Saveable::addXMLVariable(slot, key, value); };
    // The story is dereferenced, so one must exist before a game is saved.
    saveValue("StoryEvents", *hub().getStoryEvents());
    saveValue("IsGameFinished", scene.isGameFinished());
    saveValue("shipType", scene.getShipType());
    saveValue("Gender", scene.pirateIsMale());
    saveValue("Money", scene.getMoney());
    // Written as a signed number, the type in which a load reads it back.
    saveValue("Fame", static_cast<int>(scene.getFame()));
    saveValue("PirateName", scene.getAlterEgoName());
    saveValue("IslandName", scene.getIslandName());
    saveValue("Month", scene.getRoundTimer()->getMonth());
    saveValue("Week", scene.getRoundTimer()->getWeek());
    saveValue("Year", scene.getRoundTimer()->getYear());
    saveValue("SeagullsKilled", static_cast<int>(scene.getRandomEvents()->seagullsKilled()));
    saveGameStatistics(slot, scene.getGameStatistics());
    saveValue("RealLifeDate", static_cast<long>(engine::now()));
}
