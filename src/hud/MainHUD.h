#pragma once

#include "adapter/entity/scene/Scene.h"

#include <string>
#include <vector>

class Console;
class EquipmentWindow;
class EventSelectionWindow;
class HelpWindow;
class InventoryPirateSelectionWindow;
class InventoryWindow;
class QuestPirateSelectionWindow;
class Saveable;
class ShopWindow;
class Text;

namespace action {
class IInfiniteAction;
}
namespace creatures {
class Being;
class Pirate;
} // namespace creatures
namespace event {
class Event;
}
namespace quest {
class BattleScenario;
class Quest;
class QuestListEntry;
} // namespace quest
namespace structures {
class Panel;
}

namespace hud {

class DetailBar;
class InfoMessage;
class QuestProgressBar;
class TacticsMap;

namespace controls {
class Button;
class FameDisplay;
} // namespace controls
namespace windows {
class AfterQuestWindow;
class BuildMenu;
class HighscoreCalculationWindow;
class PauseWindow;
class QuestRewardWindow;
class QuestWindow;
} // namespace windows

/// The bars, buttons and bottle messages over the island or a battle. The village's HUD also owns every in-game window
/// and decides when the game is paused; a battle's HUD has no windows and takes no touches.
class MainHUD : public Scene {
public:
    /// All but the last are the slide-in menu's buttons, from the top.
    enum MenuCode { TEAM, MISSION, SHOP, BUILD, EVENTS, HELP, EXIT, SAVE };

    static Shared<MainHUD> createForGameScene();
    static Shared<MainHUD> createForBattleScene();

    /// One black line of size 13.
    static Shared<Text> createText(float x, float y, const std::string& text);
    static Shared<Text> createBoldText(float x, float y, const std::string& text);

    // State and pause.
    void attach();
    void detach();
    /// Switch between the live and the disabled save and menu buttons.
    void activate();
    void deactivate();
    /// Darkens and stops the island; the calendar has its own switch.
    void setGameOnPause();
    void resumeGameFromPause();
    /// Whether a window or story message is open, which stops the calendar.
    void setSomethingAttached(bool value);
    bool isSomethingAttached() const { return somethingAttached; }
    bool isAttached() const { return attached; }
    void setAttached(bool value) { attached = value; }
    bool isBuildMenuAttached() const { return buildMenuAttached; }
    void setBuildMenuAttached(bool value) { buildMenuAttached = value; }
    bool isMenuAttached() const { return menuAttached; }
    void setMenuAttached(bool value) { menuAttached = value; }
    bool isMenuEnabled() const { return menuEnabled; }
    void setMenuEnabled(bool value) { menuEnabled = value; }
    bool isPauseWindowAttached() const { return pauseWindowAttached; }
    /// One manual save is allowed a day.
    bool isSavedToday() const { return savedToday; }
    void setSavedToday(bool value) { savedToday = value; }

    // What the bars show.
    /// The text is already localised.
    void addMessage(const std::string& text);
    void updateGameTime(int year, int month, int week);
    int getMoney() const { return money; }
    /// With thousands separators, unlike the next two.
    void updateMoneyDirectly(int value);
    void updateMoney(int target);
    void changeMoneyDisplayTo(int value);
    void showBattleEndScreen(bool won);
    float getTopHeight() const { return topBarBackground->getHeight(); }

    // The detail bar.
    void attachBeing(const Shared<creatures::Being>& being, bool followIt);
    void attachStructure(const Shared<structures::Panel>& panel);
    void refresh(const Shared<creatures::Being>& being);
    void detachDetailBar();

    // Touches and the slide-in menu.
    /// Whether the island should leave a touch at this screen point alone.
    bool contains(float x, float y) const;
    bool onSceneTouchEvent(const Shared<Scene>& scene, const TouchEvent& event) override;
    void attachMenu();
    /// Also resumes the game, which slideAwayMainMenu does not.
    void detachMenu();
    void slideAwayMainMenu();
    void buttonAction(int code);

    // Windows.
    /// Attaches the window and pauses the game; the caller shows it.
    void showWindow(const Shared<Sprite>& window);
    void onUIWindowClose();
    void attachQuestWindow();
    void detachQuestWindow();
    void attachQuestPirateSelectionWindow();
    void attachInventoryPirateSelectionWindow(bool teamOnly);
    void attachEquipmentWindow(const Shared<creatures::Pirate>& pirate, bool teamOnly);
    void attachInventoryWindow(int itemType, const Shared<creatures::Pirate>& pirate, bool teamOnly);
    void attachEventSelectionWindow();
    void attachHelpWindow();
    void onHelpWindowDetach();
    void displayPauseWindow();
    void detachPauseWindow();
    /// The story step, which may be null, is signalled when the window closes, as long as its owner is there.
    void attachHighscoreCalculationWindow(action::IInfiniteAction* storyStep, Weak<const void> stepOwner = {});
    void detachHighscoreCalculationWindow();
    void attachBuildMenu();
    void switchToBuildMenu();
    bool openConsole(const TouchEvent& event);
    void onConsoleClose() { console.reset(); }

    // Stash, events, buildings and team.
    void addInventoryItem(const std::string& itemId, int count);
    void addEventById(int id);
    /// Anything but an event is ignored.
    void addEvent(const Shared<Saveable>& object);
    std::vector<Shared<event::Event>> getActiveEvents() const;
    void enableBuilding(const std::string& id);
    void enableAllBuildings();
    /// Does nothing during a battle.
    void teamUp(const Shared<creatures::Pirate>& pirate);
    void clearTeam();

