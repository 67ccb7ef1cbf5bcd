// The HUD's state and the pause.
#include "hud/MainHUD.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "controller/RoundTimer.h"
#include "engine/Actions.h"
#include "island/GameScene.h"

namespace hud {
namespace {

// Out of 255, so about half dark here and about 70 percent at a battle's end.
constexpr std::uint8_t pauseOpacity = 127;
constexpr std::uint8_t battleEndOpacity = 178;
constexpr float overlayFadeSeconds = 0.1f;

} // namespace

void MainHUD::detach() {
    // The flag is cleared as it is read, so a second call does nothing.
    if (std::exchange(attached, false))
        detachChildren();
}

void MainHUD::activate() {
    setButtonsLive(true);
}

void MainHUD::deactivate() {
    setButtonsLive(false);
}

// Each live button and its disabled twin swap places, so one of the two is visible at a time.
void MainHUD::setButtonsLive(bool live) {
    menuEnabled = live;
    saveButton->setVisible(live);
    menuButton->setVisible(live);
    saveButtonDisabled->setVisible(!live);
    menuButtonDisabled->setVisible(!live);
}

void MainHUD::fadeOverlayTo(std::uint8_t opacity) {
    // A pause and a resume can follow within the fade time; the older fade must not go on pulling
    // the opacity its own way.
    darkOverlay->clearEntityModifiers();
    darkOverlay->run(engine::actions::fadeTo(overlayFadeSeconds, opacity));
}

void MainHUD::setGameOnPause() {
    fadeOverlayTo(pauseOpacity);
    island().pauseScene();
}

void MainHUD::resumeGameFromPause() {
    fadeOverlayTo(0);
    island().resumeScene();
}

void MainHUD::setSomethingAttached(bool value) {
    // The detail bar goes both when something opens and when it closes.
    detachDetailBar();
    somethingAttached = value;
    // The island may have no timer, and then only the flag changes.
    if (const auto& calendar = island().getRoundTimer())
        calendar->setOnPause(value);
}

void MainHUD::showBattleEndScreen(bool won) {
    fadeOverlayTo(battleEndOpacity);
    (won ? victoryText : defeatText)->setVisible(true);
}

} // namespace hud
