/*
 * Shows one picture over the full width of the screen for five seconds, then lets the island go on
 * and takes itself off the director's stack.
 */
#include "island/StartGameMessageScene.h"

#include "app/Shortcuts.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Picture.h"
#include "island/GameScene.h"

using namespace engine::actions;

namespace {

constexpr float showSeconds = 5;

} // namespace

engine::NodePtr StartGameMessageScene::scene() {
    auto scene = std::make_shared<StartGameMessageScene>();
    scene->init();
    return scene;
}

void StartGameMessageScene::init() {
    const auto shown = std::make_shared<engine::Picture>("gibbet_message_scene.jpg");
    // The width is raised to at least 1, so a picture without a size does not divide by zero.
    const float scale = designSize.width / std::max(shown->getSize().width, 1.f);
    shown->setScale({scale, -scale});
    shown->setAnchor({0.5f, 0.5f});
    shown->setPosition(getVisibleCenter());
    shown->setSmooth(true);
    addChild(shown);
    run(sequence(delay(showSeconds), call(nextScene)));
}

void StartGameMessageScene::nextScene() {
    island().resumeScene();
    engine::director().popScene();
}
