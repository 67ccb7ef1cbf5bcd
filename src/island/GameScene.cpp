/*
 * Sets up a game, new or saved, starts it and winds it down. Both ways in build the resources
 * first, then load the state into them, add the road and the decoration, and end in start(), which
 * sets the calendar going and notifies pirates, story events and balloons. Smoothing is kept in
 * BosunvaleActivity::mapAntiAliased, outside the scene, so that sprites attached later match those
 * already there.
 */
#include "island/GameScene.h"

#include "adapter/entity/TMXTiledMap.h"
#include "app/Shortcuts.h"
#include "balloon/BalloonManager.h"
#include "controller/RandomEvents.h"
#include "controller/RoundTimer.h"
#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "factories/ShipFactory.h"
#include "hud/MainHUD.h"
#include "island/SceneListener.h"
#include "saves/GameSave.h"
#include "saves/SaveAndLoad.h"
#include "util/RouteFinder.h"

namespace {

constexpr int mapZ = -10000;
constexpr int hudZ = 1;
/// Of the middle of the map's upper edge.
constexpr engine::Vec2 mapPosition{32, 0};

} // namespace

GameScene::GameScene() : shipFactory(make<factories::ShipFactory>()) {
    setBackground(colors::white);
}

GameScene::~GameScene() = default;

void GameScene::createScene(bool male, const std::string& pirateName, const std::string& name) {
    createResources();
    SaveAndLoad::s_instance->loadNewGame();
    // Has to come before spawnAlterEgo(), because the first pirate in the list is taken for the
    // player's own.
    removeAllPirates();
    spawnAlterEgo(male, pirateName);
    islandName = name;
    addHarborRoad();
    addSceneDecoration();
    initializeGameStatistics();
    start();
}

void GameScene::createSceneFromSave(const GameSave& save) {
    createResources();
    SaveAndLoad::s_instance->loadFromFile(save);
    // start() passes the player's own pirate to the balloons, so a save that brings no pirates
    // gets one here, male and under the saved name.
    if (pirates.empty())
        spawnAlterEgo(true, save.pirateName);
    // Read from the calendar rather than from the statistics, so it must follow the load.
    statistics.setWeeksPassed(calendar->getTotalWeeks());
    addHarborRoad();
    addSceneDecoration();
    start();
}

// Runs before any load: pieces that are added need the grid's cells and the listener's touch
// areas, and the weeks are read from the calendar made here.
void GameScene::createResources() {
    setHud();
    initGrid();
    sceneListener = make<SceneListener>(shared(this));
    setGameSceneListener();
    startReceivingTouches();

    tileMap = std::make_unique<TMXTiledMap>("gameSceneB64.tmx");
    tileMap->node->setScale({1, -1});
    tileMap->node->setAnchor({0.5f, 1});
    tileMap->node->setPosition(mapPosition);
    tileMap->node->setZ(mapZ);
    attachChild(*tileMap);
    // A game opens at full size, however far the last one was zoomed out.
    setMapAntiAlias(false);

    randomEvents = make<controller::RandomEvents>();
    calendar = make<controller::RoundTimer>();
}

void GameScene::setHud() {
    hud::MainHUD& hud = mainHud();
    hud.attach();
    hud.activate();
    hud.setAttached(true);
    hud.getLayer()->setZ(hudZ);
    // The hud becomes a sibling of the scene's layer, not its child, so that layer must already
    // have a parent. Without one the hud is not added to any node here.
    if (engine::Node* root = getLayer()->getParent(); expect(root != nullptr))
        root->addChild(hud.getLayer());
}

void GameScene::start() {
    hub().getMusicPool()->playVillageLoop();
    calendar->start();
    showDate();
    for (const auto& pirate : pirates)
        pirate->onStartGame();
    if (const auto story = hub().getStoryEvents())
        story->onStartGame();
    balloon::BalloonManager::s_instance->gameStarted(getAlterEgo());
}

void GameScene::onExit() {
    // From here on getRoundTimer() is empty, and onNextWeek() and showDate(), which dereference
    // the calendar, must not be called.
    calendar.reset();
    setOnSceneTouchListener({});
    mainHud().stopReceivingTouches();
    stopReceivingTouches();
}

void GameScene::attachChild(const Shared<Sprite>& sprite) {
    Scene::attachChild(sprite);
    sprite->setAntialiased(BosunvaleActivity::mapAntiAliased);
}

// Dereferences the tile map, so it cannot be called before createResources() has loaded it.
void GameScene::setMapAntiAlias(bool smooth) {
    for (const auto& sprite : getChildren())
        sprite->setAntialiased(smooth);
    tileMap->node->setSmooth(smooth);
    BosunvaleActivity::mapAntiAliased = smooth;
}
