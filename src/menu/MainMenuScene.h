#pragma once

#include "adapter/entity/scene/Scene.h"

#include <array>

class HighscoreWindow;
class LoadGameWindow;
class SpaceInvaders;
class SplashScreenScene;
class Text;
class TextInputField;
class TiledSprite;
class UIWindow;
struct GameSave;

namespace engine {
class ProgressBar;
}
namespace hud::windows {
class InfoWindow;
}

/// The title scene with its buttons, its windows and the new-game form. One object serves the whole run.
class MainMenuScene : public Scene {
public:
    /// The menu inside a fresh engine scene. The first call builds the menu and, with it, the hub.
    /// A menu that cannot be built ends the program.
    static engine::NodePtr scene();
    /// What its first frame draws, the walkers aside: their looks are chosen when it is built.
    static std::vector<std::string> picturesShownFirst();

    /// Darkens the menu for a window, and switches its own buttons off.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    /// After a game.
    void reset();
    void loadGame(const GameSave& save);
    /// The island is built within one frame, so there is no progress to show.
    void advanceLoadingBar() {}

    bool onSceneTouchEvent(const Shared<Scene>& scene, const TouchEvent& event) override;

private:
    enum Touchable {
        NONE = -1,
        NEW_GAME,
        LOAD,
        HIGHSCORES,
        SOUND,
        INFORMATION,
        EXIT,
        PIRATE_NAME,
        ISLAND_NAME,
        MALE,
        FEMALE,
        CONFIRM,
        CANCEL,
        TOUCHABLE_COUNT,
    };

    static Shared<MainMenuScene> create();
    void init();
    void createResources();
    void createButtons();
    void createForm();
    void createLoadingScreen();
    void createScene();
    void start();
    void setPaused(bool value);
    void addTouchDelegates() { startReceivingTouches(); }
    void removeTouchDelegates() { stopReceivingTouches(); }

    Touchable findTouchable(const TouchEvent& event) const;
    void buttonAction(Touchable id);
    void toggleSound();
    void openWindow(const Shared<UIWindow>& window);
    void openForm();
    void closeForm();
    void chooseGender(bool male);
    void setGenderCheckboxes();
    void changePirateNameString(const std::string& name);
    void changeIslandNameString(const std::string& name);
    static std::string randomPirateName(bool male);
    static std::string randomIslandName();
    void startNewGame();
    void displayNextTip();
    void leaveFor(const std::shared_ptr<SplashScreenScene>& splash, Text& loadingText);

    Shared<Sprite> backgroundLayer0;
    Shared<Sprite> backgroundLayer1;
    Shared<Sprite> backgroundLayer2;
    Shared<SpaceInvaders> spaceInvaders;
    std::array<Shared<TiledSprite>, TOUCHABLE_COUNT> touchables;
    Touchable selectedTouchable = NONE;
    Shared<TiledSprite> darkener;
    bool paused = false;

    Shared<LoadGameWindow> loadGameWindow;
    Shared<HighscoreWindow> highscoreWindow;
    Shared<hud::windows::InfoWindow> infoWindow;

    Shared<Sprite> newGameWindow;
    bool newGameWindowOpen = false;
    bool isMale = true;
    std::shared_ptr<TextInputField> pirateNameField;
    std::shared_ptr<TextInputField> islandNameField;

    Shared<Text> loadingNewGameText;
    Shared<Text> loadingSavedGameText;
    Shared<Text> tipText;
    std::shared_ptr<engine::ProgressBar> loadingBar;
};
