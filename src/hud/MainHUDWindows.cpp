// Opening and closing the windows, with the pause that each of them brings.
#include "hud/MainHUD.h"

#include "app/Shortcuts.h"
#include "hud/Console.h"
#include "hud/windows/BuildMenu.h"
#include "hud/windows/EquipmentWindow.h"
#include "hud/windows/EventSelectionWindow.h"
#include "hud/windows/HelpWindow.h"
#include "hud/windows/HighscoreCalculationWindow.h"
#include "hud/windows/InventoryPirateSelectionWindow.h"
#include "hud/windows/InventoryWindow.h"
#include "hud/windows/PauseWindow.h"
#include "hud/windows/QuestPirateSelectionWindow.h"
#include "hud/windows/QuestWindow.h"
#include "island/GameScene.h"
#include "saves/SaveAndLoad.h"

namespace hud {

// The counterpart of onUIWindowClose(): a window opened through here has to end there, or the game
// stays paused and the corner buttons stay dead. The menu is slid away without detachMenu(), which
// would resume the game.
void MainHUD::pauseForWindow() {
    setGameOnPause();
    setSomethingAttached(true);
    menuEnabled = false;
    slideAwayMainMenu();
}

void MainHUD::showWindow(const Shared<Sprite>& window) {
    windowLayer->attachChild(window);
    pauseForWindow();
}

void MainHUD::onUIWindowClose() {
    setSomethingAttached(false);
    menuEnabled = true;
    resumeGameFromPause();
}

// The two refusals show a message and leave pause and menu as they are; just the last branch opens
// the window.
void MainHUD::attachQuestWindow() {
    if (island().isQuestInProgress()) {
        addMessage(localized("bottleMessageQuestInProgress"));
    } else if (island().areAllPiratesRecovering()) {
        addMessage(localized("noPiratesAvailableQuest"));
    } else {
        attachChild(questWindow);
        questWindow->show();
        pauseForWindow();
    }
}

void MainHUD::detachQuestWindow() {
    slideAwayMainMenu();
    onUIWindowClose();
}

// Takes the quest from questWindow, so the choice must have been made there beforehand.
void MainHUD::attachQuestPirateSelectionWindow() {
    showWindow(questPirateSelectionWindow);
    questPirateSelectionWindow->show(questWindow->getSelectedQuest());
}

void MainHUD::attachInventoryPirateSelectionWindow(bool teamOnly) {
    showWindow(inventoryPirateSelectionWindow);
    inventoryPirateSelectionWindow->show(teamOnly);
}

void MainHUD::attachEquipmentWindow(const Shared<creatures::Pirate>& pirate, bool teamOnly) {
    showWindow(equipmentWindow);
    equipmentWindow->show(pirate, teamOnly);
}

// The lookup with at() throws for a type outside the list, before anything is attached or paused.
void MainHUD::attachInventoryWindow(int itemType, const Shared<creatures::Pirate>& pirate, bool teamOnly) {
    const Shared<InventoryWindow>& window = inventoryWindows.at(itemType);
    attachChild(window);
    window->show(pirate, teamOnly);
    pauseForWindow();
}

void MainHUD::attachEventSelectionWindow() {
    showWindow(eventSelectionWindow);
    eventSelectionWindow->show();
}

// The window is made on first use and kept. If it is already shown the call ends early, so it is
// not attached a second time.
void MainHUD::attachHelpWindow() {
    if (!helpWindow)
        helpWindow = make<HelpWindow>(this);
    if (helpWindow->isShown())
        return;
    showWindow(helpWindow);
    helpWindow->show();
}

void MainHUD::onHelpWindowDetach() {
    onUIWindowClose();
}

// The window is in windowLayer all along, so opening means making it visible and registering its
// touch area. detachPauseWindow() must undo both, or the unseen window would still be registered
// for touches.
void MainHUD::displayPauseWindow() {
    playSound("R::id::fxButton2");
    registerTouchArea(pauseWindow);
    pauseWindow->setVisible();
    pauseWindowAttached = true;
    pauseForWindow();
}

void MainHUD::detachPauseWindow() {
    pauseWindowAttached = false;
    pauseWindow->setInvisible();
    unregisterTouchArea(pauseWindow);
    onUIWindowClose();
}

// The raw storyStep pointer cannot tell whether its step still exists, so the weak reference to
// the owner is passed along with it.
void MainHUD::attachHighscoreCalculationWindow(action::IInfiniteAction* storyStep, Weak<const void> stepOwner) {
    pauseForWindow();
    highscoreWindow->onAttach(storyStep, std::move(stepOwner));
}

// No save is made during a quest, the same limit that saveManually() keeps.
void MainHUD::detachHighscoreCalculationWindow() {
    onUIWindowClose();
    highscoreWindow->onDetach();
    // The main menu reads the score from the save, whose week count is older than the one just shown.
    if (!island().isQuestInProgress())
        SaveAndLoad::s_instance->save(true);
}

// Does by hand the part of pauseForWindow() that it needs. With buildMenuAttached set, contains()
// stops claiming points for the HUD.
void MainHUD::attachBuildMenu() {
    if (somethingAttached)
        return;
    // The build menu pauses the island itself, and brings a shade of its own.
    darkOverlay->clearEntityModifiers();
    // Set after the modifiers are cleared, as a fade still running could darken the overlay again.
    darkOverlay->setAlpha(0);
    buildMenu->attachBuildMenu();
    menuEnabled = false;
    setSomethingAttached(true);
    buildMenuAttached = true;
}

void MainHUD::switchToBuildMenu() {
    slideAwayMainMenu();
    attachBuildMenu();
}

// Opens on release, and not while a console exists. With a window open the tap must be above 40: a
// height of 39 works and 40 does not. Otherwise the whole icon responds.
bool MainHUD::openConsole(const TouchEvent& event) {
    // On a wide screen the windows and their tabs cover the lower part of the icon.
    constexpr float windowTop = 40;
    if (!event.isUp() || getConsole() || (somethingAttached && event.getY() >= windowTop))
        return false;
    // The callback holds a plain pointer to this HUD, so the console must not outlive it.
    const auto opened = std::make_shared<Console>([this] { onConsoleClose(); });
    getLayer()->addChild(opened);
    console = opened;
    return true;
}

} // namespace hud
