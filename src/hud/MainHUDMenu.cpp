// What the player touches on the HUD itself: the save and menu buttons and the slide-in menu.
#include "hud/MainHUD.h"

#include "adapter/entity/modifier/FollowModifiers.h"
#include "adapter/entity/modifier/Modifiers.h"
#include "app/GameApplication.h"
#include "app/Shortcuts.h"
#include "engine/Picture.h"
#include "hud/controls/Button.h"
#include "hud/windows/BuildMenu.h"
#include "hud/windows/QuestWindow.h"
#include "hud/windows/ShopWindow.h"
#include "island/GameScene.h"
#include "saves/SaveAndLoad.h"

namespace hud {
namespace {

constexpr const char* menuSound = "R::id::fxButton2";

/// Each button comes in slower than the one above it, and leaves faster.
constexpr double slideInSpeed = 8;
constexpr double slideAwaySpeed = 4;
constexpr double slideSpeedStep = 0.7;

} // namespace

// Touches on the HUD's own buttons are registered here and not when the layout is built. The icon
// at the top listens just when there is a running application with its console option set.
void MainHUD::attach() {
    startReceivingTouches();
    buildMenu->detachBuildMenu();
    attached = true;

    const auto listen = [this](const Shared<Sprite>& sprite, bool (MainHUD::*handler)(const TouchEvent&)) {
        registerAnonymousTouchArea(sprite, [this, handler](const Shared<Sprite>&, const TouchEvent& event) {
            return (this->*handler)(event);
        });
    };
    listen(saveButton, &MainHUD::saveButtonOnAreaTouched);
    listen(menuButton, &MainHUD::menuButtonOnAreaTouched);
    if (const GameApplication* application = GameApplication::running();
        application && application->getOptions().console)
        listen(topIcon, &MainHUD::openConsole);
}

// Tells whether a point lies on something the HUD visibly draws. The dark overlay is left out
// because it spans the whole design area and would claim nearly any point, and children whose node
// is no picture are skipped. While the build menu is open the answer is false for any point.
bool MainHUD::contains(float x, float y) const {
    return !buildMenuAttached && std::ranges::any_of(getChildren(), [&](const Shared<Sprite>& child) {
        return child != darkOverlay && child->isVisible() && dynamic_cast<engine::Picture*>(child->getNode().get()) &&
               child->contains(x, y);
    });
}

bool MainHUD::onSceneTouchEvent(const Shared<Scene>& scene, const TouchEvent& event) {
    // The HUD lies unseen under a battle, and under the picture that opens a new game.
    if (!getLayer()->isOnStage())
        return false;
    // The registered touch areas get the event first, but their result is not used: the return
    // value depends on the slide-in menu alone.
    Scene::onSceneTouchEvent(scene, event);
    return menuAttached && onSlideInMenuTouched(event);
}

// Acts on release. A release is reported as handled even while menuEnabled is false, so a tap on
// the button during an open window has no effect but does not fall through either.
bool MainHUD::saveButtonOnAreaTouched(const TouchEvent& event) {
    if (event.isUp() && menuEnabled) {
        playSound("R::id::fxButton1");
        buttonAction(SAVE);
    }
    return event.isUp();
}

bool MainHUD::menuButtonOnAreaTouched(const TouchEvent& event) {
    if (event.isUp() && menuEnabled) {
        if (menuAttached)
            detachMenu();
        else
            attachMenu();
    }
    return event.isUp();
}

// A press stores the index of the button hit, or -1 for a miss; a move just recolours the buttons;
// a release acts if the finger is still on the button first pressed. Pressing button 2, sliding to
// button 3 and letting go therefore does nothing.
bool MainHUD::onSlideInMenuTouched(const TouchEvent& event) {
    if (event.isDown()) {
        const auto found =
            std::ranges::find_if(menuButtons, [&](const auto& button) { return button->isUnder(event); });
        if (found == menuButtons.end()) {
            pressedMenuButton = -1;
            return false;
        }
        pressedMenuButton = static_cast<int>(found - menuButtons.begin());
        (*found)->setColor(colors::pressed);
        return true;
    }

    if (event.isMove()) {
        for (const Shared<controls::Button>& button : menuButtons)
            button->setColor(button->isUnder(event) ? colors::pressed : colors::white);
        return false;
    }

    // The test for -1 must come first, as it guards the index that follows.
    if (pressedMenuButton < 0 || !menuButtons[pressedMenuButton]->isUnder(event))
        return false;
    buttonAction(pressedMenuButton);
    // Started after the action, because an action that slides the menu away clears the buttons'
    // modifiers and would cut this fade short.
    menuButtons[pressedMenuButton]->run(ColorModifier::getAction(1, colors::white));
    return true;
}

void MainHUD::attachMenu() {
    if (!menuEnabled)
        return;
    playSound(menuSound);
    detachDetailBar();
    setGameOnPause();
    menuAttached = true;
    slideMenuButtons(visibleArea().x + 5, slideInSpeed, -slideSpeedStep);
    // Sliding cuts short a button's fade back to white.
    for (const Shared<controls::Button>& button : menuButtons)
        button->setColor(colors::white);
}

// Resumes the game as well as closing the menu; a window opened right after it pauses the game
// again.
void MainHUD::detachMenu() {
    resumeGameFromPause();
    setSomethingAttached(false);
    slideAwayMainMenu();
}

// Moves the buttons without touching the pause, so pauseForWindow() can close the menu while the
// game stays stopped.
void MainHUD::slideAwayMainMenu() {
    menuAttached = false;
    slideMenuButtons(menuAwayX, slideAwaySpeed, slideSpeedStep);
}

// Running modifiers are cleared first, so that a menu reopened halfway does not have two slides
// pulling at one button. With seven buttons the values go from 8 down to 3.8 on the way in, and
// from 4 up to 8.2 on the way out.
void MainHUD::slideMenuButtons(float x, double firstSpeed, double speedStep) {
    for (int i = 0; i < std::ssize(menuButtons); ++i) {
        controls::Button& button = *menuButtons[i];
        button.clearEntityModifiers();
        button.run(SmoothLerpTo::create(static_cast<float>(firstSpeed + speedStep * i), {x, button.getY()}));
    }
}

// Codes come from the position in the slide-in menu, or from the save button as SAVE. Cases that
// skip detachMenu() leave closing the menu to pauseForWindow(), which the window they open calls.
// With no quest on offer, MISSION opens nothing and the menu stays out.
void MainHUD::buttonAction(int code) {
    switch (code) {
    case TEAM:
        playSound(menuSound);
        detachMenu();
        attachInventoryPirateSelectionWindow(false);
        break;
    case MISSION:
        playSound(menuSound);
        if (questWindow->getQuests().empty())
            addMessage(localized("bottleMessageNoQuestAvailable"));
        else
            attachQuestWindow();
        break;
    case SHOP:
        showWindow(shopWindow);
        shopWindow->show();
        break;
    case BUILD:
        playSound(menuSound);
        // Has to come before the build menu, because attachBuildMenu() turns back while something
        // counts as attached, and detachMenu() clears that.
        detachMenu();
        switchToBuildMenu();
        break;
    case EVENTS:
        playSound(menuSound);
        detachMenu();
        if (getActiveEvents().empty())
            addMessage(localized("bottleMessageNoEventAvailable"));
        else
            attachEventSelectionWindow();
        break;
    case HELP:
        playSound(menuSound);
        detachMenu();
        attachHelpWindow();
        break;
    case EXIT:
        displayPauseWindow();
        break;
    case SAVE:
        saveManually();
        break;
    default:
        break;
    }
}

// Does nothing while the menu is out. After that the first matching refusal is the one shown:
// already saved, then quest under way. The savedToday mark is set by a successful save alone, so a
// failed one can be tried again.
void MainHUD::saveManually() {
    if (menuAttached)
        return;
    playSound(menuSound);
    if (savedToday) {
        addMessage(localized("bottleMessageTrySavingAgain"));
    } else if (island().isQuestInProgress()) {
        addMessage(localized("bottleMessageSavingNotPossibleQuest"));
    } else if (SaveAndLoad::s_instance->save(false)) { // A failed save shows a message of its own.
        addMessage(localized("bottleMessageGameSaved"));
        savedToday = true;
    }
}

} // namespace hud
