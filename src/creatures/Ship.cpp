/*
 * Moves the ship between its mooring and a point out of sight, and ties the quest to those trips.
 * sailAway() and sailHome() each stop what is running, set the starting place, and then run the
 * frames, the movement and a timed chain side by side. The chain ends in a static callback that
 * goes to the island, not to the ship.
 */
#include "creatures/Ship.h"

#include "app/Shortcuts.h"
#include "engine/Actions.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"

using namespace engine::actions;

namespace creatures {
namespace {

constexpr engine::Vec2 outOfSight{-339, 1395};
constexpr engine::Vec2 firstSighting{953, 647};
constexpr float voyageOutSeconds = 8;
constexpr float voyageHomeSeconds = 9.5f;
/// The ship starts to fade before it has gone the whole way out.
constexpr float fadeAfterSeconds = 6.5f;

constexpr int frameMilliseconds = 250;
constexpr int animationFrames = 3;
constexpr int firstIdleFrame = 0;
constexpr int firstSailingFrame = 4;

} // namespace

void Ship::init(const std::string& shipType) {
    type = shipType;
    feetOffset = {};
    setPosition(homeCoordinates);
    setFlippedHorizontal(true);
    startIdleAnimation();
}

void Ship::startIdleAnimation() {
    animate(frameMilliseconds, firstIdleFrame, firstIdleFrame + animationFrames, true);
}

void Ship::startSailingAnimation() {
    animate(frameMilliseconds, firstSailingFrame, firstSailingFrame + animationFrames, true);
}

void Ship::stopSailingAnimation() {
    startIdleAnimation();
}

void Ship::sailAway() {
    stopEverything();
    run(fadeTo(1, 255));
    setPosition(homeCoordinates);
    startSailingAnimation();
    run(easeIn(moveTo(voyageOutSeconds, outOfSight), 2));
    // The quest is handed over after 6.5 + 1 = 7.5 seconds, when the ship has faded but its
    // 8-second move is not quite over.
    run(sequence(delay(fadeAfterSeconds), fadeOut(1), call(startQuest)));
}

void Ship::sailHome() {
    stopEverything();
    setPosition(firstSighting);
    run(fadeIn(1));
    startSailingAnimation();
    startSailingModifier();
    // The wait is as long as the move home, so the quest is finished just as the ship reaches
    // homeCoordinates.
    run(sequence(delay(voyageHomeSeconds), call([this] { stopSailingAnimation(); }), call(releasePirates)));
}

void Ship::startSailingModifier() {
    run(easeOut(moveTo(voyageHomeSeconds, homeCoordinates), 0.8f));
}

void Ship::startQuest() {
    // The console can send the ship out without a quest.
    if (island().isQuestInProgress())
        mainHud().startQuest(island().getNextQuest());
}

void Ship::releasePirates() {
    island().finishCurrentQuest();
}

} // namespace creatures
