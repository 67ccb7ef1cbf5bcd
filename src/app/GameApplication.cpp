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

#include <tuple>

namespace {

/// Empty when a service of that kind exists already: it is not replaced.
template <class Service>
std::unique_ptr<Service> makeUnlessThere() {
    return Service::s_instance ? nullptr : std::make_unique<Service>();
}

/// Made from left to right, each of which may use those before it, and freed in the same order: none needs another
/// while it goes, nor does the hub, which goes after them.
template <class... Service>
struct ServicesInOrder {
    // A braced list is evaluated in its order.
    std::tuple<std::unique_ptr<Service>...> services{makeUnlessThere<Service>()...};

    ~ServicesInOrder() {
        std::apply([](auto&... service) { (service.reset(), ...); }, services);
    }
};

GameApplication* runningApplication = nullptr;

} // namespace

struct GameApplication::Services
    : ServicesInOrder<ResourceManager, pools::Fonts, balloon::BalloonGenerator, balloon::BalloonManager, SaveAndLoad,
                      factories::PanelFactory, factories::PirateFactory, factories::EnemyFactory,
                      factories::QuestFactory, WriteReadEncryptUtils, TipBalloonManager> {};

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
    services.reset();
    activity.reset();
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
