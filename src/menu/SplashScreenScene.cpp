/*
 * Puts up the splash pictures with a loading label and queues the slow work as an action instead
 * of doing it at once, which leaves time to set a game's options after create. For the menu, one
 * call builds the next scene into menuScene and a second one shows it; for a game, the hub gets
 * the stored options or the save.
 */
#include "menu/SplashScreenScene.h"

#include "app/Shortcuts.h"
#include "engine/Actions.h"
#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Picture.h"
#include "menu/MainMenuScene.h"

#include <algorithm>

using namespace engine::actions;

namespace {

constexpr const char* backgroundPictures[] = {"battleFieldShipBack.png", "mainMenuBackgroundLayer1.png",
                                              "mainMenuBackgroundLayer2.png"};

/// The loading text, sharp at any screen scale.
class LoadingLabel : public engine::Label {
public:
    // Reads the scale once and passes it on, so that the text style and the scale that offsets it
    // agree.
    LoadingLabel() : LoadingLabel(engine::director().getScreenScale()) {}

    void followScreenScale(float screenScale) override {
        // The text is made at the screen's size and shrunk back: at scale 2 the font size is 84
        // and the node scale 0.5, so its size in the layout stays the same. The minus turns it
        // over vertically.
        setStyle(styleAt(screenScale));
        setScale({1 / screenScale, -1 / screenScale});
    }

private:
    static constexpr float fontSize = 42;

    explicit LoadingLabel(float screenScale) : Label(localized("loadingApplication"), styleAt(screenScale)) {
        setAnchor({0.5f, 0});
        setScale({1 / screenScale, -1 / screenScale});
    }

    static engine::TextStyle styleAt(float screenScale) {
        return {.font = fonts().getFont(pools::Fonts::handLetteredFile), .size = fontSize * screenScale, .box = {}};
    }
};

/// Made of bare engine nodes: the first one is shown before there is a hub.
class SplashScreenLayer : public engine::ColorLayer {
public:
    SplashScreenLayer() {
        const engine::Rect screen{0, 0, designSize.width, designSize.height};
        addPicture(backgroundPictures[0], screen, false);
        addPicture(backgroundPictures[1], screen, true);
        addPicture(backgroundPictures[2], titlePictureArea(), true);

        // Added after the pictures, so that it is drawn over them.
        const auto label = std::make_shared<LoadingLabel>();
        label->setPosition({screenCenter.x, visibleArea().bottom() - 10});
        addChild(label);
    }

private:
    void addPicture(const std::string& file, const engine::Rect& area, bool smooth) {
        const auto shown = std::make_shared<engine::Picture>(file);
        const engine::Size size = shown->getSize();
        shown->setPosition({area.x, area.y});
        // Stretches the picture to the area whatever its own proportions: an area 400 wide and a
        // picture 200 wide give 2. A size of 0 counts as 1, which avoids a division by zero.
        shown->setScale({area.width / std::max(size.width, 1.f), area.height / std::max(size.height, 1.f)});
        shown->setSmooth(smooth);
        addChild(shown);
    }
};

} // namespace

engine::Rect titlePictureArea() {
    constexpr engine::Size pictureSize{647, 606};
    // Leaves 10 units free above the picture and 60 below it. A visible height of 676 gives a
    // picture 606 high and 647 wide.
    const float height = visibleArea().height - 70;
    const float width = height * pictureSize.width / pictureSize.height;
    return {screenCenter.x - width / 2, visibleArea().y + 10, width, height};
}

std::shared_ptr<SplashScreenScene> SplashScreenScene::create(SceneToLoad sceneToLoad) {
    auto scene = std::make_shared<SplashScreenScene>(sceneToLoad);
    scene->init();
    return scene;
}

std::vector<std::string> SplashScreenScene::picturesShownFirst() {
    std::vector<std::string> pictures(std::begin(backgroundPictures), std::end(backgroundPictures));
    // The splash pictures stay at the front, and one that the menu shares or names twice is listed
    // once.
    for (std::string& picture : MainMenuScene::picturesShownFirst())
        if (std::ranges::find(pictures, picture) == pictures.end())
            pictures.push_back(std::move(picture));
    return pictures;
}

void SplashScreenScene::init() {
    addChild(std::make_shared<SplashScreenLayer>());
    if (sceneToLoad == SCENE_MAIN_MENU)
        run(sequence(call([this] { createMenuScene(); }), call([this] { splashDone(); })));
    else if (sceneToLoad == SCENE_NEW_GAME)
        run(call([this] { createNewGame(); }));
    else
        run(call([this] { createLoadGame(); }));
}

void SplashScreenScene::setNewGameOptions(bool male, const std::string& island, const std::string& pirate) {
    isMale = male;
    islandName = island;
    pirateName = pirate;
}

void SplashScreenScene::createMenuScene() {
    menuScene = MainMenuScene::scene();
}

void SplashScreenScene::splashDone() {
    engine::director().replaceScene(menuScene);
}

void SplashScreenScene::createNewGame() const {
    hub().startNewGame(isMale, islandName, pirateName);
}

void SplashScreenScene::createLoadGame() const {
    hub().loadGame(savedGame);
}
