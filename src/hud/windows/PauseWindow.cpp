/*
 * Shows the pause menu with the island's name, the player's name and portrait, and two buttons,
 * one to resume and one to leave for the main menu. The constructor builds everything once and
 * hides it; setVisible() then fills in the island's current data on each showing. A button acts
 * only when press and release both fall on it.
 */
#include "hud/windows/PauseWindow.h"

#include "adapter/entity/modifier/Modifiers.h"
#include "adapter/widgets/UIWindow.h"
#include "app/Shortcuts.h"
#include "island/GameScene.h"

namespace hud::windows {
namespace {

constexpr int frontZ = 100;

} // namespace

PauseWindow::PauseWindow() : Sprite(90, 40, 300, 240, picture(localized("windowFile"))) {
    const auto addPicture = [this](float x, float y, const std::string& key) {
        return add<Sprite>(x, y, picture(localized(key)));
    };
    const auto addName = [this](float y, engine::Size room, const std::string& font, float size) {
        return tinted(add<Text>(150, y, font, "", room, HAlign::Center, VAlign::Top, size), colors::heading);
    };

    const Shared<Sprite> pauseBackground = addPicture(26, 114, "pauseBackgroundFile");
    pauseBackground->setSize(240, 84);
    buttons[RESUME] = addPicture(pauseBackground->getX(), 129, "pauseResumeButtonFile");
    // The buttons are first put at the left ends of the background's two halves, 26 and 146, which
    // needs the width set above. The loop then shifts each by half its own width: one 60 wide
    // lands at 56 or 176, the middle of its 120-wide half.
    buttons[HOME] = addPicture(pauseBackground->getX() + pauseBackground->getWidth() / 2, 129, "pauseHomeButtonFile");
    for (const Shared<Sprite>& button : buttons)
        button->setPosition(button->getX() + button->getWidth() / 2, button->getY());

    addPicture(26, 64, "mainMenuNewGamePalmTree2");
    addPicture(233, 64, "mainMenuNewGamePalmTree");
    malePicture = addPicture(50, 75, "newGamePlayerMale");
    femalePicture = addPicture(55, 78, "newGamePlayerFemale");
    Sprite::attachChild(makeWindowTitle(getWidth() / 2, 15, localized("pause")));
    islandNameText = addName(50, {164, 34}, fonts().getMessageFontFile(), 24);
    playerNameText = addName(84, {130, 20}, fonts().getTitleFontFile(), 13);
    setInvisible();
}

void PauseWindow::setVisible() {
    setIgnoreUpdate(false);
    // Both portraits exist from the start, and exactly one of them is shown.
    malePicture->setVisible(island().pirateIsMale());
    femalePicture->setVisible(!island().pirateIsMale());
    islandNameText->setText(island().getIslandName());
    playerNameText->setText(island().getAlterEgoName());
    setVisible(true);
    setZIndex(frontZ);
}

void PauseWindow::setInvisible() {
    setVisible(false);
    // Pairs with setVisible(), which must turn updates on again or the button's colour change
    // would not run.
    setIgnoreUpdate(true);
}

PauseWindow::Choice PauseWindow::findButtonUnder(const TouchEvent& event) const {
    for (const Choice choice : {RESUME, HOME})
        if (buttons[choice]->isUnder(event))
            return choice;
    return NONE;
}

bool PauseWindow::onAreaTouched(const TouchEvent& event) {
    const Choice touched = findButtonUnder(event);
    if (event.isDown()) {
        pressedButton = touched;
        if (touched != NONE)
            buttons[touched]->setColor(colors::pressed);
    } else if (event.isMove()) {
        for (int i = 0; i < touched; ++i)
            buttons[i]->setColor(colors::white);
    } else if (touched != NONE && touched == std::exchange(pressedButton, NONE)) {
        buttons[touched]->run(ColorModifier::getAction(1, colors::white));
        buttonAction(touched);
    }
    return true;
}

void PauseWindow::buttonAction(Choice choice) {
    playSound("R::id::fxButton1");
    if (choice == RESUME) {
        hub().resumeGame();
        hub().getMusicPool()->resume();
    } else {
        hub().switchToMainMenuScene();
    }
}

} // namespace hud::windows
