// The island's side of a quest: the departure from the harbour, and the homecoming with its loot or its failure.

#include "app/Analytics.h"
#include "app/Shortcuts.h"
#include "balloon/BalloonManager.h"
#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "creatures/Ship.h"
#include "engine/Actions.h"
#include "factories/QuestFactory.h"
#include "factories/ShipFactory.h"
#include "hud/MainHUD.h"
#include "hud/windows/InventoryWindow.h"
#include "hud/windows/QuestWindow.h"
#include "island/GameScene.h"
#include "quest/Quest.h"
#include "quest/QuestGenerator.h"
#include "quest/QuestListEntry.h"
#include "saves/SaveAndLoad.h"
#include "structures/Building.h"

#include <algorithm>

using namespace engine::actions;

namespace {

// Marks the departure action on the layer, so that it can be found and stopped before it has run
// out.
constexpr int departureTag = 2;
constexpr float departureCheckSeconds = 0.5f;
/// After the last one the ship leaves, stragglers and all.
constexpr int departureChecks = 30;
constexpr const char* lastStoryQuestId = "R::id::quest12";

} // namespace

// Loot and outcome of the previous quest are wiped here, not at the homecoming. Storyline quests
// are looked up by their id, the others are generated from the entry.
void GameScene::setNextQuest(const Shared<quest::QuestListEntry>& entry) {
    clearGatheredChestLoot();
    outcome = Outcome::Open;
    currentQuestEntry = entry;
    nextQuest = entry->isStorylineQuest()
                    ? factories::QuestFactory::s_instance->getQuest(entry->getQuestId(), hub().getItemPool())
                    : quest::QuestGenerator::generateQuest(entry);
}

// Sends the mission team to the harbour and starts the wait for them. Nothing happens beyond
// ending the camera's follow if a quest is already running or none has been set.
void GameScene::prepareForBattle() {
    stopFollowing();
    if (questInProgress || !nextQuest)
        return;
    // A crew never leaves without a ship, or it would never come home. Only an edited save gets here with none.
    if (!ship)
        attachShip(factories::ShipFactory::firstShipId);
    // A test battle has no homecoming, so it leaves its formation and its fallen behind.
    hub().setCurrentQuestPirateLayoutHint({});
    for (const auto& pirate : hub().getMissionTeam()) {
        pirate->setAlive(true);
        pirate->setHealth(pirate->getStamina());
        pirate->setHighSpeed();
        pirate->forceGotoBuilding(getBuildingById(structures::Building::harborId));
    }
    // One check every 0.5 seconds, 30 times over, gives the team 15 seconds. If no check has found
    // them all ready by then, the closing call sends the ship off anyway.
    const auto check = sequence(delay(departureCheckSeconds), call([this] { startMissionWhenAllPiratesInShipyard(); }));
    getLayer()->run(tagged(departureTag, sequence(repeat(check, departureChecks), call([this] { initNextQuest(); }))));
    // Blocks a second departure, and finishCurrentQuest() does nothing unless it is set.
    questInProgress = true;
}

void GameScene::startMissionWhenAllPiratesInShipyard() {
    firstBattle = false;
    if (std::ranges::all_of(hub().getMissionTeam(), &creatures::Pirate::isReadyForDeparture)) {
        // Without this stop the sequence would run on to its closing call and start the quest a
        // second time.
        getLayer()->stopAction(departureTag);
        initNextQuest();
    }
}

// The away flag set here is what returnPiratesFromQuest() later goes by to bring the pirates home.
void GameScene::initNextQuest() {
    for (const auto& pirate : hub().getMissionTeam()) {
        pirate->setAway(true);
        pirate->setVisible(false);
    }
    if (ship)
        ship->sailAway();
}

