#include "saves/SaveAndLoad.h"

#include "app/Shortcuts.h"
#include "balloon/TipBalloonManager.h"
#include "controller/RandomEvents.h"
#include "controller/RoundTimer.h"
#include "controller/StoryEvents.h"
#include "factories/ShipFactory.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "util/Xml.h"

using xml::readInt;
using xml::readText;

namespace {

constexpr bool animated = false;

std::vector<const TiXmlElement*> entriesOf(const TiXmlElement* slot, const char* list) {
    return xml::children(xml::child(slot, list));
}

/// Each object is handed over before the next is made. An entry that yields none is skipped.
template <class Receiver>
void loadClassArray(const TiXmlElement* slot, const char* list, Receiver receive) {
    for (const TiXmlElement* entry : entriesOf(slot, list))
        if (const Shared<Saveable> object = Saveable::createFromXMLPtr(entry))
            receive(object);
}

/// Hands the island each entry of a list of ids with counts.
void loadVariableArray(const TiXmlElement* slot, const char* list,
                       void (GameScene::*receive)(const std::string&, int)) {
    for (const TiXmlElement* entry : entriesOf(slot, list))
        (island().*receive)(readText(entry, "first"), readInt(entry, "second"));
}

/// Buildings are linked to the roads that are there, and pirates need their homes and the shipyard.
void loadVillage(const TiXmlElement* slot) {
    loadClassArray(slot, "Roads", [](const auto& road) { island().addRoad(road, animated); });
    loadClassArray(slot, "Buildings", [](const auto& building) { island().addBuilding(building, animated); });
    loadClassArray(slot, "Plants", [](const auto& plant) { island().addPlant(plant, animated); });
    loadClassArray(slot, "Pirates", [](const auto& pirate) { island().spawnPirate(pirate, animated); });
}

void loadHud(const TiXmlElement* slot) {
    loadClassArray(slot, "Quests", [](const auto& offer) { mainHud().addSavedQuest(offer); });
    loadClassArray(slot, "Events", [](const auto& event) { mainHud().addEvent(event); });
    for (const TiXmlElement* entry : entriesOf(slot, "AvailableBuildings"))
        mainHud().enableBuilding(readText(entry, "id"));
    loadVariableArray(slot, "InventoryItems", &GameScene::addInventoryItem);
}

void loadStory(const TiXmlElement* slot) {
    TipBalloonManager::s_instance->forgetShownTips();
    for (const TiXmlElement* entry : entriesOf(slot, "ShownTips"))
        TipBalloonManager::s_instance->addShownTip(readText(entry, "id"));

    const auto story = as<controller::StoryEvents>(Saveable::createFromXMLPtr(xml::child(slot, "StoryEvents")));
    const TiXmlElement blank("StoryEvents");
    hub().setStoryEvents(story ? story : controller::StoryEvents::loadFromXML(&blank));
}

} // namespace

void SaveAndLoad::load(const TiXmlElement* slot) {
    loadVillage(slot);
    loadHud(slot);
    // Before the money, which tells the story when funds are low.
    loadStory(slot);

    GameScene& scene = island();
    scene.setGameFinished(Saveable::getXMLVariable<bool>(slot, "IsGameFinished"));
    scene.setMoney(readInt(slot, "Money"));
    scene.setFame(static_cast<unsigned>(std::max(0, readInt(slot, "Fame"))));
    // Without a ship no crew could come home. An empty type, like an unknown one, is the raft, unless the opening has
    // yet to bring it.
    const std::string shipType = readText(slot, "shipType");
    scene.attachShip(shipType.empty() && !hub().getStoryEvents()->isFirstShipToCome()
                         ? factories::ShipFactory::firstShipId
                         : shipType);
    scene.setIslandName(readText(slot, "IslandName"));
    scene.setAlterEgoName(readText(slot, "PirateName"));
    scene.getRoundTimer()->setMonth(readInt(slot, "Month"));
    scene.getRoundTimer()->setWeek(readInt(slot, "Week"));
    scene.getRoundTimer()->setYear(readInt(slot, "Year"));
    scene.getRandomEvents()->setSeagullsKilled(static_cast<unsigned>(readInt(slot, "SeagullsKilled")));
    // Last, because setting the money and the fame overwrites two of the counters.
    loadGameStatistics(slot, scene.modifyGameStatistics());
}

void SaveAndLoad::loadNewGame() {
    const std::unique_ptr<TiXmlDocument> newGame = ResourceManager::getTinyXML("newGameSave.xml");
    currentGameId = getNewGameID();
    isInFile = false;
    // Without a template every value takes its default, so there is still a story and no tip of an earlier game.
    load(xml::root(newGame.get()));
}

void SaveAndLoad::loadFromFile(const GameSave& save) {
    const std::unique_ptr<TiXmlDocument> document = getSaveDocument();
    const TiXmlElement* slot = getSaveElement(document->RootElement(), save);
    currentGameId = save.gameId;
    isInFile = true;
    if (slot->NoChildren())
        loadNewGame();
    else
        load(slot);
}
