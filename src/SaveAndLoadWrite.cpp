/*
 * Fills one save slot with the state of the running game as a tree of XML elements. Each
 * collection becomes a child list of the slot, and its entries go through the makeEntry overload
 * that fits their type. Single values are then put on the slot itself under fixed keys. The game
 * objects are only read here, while the slot gains a child or a value with each call, so it should
 * start out empty.
 */
#include "SaveAndLoad.h"

#include "GameScene.h"
#include "Shortcuts.h"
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
#include "quest/QuestListEntry.h"
#include "structures/Building.h"
#include "structures/Plant.h"
#include "structures/Road.h"

#include <tinyxml.h>

namespace {

// The three kinds of list entry: an object, an id, and an id with a count.

TiXmlElement* makeEntry(const std::string& name, const Shared<Saveable>& object) {
    // The object builds its own element under the given name, so it must not be null.
    return object->toXML(name);
}

TiXmlElement* makeEntry(const std::string& name, const std::string& id) {
    auto* entry = new TiXmlElement(name);
    Saveable::addXMLVariable(entry, "id", id);
    return entry;
}

// The pair keeps its order: the id is stored as "first" and its count as "second".
TiXmlElement* makeEntry(const std::string& name, const std::pair<std::string, int>& stack) {
    auto* entry = new TiXmlElement(name);
    Saveable::addXMLVariable(entry, "first", stack.first);
    Saveable::addXMLVariable(entry, "second", stack.second);
    return entry;
}

// The element type of the list picks the makeEntry overload at compile time, so a new kind of
// entry needs its own overload above this template. An empty collection still leaves its named
// element in the slot.
template <class List>
void saveList(TiXmlElement* slot, const char* name, const List& entries) {
    TiXmlNode* list = slot->LinkEndChild(new TiXmlElement(name));
    int index = 0;
    // Numbering restarts at 0 for each list and follows the order of the collection, so three
    // entries become element0, element1 and element2. LinkEndChild takes ownership of the new
    // element, which is why nothing is deleted here.
    for (const auto& entry : entries)
        list->LinkEndChild(makeEntry("element" + toString(index++), entry));
}

} // namespace

void SaveAndLoad::writeSlot(TiXmlElement* slot) {
    const GameScene& scene = island();
    saveList(slot, "Buildings", scene.getBuildings());
    saveList(slot, "Roads", scene.getRoads());
    saveList(slot, "Plants", scene.getPlants());
    saveList(slot, "Pirates", scene.getPirates());
    saveList(slot, "Events", mainHud().getActiveEvents());
    saveList(slot, "AvailableBuildings", mainHud().getBuildMenu()->getAvailableIDs());
    saveList(slot, "Quests", mainHud().getQuestWindow()->getQuests());
    saveList(slot, "InventoryItems", scene.getInventoryItems());
    saveList(slot, "ShownTips", TipBalloonManager::s_instance->getShownTips());

    // The generic parameter keeps the type of each value, so that type decides how addXMLVariable
    // is called.
    const auto saveValue = [slot](const char* key, const auto& value) { Saveable::addXMLVariable(slot, key, value); };
    saveValue("StoryEvents", *hub().getStoryEvents());
    saveValue("IsGameFinished", scene.isGameFinished());
    saveValue("shipType", scene.getShipType());
    saveValue("Gender", scene.pirateIsMale());
    saveValue("Money", scene.getMoney());
    // Stored as a whole number; a fraction would be lost.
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
