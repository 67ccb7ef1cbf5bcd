#include "creatures/Ship.h"

#include "GameScene.h"
#include "Shortcuts.h"
#include "engine/Actions.h"
#include "hud/MainHUD.h"

using namespace engine::actions;

namespace creatures {
namespace {

constexpr engine::Vec2 outOfSight{-339, 1395};
constexpr engine::Vec2 firstSighting{953, 647};
constexpr float voyageOutSeconds = 8;
constexpr float voyageHomeSeconds = 9.5f;
constexpr int frameMilliseconds = 250;

} // namespace

void Ship::init(const std::string& shipType) {
    type = shipType;
    feetOffset = {};
    setPosition(homeCoordinates);
    setFlippedHorizontal(true);
    startIdleAnimation();
}

void Ship::startIdleAnimation() {
    animate(frameMilliseconds, 0, 3, true);
}

void Ship::startSailingAnimation() {
    animate(frameMilliseconds, 4, 7, true);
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
    run(sequence(delay(6.5f), fadeOut(1), call(startQuest)));
}

void Ship::sailHome() {
    stopEverything();
    setPosition(firstSighting);
    run(fadeIn(1));
    startSailingAnimation();
    startSailingModifier();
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