    // Quests.
    void addRandomQuest();
    void addFirstQuests();
    void addQuestById(const std::string& id);
    /// Without a bottle message, as is addSavedQuest, which ignores anything but an offer.
    void addQuest(const Shared<quest::QuestListEntry>& offer);
    void addSavedQuest(const Shared<Saveable>& object);
    void startQuest(const Shared<quest::Quest>& voyage);
    void detachQuestProgressBar();
    /// An empty scenario is the return from the equipment windows.
    void attachTacticsMap(const Shared<quest::BattleScenario>& scenario);
    /// Grants and lists a won quest's story rewards. The quest is paid when the list closes, or at once without one.
    void attachAfterQuestWindow();
    void detachAfterQuestWindow();
    /// Pays at once what waits for a window to close or for a number to land, so that a last save has it.
    void payDues();
    /// Pays a won quest.
    void attachQuestRewardWindow(bool success);
    void detachQuestRewardWindow();

    const Shared<controls::FameDisplay>& getFameDisplay() const { return fameDisplay; }
    const Shared<InfoMessage>& getInfoMessage() const { return infoMessage; }
    const Shared<DetailBar>& getDetailBar() const { return detailBar; }
    const Shared<Sprite>& getSaveButton() const { return saveButton; }
    const Shared<Sprite>& getMenuButton() const { return menuButton; }
    const std::vector<Shared<controls::Button>>& getMenuButtons() const { return menuButtons; }
    /// Above the bars and the window layer; it carries the story's message windows.
    const Shared<Sprite>& getStoryLayer() const { return storyLayer; }
    /// Empty unless a voyage is under way.
    const Shared<QuestProgressBar>& getQuestProgressBar() const { return questProgressBar; }
    const Shared<TacticsMap>& getTacticsMap() const { return tacticsMap; }
    const Shared<windows::BuildMenu>& getBuildMenu() const { return buildMenu; }
    const Shared<windows::QuestWindow>& getQuestWindow() const { return questWindow; }
    const Shared<EquipmentWindow>& getEquipmentWindow() const { return equipmentWindow; }
    /// The stash: one window for each item type, in type order.
    const std::vector<Shared<InventoryWindow>>& getInventoryWindows() const { return inventoryWindows; }
    /// Empty unless it is open.
    std::shared_ptr<Console> getConsole() const { return console.lock(); }

private:
    /// Where the slide-in menu waits, off the screen.
    static constexpr float menuAwayX = -200;
    static constexpr float clockFontSize = 13;
    /// From the year's number to a point short of the month's sign in the clock's picture.
    static constexpr float yearRoom = 14;

    void initForGameScene();
    void initForBattleScene();
    void addBackdrop();
    void addTopBar();
    void addBottomBar(float width);
    void addCornerButtons(const Shared<Sprite>& menu, const Shared<Sprite>& save);
    void addLiveButtons();
    void addSlideInMenu();
    void addWindows();

    void setButtonsLive(bool live);
    void fadeOverlayTo(std::uint8_t opacity);
    void showMoney(const std::string& digits, bool inDebt);

    bool saveButtonOnAreaTouched(const TouchEvent& event);
    bool menuButtonOnAreaTouched(const TouchEvent& event);
    bool onSlideInMenuTouched(const TouchEvent& event);
    void slideMenuButtons(float x, double firstSpeed, double speedStep);
    void saveManually();

    void pauseForWindow();
    void showQuestOutcome(const Shared<Sprite>& window);
    void hideQuestOutcome(const Shared<Sprite>& window);
    void payQuest();

    bool attached = false;
    bool menuEnabled = true;
    bool menuAttached = false;
    bool somethingAttached = false;
    bool buildMenuAttached = false;
    bool pauseWindowAttached = false;
    bool savedToday = false;
    int money = 0;
    /// The slide-in button that the touch went down on, or -1.
    int pressedMenuButton = -1;

    Shared<Sprite> darkOverlay;
    Shared<Sprite> topBarBackground;
    Shared<Sprite> topIcon;
    Shared<Text> yearText;
    Shared<Text> monthText;
    Shared<Text> weekText;
    Shared<Text> moneyText;
    Shared<Sprite> notificationBackground;
    Shared<InfoMessage> infoMessage;
    Shared<controls::FameDisplay> fameDisplay;
    Shared<Sprite> saveButtonDisabled;
    Shared<Sprite> menuButtonDisabled;

    // In a battle only.
    Shared<Text> victoryText;
    Shared<Text> defeatText;

    // In the village only.
    Shared<Sprite> saveButton;
    Shared<Sprite> menuButton;
    std::vector<Shared<controls::Button>> menuButtons;
    Shared<Sprite> tacticsLayer;
    Shared<Sprite> windowLayer;
    Shared<Sprite> storyLayer;
    Shared<DetailBar> detailBar;
    Shared<QuestProgressBar> questProgressBar;
    Shared<TacticsMap> tacticsMap;
    Shared<windows::BuildMenu> buildMenu;
    Shared<windows::PauseWindow> pauseWindow;
    Shared<windows::QuestWindow> questWindow;
    Shared<windows::AfterQuestWindow> afterQuestWindow;
    Shared<windows::QuestRewardWindow> questRewardWindow;
    bool questPaidEarly = false;
    Shared<windows::HighscoreCalculationWindow> highscoreWindow;
    Shared<QuestPirateSelectionWindow> questPirateSelectionWindow;
    Shared<InventoryPirateSelectionWindow> inventoryPirateSelectionWindow;
    Shared<EquipmentWindow> equipmentWindow;
    std::vector<Shared<InventoryWindow>> inventoryWindows;
    Shared<ShopWindow> shopWindow;
    Shared<EventSelectionWindow> eventSelectionWindow;
    /// Made on first use.
    Shared<HelpWindow> helpWindow;
    std::weak_ptr<Console> console;
};

} // namespace hud
