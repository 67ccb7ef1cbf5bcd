#pragma once

#include "adapter/entity/scene/Scene.h"
#include "island/GameStatistics.h"
#include "structures/Grid.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class SceneListener;
struct GameSave;

namespace controller {
class RandomEvents;
class RoundTimer;
} // namespace controller
namespace creatures {
class Pirate;
class Ship;
} // namespace creatures
namespace factories {
class ShipFactory;
}
namespace quest {
class Quest;
class QuestListEntry;
} // namespace quest
namespace structures {
class Building;
class Plant;
class Road;
} // namespace structures
namespace util {
class RouteFinder;
}

/// The island, and the owner of the running game's state: grid, structures, pirates, ship, gold, fame, quest, calendar.
/// Each group of operations below has a source file of its own.
class GameScene : public Scene {
public:
    GameScene();
    ~GameScene() override;

    // Starting and leaving a game: GameScene.cpp

    /// The engine scene for the director, which must hold it before the game is created.
    engine::NodePtr scene() { return wrapInEngineScene(); }
    void createScene(bool male, const std::string& pirateName, const std::string& islandName);
    void createSceneFromSave(const GameSave& save);
    void onExit();

    using Scene::attachChild;
    /// The sprite is smoothed if the map is.
    void attachChild(const Shared<Sprite>& sprite) override;
    void setMapAntiAlias(bool smooth);
    const std::string& getIslandName() const { return islandName; }
    void setIslandName(const std::string& name) { islandName = name; }

    // Touch and pause: GameScenePause.cpp

    bool onSceneTouchEvent(const Shared<Scene>& scene, const TouchEvent& event) override;
    Shared<SceneListener> getGameSceneListener() const { return sceneListener; }
    /// Lets the player pan and zoom.
    void setGameSceneListener();
    /// Whether a placing or deleting cursor follows the screen centre.
    void setTemporaryBuildingActive(bool active);
    bool isTemporaryBuildingActive() const;
    /// Whether a tap selects buildings, plants, pirates and the ship.
    void unregisterAllTouchAreas();
    void reRegisterAllTouchAreas();
    /// Holds the pirates and the buildings.
    void setIgnoreUpdate(bool ignore);
    /// The calendar has a pause of its own.
    void pauseScene();
    void resumeScene();

    // Cells: GameSceneGrid.cpp

    const structures::Grid& getGrid() const { return grid; }
    /// Empty for a cell outside the grid.
    Shared<structures::Panel> findPanelAt(const util::GridIndex& cell) const;
    /// The cell's centre on the map.
    util::Point gridToDisplay(const util::GridIndex& cell) const;
    /// Cuts the links of the cell's panel and puts ground that can be built on in its place.
    void clearCell(const util::GridIndex& cell);
    /// Valid until the next change of the grid.
    util::RouteFinder& getRouteFinder();
    /// Snaps the build menu's cursor to the cell nearest to a map point, or lets it float there.
    void centerTemporaryBuildingOnGrid(float x, float y);

    // Buildings, roads and plants: GameSceneBuilding.cpp

    /// Whether the piece now stands on the island: an object of another kind is ignored, and so is one whose cell is
    /// taken or outside the grid.
    bool addBuilding(const Shared<Saveable>& object, bool animated);
    bool addRoad(const Shared<Saveable>& object, bool animated = false);
    bool addPlant(const Shared<Saveable>& object, bool animated);
    bool addBuildingOnGridIndex(const util::GridIndex& cell, const std::string& typeId, bool animated);
    bool addRoadOnGridIndex(const util::GridIndex& cell);
    bool addPlantOnGridIndex(const util::GridIndex& cell, const std::string& typeId, bool animated);
    /// These leave the panel in its cell and on the screen.
    void removeBuilding(const Shared<structures::Panel>& panel);
    void removeRoad(const Shared<structures::Panel>& panel);
    void removePlant(const Shared<structures::Panel>& panel);

    const std::vector<Shared<structures::Building>>& getBuildings() const { return buildings; }
    const std::vector<Shared<structures::Road>>& getRoads() const { return roads; }
    const std::vector<Shared<structures::Plant>>& getPlants() const { return plants; }
    void setRoads(const std::vector<Shared<structures::Road>>& list) { roads = list; }
    void setPlants(const std::vector<Shared<structures::Plant>>& list) { plants = list; }
    /// The first of that type, or empty.
    Shared<structures::Building> getBuildingById(const std::string& typeId) const;
    /// The first building stands in for a missing shipyard; empty without buildings.
    Shared<structures::Building> getShipyard() const;
    int getBuildingsAndPlantsOfTypeCount(const std::string& typeId) const;
    /// Whether the island holds fewer of the piece's type than it may. A negative limit is no limit.
    bool mayHoldAnother(const structures::Panel& piece) const;
    int getUniqueBuildingsCount() const;
    int getNumberOfHouses() const;
    /// Houses are left out.
    int getBuildingsValueSum() const;

    // Gold, fame and statistics: GameSceneMoney.cpp

