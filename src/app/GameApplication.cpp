#include "app/GameApplication.h"

#include "app/Analytics.h"
#include "app/Shortcuts.h"
#include "balloon/BalloonGenerator.h"
#include "balloon/BalloonManager.h"
#include "balloon/TipBalloonManager.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Texture.h"
#include "factories/EnemyFactory.h"
#include "factories/PanelFactory.h"
#include "factories/PirateFactory.h"
#include "factories/QuestFactory.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "menu/MainMenuScene.h"
#include "menu/SplashScreenScene.h"
#include "saves/LiteSave.h"
#include "saves/SaveAndLoad.h"
#include "saves/WriteReadEncryptUtils.h"

namespace {

/// Empty when a service of that kind exists already: it is not replaced.
template <class Service>
std::unique_ptr<Service> makeUnlessThere() {
    return Service::s_instance ? nullptr : std::make_unique<Service>();
}

GameApplication* runningApplication = nullptr;

} // namespace

/// Made in the order of the members, each of which may use those before it, and freed in the reverse order.
struct GameApplication::Services {
    std::unique_ptr<ResourceManager> resources = makeUnlessThere<ResourceManager>();
    std::unique_ptr<pools::Fonts> fonts = makeUnlessThere<pools::Fonts>();
    std::unique_ptr<balloon::BalloonGenerator> balloonTexts = makeUnlessThere<balloon::BalloonGenerator>();
    std::unique_ptr<balloon::BalloonManager> balloons = makeUnlessThere<balloon::BalloonManager>();
    std::unique_ptr<SaveAndLoad> saves = makeUnlessThere<SaveAndLoad>();
    std::unique_ptr<factories::PanelFactory> panels = makeUnlessThere<factories::PanelFactory>();
    std::unique_ptr<factories::PirateFactory> pirates = makeUnlessThere<factories::PirateFactory>();
    std::unique_ptr<factories::EnemyFactory> enemies = makeUnlessThere<factories::EnemyFactory>();
    std::unique_ptr<factories::QuestFactory> quests = makeUnlessThere<factories::QuestFactory>();
    std::unique_ptr<WriteReadEncryptUtils> saveFile = makeUnlessThere<WriteReadEncryptUtils>();
    std::unique_ptr<TipBalloonManager> tips = makeUnlessThere<TipBalloonManager>();
};

GameApplication::GameApplication(LaunchOptions options) : options(options) {
    runningApplication = this;
}

GameApplication::~GameApplication() {
    uninitializeSingletons();
    engine::audio::stopMusic();
    engine::director().reset();
    runningApplication = nullptr;
}

GameApplication* GameApplication::running() {
    return runningApplication;
}

void GameApplication::initializeSingletons() {
    if (!services)
        services = std::make_unique<Services>();
}

void GameApplication::uninitializeSingletons() {
    // The hub was made last, and its scenes may still need the services while they are freed.
    activity.reset();
    services.reset();
}

BosunvaleActivity& GameApplication::openHub(Shared<MainMenuScene> menu) {
    // A hub that goes takes its registration with it, so an earlier one must go first.
    activity.reset();
    activity = std::make_unique<BosunvaleActivity>(std::move(menu));
    return *activity;
}

void GameApplication::prepare() {
    engine::files::setResourceDirectory("assets");
    // The texts name the pictures; none of the services needs the frame.
    initializeSingletons();
    engine::Texture::prepare(SplashScreenScene::picturesShownFirst());
}

bool GameApplication::onLaunch() {
    engine::Director& director = engine::director();
    engine::files::setResourceDirectory("assets");
    director.setDesignSize(designSize);
    initializeSingletons();
    if (!WriteReadEncryptUtils::s_instance->hasValidKey()) {
        director.fail("settings.xml needs an item \"saveKey\" of exactly 60 letters");
        return false;
    }
    flurryLogParams("language", "code", ResourceManager::getLocale());
    director.setFrameSeconds(1.f / 60);
    director.replaceScene(SplashScreenScene::create());
    return true;
}

void GameApplication::onBackground() {
    if (!BosunvaleActivity::s_instance)
        return;
    saveLiteSave("");
    engine::director().setAnimating(false);
    if (hub().getActiveScene() == BosunvaleActivity::GAME_SCENE && !island().isQuestInProgress()) {
        mainHud().payDues();
        SaveAndLoad::s_instance->save(true);
    }
    hub().getMusicPool()->pause();
}

void GameApplication::onForeground() {
    if (!BosunvaleActivity::s_instance)
        return;
    engine::director().setAnimating(true);
    hub().getMusicPool()->resume();
}