// Brings the crew home, then branches on the outcome. The flag is cleared early, so a repeated
// call returns at once and pays no second reward.
void GameScene::finishCurrentQuest() {
    if (!questInProgress)
        return;
    returnPiratesFromQuest();
    questInProgress = false;
    hub().setCurrentQuestPirateLayoutHint({});

    // Anything but a win counts as a loss, an outcome that is still open included.
    const bool won = outcome == Outcome::Won;
    flurryLogParams("questFinish " + currentQuestEntry->getQuestId(), "outcome", won ? "win" : "lose");
    // A win before the tutorial is done goes to the tutorial first; the rewards then wait for
    // finishSuccessfullyFirstQuestAfterTutorial().
    if (!won)
        finishFailedQuestActions();
    else if (hub().getStoryEvents()->isAfterFirstQuestTutorialDone())
        finishSuccessfullyQuestActions();
    else
        hub().getStoryEvents()->afterFirstQuestTutorial();
}

void GameScene::returnPiratesFromQuest() {
    for (const auto& pirate : pirates)
        if (pirate->isAway())
            pirate->returnFromQuest();
}

// With the flag set, later wins skip the tutorial and go straight to the rewards.
void GameScene::finishSuccessfullyFirstQuestAfterTutorial() {
    hub().getStoryEvents()->setAfterFirstQuestTutorialDone(true);
    finishSuccessfullyQuestActions();
}

void GameScene::finishSuccessfullyQuestActions() {
    hud::MainHUD& hud = mainHud();
    const bool storyline = currentQuestEntry->isStorylineQuest();
    hud.addMessage(localized("bottleMessageBackHome"));
    hud.getQuestWindow()->removeQuest(currentQuestEntry);
    // A finished random quest is replaced by a new one, a storyline quest is not.
    if (!storyline)
        hud.addRandomQuest();
    // The loot is paid while gameFinished is still false, so even the last quest's gold reaches
    // the statistics before the highscore is shown.
    aquireGatheredChestLoot();
    hud.attachAfterQuestWindow();

    const quest::QuestRewards& rewards = nextQuest->getQuestRewards();
    statistics.addDefeatedEnemiesCount(nextQuest->getTotalEnemiesCount());
    // The single item counts beside the list: three ids and a non-empty item make 4.
    statistics.addGatheredItemsCount(rewards.itemIds.size() + (rewards.item.empty() ? 0 : 1));
    statistics.addQuestsDoneCount(1);

    // Comes after the counters, so that the highscore window opens on figures that include this
    // quest. From here on gold, fame and buildings no longer change the statistics.
    if (storyline && currentQuestEntry->getQuestId() == lastStoryQuestId && !gameFinished) {
        gameFinished = true;
        hub().getStoryEvents()->showHighscoreWindow();
    }
    SaveAndLoad::s_instance->save(true);
}

void GameScene::finishFailedQuestActions() {
    mainHud().addMessage(localized("bottleMessageBackHomeFailed"));
    mainHud().attachQuestRewardWindow(false);
    SaveAndLoad::s_instance->save(true);
}

void GameScene::showAfterQuestBalloon() {
    // Of two or more, the last one never speaks.
    if (const auto& team = hub().getMissionTeam(); !team.empty())
        balloon::BalloonManager::s_instance->onQuestFinished(team[randomBelow(std::ssize(team) - 1)],
                                                             outcome == Outcome::Won);
}

void GameScene::clearGatheredChestLoot() {
    chestLootItems.clear();
    chestLootGold = 0;
}

// Hands the loot over but does not empty it, so a second call would pay again; setNextQuest() does
// the clearing.
void GameScene::aquireGatheredChestLoot() {
    for (const std::string& itemId : chestLootItems)
        addInventoryItem(itemId, 1);
    // Zero is skipped because addMoney() would still play a coin sound for it.
    if (chestLootGold != 0)
        addMoney(saturateToInt(chestLootGold));
}

void GameScene::addInventoryItem(const std::string& itemId, int count) {
    mainHud().addInventoryItem(itemId, count);
}

// Joins the windows' lists one after another without merging, so an item held in two windows
// appears twice.
std::vector<std::pair<std::string, int>> GameScene::getInventoryItems() const {
    std::vector<std::pair<std::string, int>> items;
    for (const auto& window : mainHud().getInventoryWindows())
        std::ranges::copy(window->getItemPairs(), std::back_inserter(items));
    return items;
}
