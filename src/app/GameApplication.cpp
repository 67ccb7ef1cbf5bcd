#include "app/GameApplication.h"

#include "app/Analytics.h"
#include "app/Shortcuts.h"
#include "balloon/BalloonGenerator.h"
#include "balloon/BalloonManager.h"
#include "balloon/TipBalloonManager.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "factories/EnemyFactory.h"
#include "factories/PanelFactory.h"
#include "factories/PirateFactory.h"
#include "factories/QuestFactory.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "menu/SplashScreenScene.h"
#include "saves/LiteSave.h"
#include "saves/SaveAndLoad.h"
#include "saves/WriteReadEncryptUtils.h"

namespace {

template <class... Service>
struct ServiceList {
    static void create() { ((Service::s_instance ? nullptr : new Service), ...); }
    static void destroy() { ((delete Service::s_instance), ...); }
};

/// In the order in which they are created and deleted.
using Services = ServiceList<ResourceManager, pools::Fonts, balloon::BalloonGenerator, balloon::BalloonManager,
                             SaveAndLoad, factories::PanelFactory, factories::PirateFactory, factories::EnemyFactory,
                             factories::QuestFactory, WriteReadEncryptUtils, TipBalloonManager>;

GameApplication* runningApplication = nullptr;

} // namespace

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
    Services::create();
}

void GameApplication::uninitializeSingletons() {
    Services::destroy();
    delete BosunvaleActivity::s_instance;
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
