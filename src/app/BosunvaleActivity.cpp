/*
 * Switches between menu, island and battle, and keeps what outlasts a switch. A new game and a
 * loaded one both go through openIsland, which drops the last game and puts an empty island on the
 * director, and then fill that island. A battle is pushed over the paused island and popped
 * afterwards, so the island survives it. inBattle and activeScene are set by hand in these methods
 * and have to change together with the director's scenes.
 */
#include "app/BosunvaleActivity.h"

#include "app/GameApplication.h"
#include "balloon/BalloonManager.h"
#include "battle/BattleScene.h"
#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "creatures/Ship.h"
#include "engine/Director.h"
#include "engine/Platform.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "island/StartGameMessageScene.h"
#include "menu/MainMenuScene.h"
#include "pools/Fonts.h"
#include "pools/IconPool.h"
#include "pools/ItemPool.h"

#include <cstdlib>

namespace {

/// The camera position at which every game opens.
constexpr engine::Vec2 startView{432, -768};

} // namespace

BosunvaleActivity::BosunvaleActivity(Shared<MainMenuScene> menu)
    : Singleton(this), iconPool(make<pools::IconPool>()), itemPool(make<pools::ItemPool>()),
      mainMenuScene(std::move(menu)) {
    srand48(static_cast<long>(engine::now()));
}

BosunvaleActivity::~BosunvaleActivity() = default;

pools::Fonts* BosunvaleActivity::getFonts() {
    return pools::Fonts::s_instance;
}

float BosunvaleActivity::getScaleModifier() const {
    return engine::director().getScreenScale();
}

void BosunvaleActivity::setSoundOn(bool on) {
    soundOn = on;
    musicPool.setOn(on);
    soundPool.setOn(on);
    // During a battle the village loop stays off; switchToGameScene starts it afterwards.
    if (on && !inBattle)
        musicPool.playVillageLoop();
}

BosunvaleActivity::Team BosunvaleActivity::getAliveMissionTeam() const {
    // Works on a copy, so the dead remain in missionTeam.
    Team alive = missionTeam;
    std::erase_if(alive, [](const Shared<creatures::Pirate>& pirate) { return !pirate->isAlive(); });
    return alive;
}

void BosunvaleActivity::resourceLoader() {
    // The old touch areas go before the scenes they belong to are released below.
    engine::touchDispatcher().removeAll();
    // A game that was left during a voyage must not hand its crew to the next.
    missionTeam.clear();
    currentQuestPirateLayoutHint.clear();
    battleScene.reset();
    gameScene.reset();
    mapAntiAliased = false;
    inBattle = false;

    hud = hud::MainHUD::createForGameScene();
    gameScene = make<GameScene>();
    engine::log("New gamescene created, boost wrapper is %p and gamescene object is %p", static_cast<void*>(&gameScene),
                static_cast<void*>(gameScene.get()));
}

void BosunvaleActivity::openIsland() {
    musicPool.stop();
    // The menu's large pictures make room for the island's.
    engine::director().unloadTextures();
    resourceLoader();
    soundPool.play("R::id::fxQuestStart");
    activeScene = GAME_SCENE;
    engine::director().replaceScene(gameScene->scene());
}

void BosunvaleActivity::startNewGame(bool isMale, const std::string& islandName, const std::string& pirateName) {
    openIsland();
    gameScene->createScene(isMale, pirateName, islandName);
    gameScene->getLayer()->setPosition(startView);
    // The island waits beneath the message scene that is pushed on top of it.
    gameScene->pauseScene();
    engine::director().pushScene(StartGameMessageScene::scene());
}

void BosunvaleActivity::loadGame(const GameSave& save) {
    openIsland();
    gameScene->createSceneFromSave(save);
    // storyEvents must be set by now: switchToMainMenuScene leaves it empty, and this call goes
    // straight through it.
    storyEvents->restartEvents();
    gameScene->getLayer()->setPosition(startView);
}

void BosunvaleActivity::switchToMainMenuScene() {
    hud->detachPauseWindow();
    storyEvents.reset();
    balloon::BalloonManager::s_instance->gameEnded();
    // The island and the HUD are still held after this switch; resourceLoader replaces them when
    // the next game opens.
    gameScene->onExit();
    engine::director().replaceScene(MainMenuScene::scene());
    mainMenuScene->reset();
    musicPool.playVillageLoop();
    activeScene = MAIN_MENU_SCENE;
}

void BosunvaleActivity::switchToBattleScene(const Shared<quest::BattleScenario>& scenario) {
    // A second call during a fight would push another battle over the first, and a single pop
    // would not lead back to the island.
    if (inBattle)
        return;
    hud->deactivate();
    gameScene->stopFollowing();
    gameScene->pauseScene();
    inBattle = true;
    battleScene = BattleScene::create();
    const engine::NodePtr root = battleScene->scene();
    battleScene->createScene(scenario);
    engine::director().pushScene(root);
    battleScene->startFight();
    activeScene = BATTLE_SCENE;
}

void BosunvaleActivity::switchToGameScene() {
    // finishQuest drops battleScene. Should a call below lead there, the scene still lives until
    // the frame ends.
    keepUntilFrameEnd(battleScene);
    hud->activate();
    hud->setAttached(true);
    inBattle = false;
    engine::director().popScene();
    // battleScene is still set after the pop, so the result can be read here. It is released in
    // finishQuest or when the next game opens.
    gameScene->setCurrentQuestSuccessful(battleScene->isFightWon());
    hud->resumeGameFromPause();
    musicPool.playVillageLoop();
    activeScene = GAME_SCENE;
}

void BosunvaleActivity::resumeGame() {
    hud->detachPauseWindow();
}

void BosunvaleActivity::finishQuest() {
    battleScene.reset();
    hud->detachQuestProgressBar();
    // There may be no ship, and then nothing has to sail home.
    if (const Shared<creatures::Ship> ship = gameScene->getShip())
        ship->sailHome();
}

void BosunvaleActivity::exitGame() {
    // Freeing the singletons destroys this hub as well, so it waits until no method of the hub is
    // running. The lambda captures nothing and so does not touch the hub.
    engine::director().afterFrame([] {
        if (GameApplication* application = GameApplication::running())
            application->uninitializeSingletons();
        engine::director().end();
    });
}
