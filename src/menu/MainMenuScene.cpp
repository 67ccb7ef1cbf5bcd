/*
 * Runs the title screen: it turns taps into actions, opens the windows and the new-game form, and
 * hands over to the splash scene that starts or loads a game. The paused state ties these
 * together, as it darkens the menu and hides the main buttons while a window or the form is up.
 * Leaving for a game switches touches off and shows the loading texts, and reset undoes both for
 * the next visit. The menu object is built once and wrapped in a new engine scene whenever it is
 * asked for.
 */
#include "menu/MainMenuScene.h"

#include "adapter/entity/Text.h"
#include "adapter/entity/TextInputField.h"
#include "adapter/entity/TiledSprite.h"
#include "app/Analytics.h"
#include "app/GameApplication.h"
#include "app/Shortcuts.h"
#include "engine/Director.h"
#include "engine/ProgressBar.h"
#include "hud/windows/InfoWindow.h"
#include "menu/HighscoreWindow.h"
#include "menu/LoadGameWindow.h"
#include "menu/SpaceInvaders.h"
#include "menu/SplashScreenScene.h"

#include <exception>
#include <stdexcept>

Shared<MainMenuScene> MainMenuScene::create() {
    try {
        GameApplication* const application = GameApplication::running();
        if (!application)
            throw std::logic_error("there is no application to hold the hub");
        auto menu = make<MainMenuScene>();
        // The hub must be open before init, because init ends up in start, which asks the hub for
        // its music.
        application->openHub(menu);
        menu->init();
        return menu;
    } catch (const std::exception& error) {
        // The failure is noted with the director and the caller gets an empty pointer, which scene
        // passes on as null.
        engine::director().fail(std::string("the main menu could not be built: ") + error.what());
        return {};
    }
}

engine::NodePtr MainMenuScene::scene() {
    // Once the hub exists, its menu is used again; before that, create builds both.
    const Shared<MainMenuScene> menu = BosunvaleActivity::s_instance ? hub().getMainMenuScene() : create();
    return menu ? menu->wrapInEngineScene() : nullptr;
}

void MainMenuScene::init() {
    setBackground(colors::white);
    // The parts must exist before createScene attaches them. Touches are let in last, when the
    // whole menu stands.
    createResources();
    createScene();
    addTouchDelegates();
}

void MainMenuScene::start() {
    hub().getMusicPool()->playVillageLoop();
    resume();
}

void MainMenuScene::setPaused(bool value) {
    paused = value;
    darkener->setVisible(paused);
    backgroundLayer2->setVisible(!paused);
    // Relies on the enum order: the main buttons run from NEW_GAME to EXIT. The entries after EXIT
    // belong to the form and are shown and hidden with it.
    for (int id = NEW_GAME; id <= EXIT; ++id)
        touchables[id]->setVisible(!paused);
    spaceInvaders->setTouchable(!paused);
}

// Takes back what leaveFor did: it hides the loading texts and the bar, and lets touches in again.
void MainMenuScene::reset() {
    loadingNewGameText->setVisible(false);
    loadingSavedGameText->setVisible(false);
    tipText->setVisible(false);
    loadingBar->setVisible(false);
    // The pause window can switch the sound too.
    touchables[SOUND]->setCurrentTileIndex(hub().isSoundOn() ? 0 : 1);
    spaceInvaders->reset();
    resume();
    addTouchDelegates();
}

// The main buttons count while the menu is not paused, the form's parts while the form is open.
// Opening the form also pauses the menu, so the two groups do not compete for a tap. Where two
// parts overlap, the lower id wins.
MainMenuScene::Touchable MainMenuScene::findTouchable(const TouchEvent& event) const {
    // A hidden button does nothing, exit included: a tap on the form or a window must not end the game.
    for (int id = 0; id < TOUCHABLE_COUNT; ++id)
        if ((id <= EXIT ? !paused : newGameWindowOpen) && touchables[id]->isUnder(event))
            return static_cast<Touchable>(id);
    return NONE;
}

bool MainMenuScene::onSceneTouchEvent(const Shared<Scene>& scene, const TouchEvent& event) {
    // The buttons come first, or a pirate strolling behind one would take its tap.
    const Touchable touched = findTouchable(event);
    if (touched == NONE && Scene::onSceneTouchEvent(scene, event))
        return true;

    // Kept before the release clears it, to compare the button under the finger with the one that
    // was pressed.
    const Touchable pressed = selectedTouchable;
    if (event.isDown())
        selectedTouchable = touched;
    else if (event.isUp())
        selectedTouchable = NONE;
    // A button is tinted while the finger that pressed it is still on it. Sliding off turns it
    // white, and sliding back tints it again. After the release nothing is selected, so all are
    // white.
    for (int id = 0; id < TOUCHABLE_COUNT; ++id)
        touchables[id]->setColor(id == selectedTouchable && id == touched ? colors::pressed : colors::white);

    // Pressing LOAD and letting go over SOUND does nothing, as the two ids differ. A press and
    // release on empty ground arrives as NONE, which buttonAction ignores.
    if (event.isUp() && touched == pressed)
        buttonAction(touched);
    return touched != NONE;
}

