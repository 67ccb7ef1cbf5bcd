// Which touches reach the island, and how it stands still behind a window.

#include "app/Shortcuts.h"
#include "balloon/BalloonManager.h"
#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "creatures/Ship.h"
#include "hud/MainHUD.h"
#include "hud/QuestProgressBar.h"
#include "island/GameScene.h"
#include "island/SceneListener.h"
#include "structures/Building.h"

// A touch on the HUD returns false before the base class sees it, so neither the island nor its
// listener reacts.
bool GameScene::onSceneTouchEvent(const Shared<Scene>& scene, const TouchEvent& event) {
    return !mainHud().contains(event.getX(), event.getY()) && Scene::onSceneTouchEvent(scene, event);
}

void GameScene::setGameSceneListener() {
    setOnSceneTouchListener(sceneListener);
}

// The flag lives in the listener, so without one the call does nothing and
// isTemporaryBuildingActive() answers false.
void GameScene::setTemporaryBuildingActive(bool active) {
    if (sceneListener)
        sceneListener->setPlacing(active);
}

bool GameScene::isTemporaryBuildingActive() const {
    return sceneListener && sceneListener->isPlacing();
}

// Despite the name, the areas stay in the listener's list and keep their order. A flag just stops
// releases from asking them, and reRegisterAllTouchAreas() clears it.
void GameScene::unregisterAllTouchAreas() {
    if (sceneListener)
        sceneListener->setIgnoreTouches(true);
}

void GameScene::reRegisterAllTouchAreas() {
    if (sceneListener)
        sceneListener->setIgnoreTouches(false);
}

// Covers pirates and buildings; the ship has to be halted separately, as pauseScene() does.
void GameScene::setIgnoreUpdate(bool ignore) {
    for (const auto& pirate : pirates)
        pirate->setIgnoreUpdate(ignore);
    for (const auto& building : buildings)
        building->setIgnoreUpdate(ignore);
}

void GameScene::pauseScene() {
    setIgnoreUpdate(true);
    if (const auto strip = mainHud().getQuestProgressBar())
        strip->pause();
    balloon::BalloonManager::s_instance->pause();
    if (ship)
        ship->setIgnoreUpdate(true);
    // The scene lets go of its listener, but the sceneListener member still holds it for
    // setGameSceneListener() to put back.
    setOnSceneTouchListener({});
    if (const auto story = hub().getStoryEvents())
        story->onGamePause();
    unregisterAllTouchAreas();
}

void GameScene::resumeScene() {
    setIgnoreUpdate(false);
    setGameSceneListener();
    if (const auto strip = mainHud().getQuestProgressBar()) {
        // After a lost quest the progress bar is stopped for good instead of running on from where
        // it was paused.
        if (outcome == Outcome::Lost)
            strip->stop();
        else
            strip->resume();
    }
    balloon::BalloonManager::s_instance->resume();
    if (ship)
        ship->setIgnoreUpdate(false);
    if (const auto story = hub().getStoryEvents())
        story->onGameResume();
    reRegisterAllTouchAreas();
}
