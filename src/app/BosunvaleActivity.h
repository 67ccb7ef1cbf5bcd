#pragma once

#include "pools/MusicPool.h"
#include "pools/SoundPool.h"
#include "util/Shared.h"
#include "util/Singleton.h"

#include <string>
#include <vector>

class BattleScene;
class GameScene;
class MainMenuScene;
struct GameSave;

namespace controller {
class StoryEvents;
}
namespace creatures {
class Pirate;
}
namespace hud {
class MainHUD;
}
namespace pools {
class Fonts;
class IconPool;
class ItemPool;
} // namespace pools
namespace quest {
class BattleScenario;
}

/// The hub: it holds the current scenes and the shared pools, and makes every switch between menu, island and battle.
class BosunvaleActivity : public Singleton<BosunvaleActivity> {
public:
    enum ActiveScene { MAIN_MENU_SCENE, GAME_SCENE, BATTLE_SCENE };
    using Team = std::vector<Shared<creatures::Pirate>>;
    /// Pirate ids, row by row.
    using LayoutHint = std::vector<std::vector<std::string>>;

    /// Whether the island and everything on it is drawn smoothed.
    static inline bool mapAntiAliased = false;

    explicit BosunvaleActivity(Shared<MainMenuScene> menu);
    ~BosunvaleActivity();

    void startNewGame(bool isMale, const std::string& islandName, const std::string& pirateName);
    void loadGame(const GameSave& save);
    /// Nothing is saved.
    void switchToMainMenuScene();
    void switchToBattleScene(const Shared<quest::BattleScenario>& scenario);
    void switchToGameScene();
    void resumeGame();
    /// The voyage is over: the ship comes home.
    void finishQuest();
    /// Takes effect once the running callback has returned.
    static void exitGame();

    ActiveScene getActiveScene() const { return activeScene; }
    bool isInBattle() const { return inBattle; }
    Shared<MainMenuScene> getMainMenuScene() const { return mainMenuScene; }
    /// These are empty before the first game.
    Shared<GameScene> getGameScene() const { return gameScene; }
    Shared<hud::MainHUD> getHud() const { return hud; }
    Shared<BattleScene> getBattleScene() const { return battleScene; }
    Shared<controller::StoryEvents> getStoryEvents() const { return storyEvents; }
    void setStoryEvents(Shared<controller::StoryEvents> story) { storyEvents = std::move(story); }

    Team& getMissionTeam() { return missionTeam; }
    Team getAliveMissionTeam() const;
    void addPirateToMissionTeam(const Shared<creatures::Pirate>& pirate) { missionTeam.push_back(pirate); }
    LayoutHint& getCurrentQuestPirateLayoutHint() { return currentQuestPirateLayoutHint; }
    void setCurrentQuestPirateLayoutHint(const LayoutHint& hint) { currentQuestPirateLayoutHint = hint; }

    SoundPool* getSoundPool() { return &soundPool; }
    MusicPool* getMusicPool() { return &musicPool; }
    const Shared<pools::IconPool>& getIconPool() const { return iconPool; }
    const Shared<pools::ItemPool>& getItemPool() const { return itemPool; }
    static pools::Fonts* getFonts();

    bool isSoundOn() const { return soundOn; }
    void setSoundOn(bool on);
    /// Pixels to a design point. It follows the window, so it may change between frames.
    float getScaleModifier() const;

private:
    void resourceLoader();
    void openIsland();

    SoundPool soundPool;
    MusicPool musicPool;
    bool soundOn = true;
    Shared<pools::IconPool> iconPool;
    Shared<pools::ItemPool> itemPool;

    ActiveScene activeScene = MAIN_MENU_SCENE;
    bool inBattle = false;
    Team missionTeam;
    LayoutHint currentQuestPirateLayoutHint;
    Shared<hud::MainHUD> hud;
    Shared<controller::StoryEvents> storyEvents;
    Shared<BattleScene> battleScene;
    Shared<GameScene> gameScene;
    Shared<MainMenuScene> mainMenuScene;
};