void MainMenuScene::buttonAction(Touchable id) {
    switch (id) {
    case NEW_GAME:
        openForm();
        break;
    case LOAD:
        openWindow(loadGameWindow);
        break;
    case HIGHSCORES:
        openWindow(highscoreWindow);
        break;
    case SOUND:
        toggleSound();
        break;
    case INFORMATION:
        playSound("R::id::fxButton2");
        // The info window is attached from the start and is merely made visible, unlike the
        // windows that openWindow attaches.
        pause();
        infoWindow->setVisible(true);
        break;
    case EXIT:
        BosunvaleActivity::exitGame();
        break;
    case PIRATE_NAME:
    case ISLAND_NAME:
        playSound("R::id::fxButton2");
        (id == PIRATE_NAME ? pirateNameField : islandNameField)->openKeyboard();
        break;
    case MALE:
    case FEMALE:
        chooseGender(id == MALE);
        break;
    case CONFIRM:
        startNewGame();
        break;
    case CANCEL:
        // Closing the form does not wake the menu by itself, because startNewGame closes it too
        // and wants the menu to stay dark.
        closeForm();
        resume();
        break;
    case NONE:
    case TOUCHABLE_COUNT:
        break;
    }
}

// The click is asked for before the switch, while the old setting still holds. Tile 0 stands for
// sound on, tile 1 for off.
void MainMenuScene::toggleSound() {
    playSound("R::id::fxButton2");
    const bool on = !hub().isSoundOn();
    hub().setSoundOn(on);
    touchables[SOUND]->setCurrentTileIndex(on ? 0 : 1);
    if (on)
        hub().getMusicPool()->playVillageLoop();
    else
        hub().getMusicPool()->pause();
}

void MainMenuScene::openWindow(const Shared<UIWindow>& window) {
    pause();
    attachChild(window);
    window->show();
}

void MainMenuScene::openForm() {
    newGameWindowOpen = true;
    // Each opening proposes new names, while the gender is kept from the last time. That is why
    // the checkboxes are set again below.
    changePirateNameString(randomPirateName(isMale));
    changeIslandNameString(randomIslandName());
    playSound("R::id::fxButton1");
    pause();
    newGameWindow->setVisible(true);
    setGenderCheckboxes();
}

void MainMenuScene::closeForm() {
    playSound("R::id::fxButton1");
    newGameWindow->setVisible(false);
    newGameWindowOpen = false;
    pirateNameField->closeKeyboard();
    islandNameField->closeKeyboard();
}

void MainMenuScene::chooseGender(bool male) {
    playSound("R::id::fxButton2");
    // Tapping the gender that is already chosen keeps the proposed name. A real change draws a new
    // one from the other list.
    if (male == isMale)
        return;
    isMale = male;
    changePirateNameString(randomPirateName(isMale));
    setGenderCheckboxes();
}

void MainMenuScene::setGenderCheckboxes() {
    touchables[MALE]->setCurrentTileIndex(isMale ? 1 : 0);
    touchables[FEMALE]->setCurrentTileIndex(isMale ? 0 : 1);
}

void MainMenuScene::changePirateNameString(const std::string& name) {
    pirateNameField->setPlaceholder(name);
}

void MainMenuScene::changeIslandNameString(const std::string& name) {
    islandNameField->setPlaceholder(name);
}

std::string MainMenuScene::randomPirateName(bool male) {
    return randomEntry(resources().getStringArray(male ? "malePirates" : "femalePirates"));
}

std::string MainMenuScene::randomIslandName() {
    return randomEntry(resources().getStringArray("islandNames"));
}

void MainMenuScene::displayNextTip() {
    tipText->setText(randomEntry(resources().getStringArray("startUpTips")));
    tipText->setVisible(true);
}

void MainMenuScene::startNewGame() {
    closeForm();
    flurryLogParams("startGame", "type", "new");
    const auto splash = SplashScreenScene::create(SplashScreenScene::SCENE_NEW_GAME);
    splash->setNewGameOptions(isMale, islandNameField->getString(), pirateNameField->getString());
    leaveFor(splash, *loadingNewGameText);
}

void MainMenuScene::loadGame(const GameSave& save) {
    flurryLogParams("startGame", "type", "load");
    const auto splash = SplashScreenScene::create(SplashScreenScene::SCENE_LOAD_GAME);
    splash->setLoadGameOptions(save);
    leaveFor(splash, *loadingSavedGameText);
}

// The last step of both ways into a game. The text, the tip and the bar must be visible before the
// draw below, and touches are off so that no second start can come in between.
void MainMenuScene::leaveFor(const std::shared_ptr<SplashScreenScene>& splash, Text& loadingText) {
    loadingText.setVisible(true);
    displayNextTip();
    loadingBar->setVisible(true);
    removeTouchDelegates();
    // Drawn at once, to be on the screen while the island is built.
    engine::director().draw();
    engine::director().replaceScene(splash);
}
