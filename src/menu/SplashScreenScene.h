#pragma once

#include "engine/Node.h"
#include "saves/GameSave.h"

#include <string>
#include <vector>

/// Shows the title and a loading text for one frame, and then does the slow work that replaces it.
class SplashScreenScene : public engine::Node {
public:
    enum SceneToLoad { SCENE_MAIN_MENU, SCENE_NEW_GAME, SCENE_LOAD_GAME };

    explicit SplashScreenScene(SceneToLoad sceneToLoad) : sceneToLoad(sceneToLoad) {}

    /// Ready to be shown; set the options of a game before its first frame.
    static std::shared_ptr<SplashScreenScene> create(SceneToLoad sceneToLoad = SCENE_MAIN_MENU);
    /// The pictures of this scene's first frame and of the main menu's that follows it.
    static std::vector<std::string> picturesShownFirst();

    void setNewGameOptions(bool male, const std::string& island, const std::string& pirate);
    void setLoadGameOptions(const GameSave& save) { savedGame = save; }

private:
    void init();
    void createMenuScene();
    void splashDone();
    void createNewGame() const;
    void createLoadGame() const;

    SceneToLoad sceneToLoad = SCENE_MAIN_MENU;
    engine::NodePtr menuScene;
    bool isMale = true;
    std::string islandName;
    std::string pirateName;
    GameSave savedGame;
};

/// Where the title picture lies, here and in the menu, so that it does not jump between the two.
engine::Rect titlePictureArea();