    int getMoney() const { return money; }
    void setMoney(int amount);
    /// With the sound of coins.
    void addMoney(int amount);
    /// Returns the new gold.
    int addMoneyDirectly(int amount);
    unsigned getFame() const { return fame; }
    /// Fame stops at the last fame level.
    void setFame(unsigned amount);
    void addFame(unsigned amount);
    const GameStatistics& getGameStatistics() const { return statistics; }
    GameStatistics& modifyGameStatistics() { return statistics; }
    bool isGameFinished() const { return gameFinished; }
    void setGameFinished(bool finished) { gameFinished = finished; }

    // Pirates and ship: GameScenePirates.cpp

    /// In order of arrival; the first is the player's own.
    const std::vector<Shared<creatures::Pirate>>& getPirates() const { return pirates; }
    /// An object of another kind is ignored.
    void spawnPirate(const Shared<Saveable>& object, bool animated = false);
    void spawnPirateById(const std::string& pirateTypeId);
    /// The player's own pirate; empty before there is one.
    Shared<creatures::Pirate> getAlterEgo() const;
    std::string getAlterEgoName() const;
    void setAlterEgoName(const std::string& name);
    bool pirateIsMale() const;
    Shared<creatures::Pirate> getRandomPirate() const;
    int getPirateAverageLevel() const;
    int getLevelOfHighestPirate() const;
    bool areAllPiratesRecovering() const;
    bool areAllPresentPiratesResting() const;

    /// Replaces the moored ship. An empty id leaves the island without one.
    void attachShip(const std::string& shipId);
    Shared<creatures::Ship> getShip() const { return ship; }
    std::string getShipType() const;

    // Quests: GameSceneQuests.cpp

    void setNextQuest(const Shared<quest::QuestListEntry>& entry);
    /// The quest that is chosen, under way or just finished.
    Shared<quest::Quest> getNextQuest() const { return nextQuest; }
    /// The mission team walks to the harbour and the ship leaves.
    void prepareForBattle();
    bool isQuestInProgress() const { return questInProgress; }
    void setQuestInProgress(bool inProgress) { questInProgress = inProgress; }
    bool isFirstBattle() const { return firstBattle; }
    /// The outcome of the latest battle.
    void setCurrentQuestSuccessful(bool won) { outcome = won ? Outcome::Won : Outcome::Lost; }
    /// Loot is paid only if the quest is won.
    void addChestLootItem(const std::string& itemId) { chestLootItems.push_back(itemId); }
    void addChestLootGold(unsigned gold) { chestLootGold += gold; }
    /// The crew is back. Does nothing unless a quest is in progress.
    void finishCurrentQuest();
    void finishSuccessfullyFirstQuestAfterTutorial();
    void showAfterQuestBalloon();
    void addInventoryItem(const std::string& itemId, int count);
    /// Item ids with their quantities.
    std::vector<std::pair<std::string, int>> getInventoryItems() const;

    // Days, weeks and seagulls: GameSceneCalendar.cpp

    /// Empty before the game is created and after it is left.
    Shared<controller::RoundTimer> getRoundTimer() const { return calendar; }
    Shared<controller::RandomEvents> getRandomEvents() const { return randomEvents; }
    void onNextDay();
    void onNextWeek();
    void onSeagullKilled();
    void onMessageWindowClosed();

private:
    enum class Outcome { Open, Won, Lost };

    void createResources();
    void setHud();
    void start();
    void addHarborRoad();
    void addSceneDecoration();

    void initGrid();
    /// The cell whose row and column are the settings <key>A and <key>B.
    static util::GridIndex getCellSetting(const std::string& key);
    /// The centre of the cell (0, 0).
    static engine::Vec2 getGridOrigin();
    /// Puts the panel into the cell that it names and shows it; false when that cell is not free.
    bool occupyCell(const Shared<structures::Panel>& panel);

    void onBuildingChanged();
    void onRoadsChanged();
    void updateUniqueBuildingsStatistic();
    void initializeGameStatistics();

    void spawnAlterEgo(bool male, const std::string& name);
    void removeAllPirates();
    void assignFreeHousesToPirates();

    void startMissionWhenAllPiratesInShipyard();
    void initNextQuest();
    void returnPiratesFromQuest();
    void finishSuccessfullyQuestActions();
    void finishFailedQuestActions();
    void clearGatheredChestLoot();
    void aquireGatheredChestLoot();

    void showDate() const;
    void reactivateActivePirates();

    std::string islandName;
    std::unique_ptr<TMXTiledMap> tileMap;
    Shared<SceneListener> sceneListener;

    structures::Grid grid;
    std::unique_ptr<util::RouteFinder> routeFinder;
    /// The first is the one from which every other should be reachable.
    std::vector<Shared<structures::Building>> buildings;
    std::vector<Shared<structures::Road>> roads;
    std::vector<Shared<structures::Plant>> plants;

    std::vector<Shared<creatures::Pirate>> pirates;
    Shared<factories::ShipFactory> shipFactory;
    Shared<creatures::Ship> ship;

    int money = 0;
    unsigned fame = 0;
    GameStatistics statistics;
    bool gameFinished = false;

    Shared<quest::QuestListEntry> currentQuestEntry;
    Shared<quest::Quest> nextQuest;
    bool questInProgress = false;
    bool firstBattle = true;
    Outcome outcome = Outcome::Open;
    std::vector<std::string> chestLootItems;
    unsigned chestLootGold = 0;

    Shared<controller::RoundTimer> calendar;
    Shared<controller::RandomEvents> randomEvents;
    bool seagullFameBonusPending = false;
};
