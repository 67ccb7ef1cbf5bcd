/*
 * Puts speech balloons into the running game's scene and takes them down again. Game events and a
 * repeating timer ask the generator for balloons, which pass through attachBalloon into one shared
 * list. The oldest balloon carries the expiry, and its end or a touch on any balloon clears the
 * whole list. Between gameEnded and the next gameStarted there is no scene, so nothing is
 * attached.
 */
#include "balloon/BalloonManager.h"

#include "adapter/entity/modifier/FollowModifiers.h"
#include "app/Shortcuts.h"
#include "balloon/BalloonGenerator.h"
#include "balloon/SpeechBalloon.h"
#include "creatures/Pirate.h"
#include "engine/Actions.h"
#include "island/GameScene.h"
#include "structures/Building.h"

using namespace engine::actions;

namespace balloon {
namespace {

// A remark is gone 5.4 seconds after its tick, 5 to read and two shrinking steps of 0.2, so it has
// left before the next one.
constexpr float spawnSeconds = 9;
constexpr float lifeSeconds = 5;
constexpr float expiryStepSeconds = 0.2f;
constexpr float tappedStepSeconds = 0.1f;

const BalloonGenerator& generator() {
    return *BalloonGenerator::s_instance;
}

} // namespace

void BalloonManager::gameStarted(const Shared<creatures::Pirate>& pirate) {
    // The old balloons go while scene still names the scene that holds their touch areas.
    detachBalloons();
    scene = hub().getGameScene();
    if (pirate)
        attachBalloonToPirate(*pirate, generator().newStartGameBalloon(*pirate));
    startBalloonSpawnTimer();
}

void BalloonManager::gameEnded() {
    pause();
    // This must come before the reset, since unregisterTouchArea reaches the scene through the
    // weak pointer.
    detachBalloons();
    scene.reset();
}

void BalloonManager::resume() {
    if (!scene.expired())
        startBalloonSpawnTimer();
}

void BalloonManager::noHouse(const Shared<creatures::Pirate>& pirate) {
    attachBalloonToPirate(*pirate, generator().noHouseBalloon(*pirate));
}

// Unlike a remark or a visit, this does not wait for an empty list. It can join a balloon already
// shown and then goes when the oldest one does.
void BalloonManager::onQuestFinished(const Shared<creatures::Pirate>& pirate, bool success) {
    attachBalloonToPirate(*pirate, generator().newAfterQuestBalloon(*pirate, success));
}

void BalloonManager::onPirateEnterBuilding(const Shared<structures::Building>& building,
                                           const Shared<creatures::Pirate>& pirate) {
    if (balloons.empty())
        attachBalloonToBuilding(*building, generator().newVisitBuildingBalloon(*building, *pirate));
}

void BalloonManager::startBalloonSpawnTimer() {
    spawnTimer.every(spawnSeconds, [this] { onBalloonSpawnTime(); });
}

void BalloonManager::onBalloonSpawnTime() {
    if (!balloons.empty())
        return;
    if (const Shared<creatures::Pirate> pirate = island().getRandomPirate())
        attachBalloonToPirate(*pirate, generator().newAnyTimeBalloon(*pirate));
}

bool BalloonManager::attachBalloon(const Shared<SpeechBalloon>& balloon) {
    const Shared<GameScene> village = scene.lock();
    if (!village || !balloon)
        return false;
    balloons.push_back(balloon);
    village->attachChild(balloon);
    village->registerAnonymousTouchArea(balloon->getTextBox(), [this](const Shared<Sprite>&, const TouchEvent&) {
        onBalloonTouched();
        return false;
    });
    return true;
}

void BalloonManager::attachBalloonToPirate(const creatures::Pirate& pirate, const Shared<SpeechBalloon>& balloon) {
    if (!attachBalloon(balloon))
        return;
    // Following begins only with the next frame.
    balloon->setPosition(pirate.getNode()->getPosition() + SpeechBalloon::followOffset);
    balloon->run(FollowWithOffset::create(pirate.getNode(), SpeechBalloon::followOffset));
    setExpireCallback();
}

void BalloonManager::attachBalloonToBuilding(const structures::Building& building,
                                             const std::vector<Shared<SpeechBalloon>>& lines) {
    const engine::Vec2 center = building.getCenter();
    // With the centre at (100, 200) an ordinary balloon stands at (140, 130) and a flipped one at
    // (75, 130).
    for (const Shared<SpeechBalloon>& balloon : lines)
        if (attachBalloon(balloon))
            balloon->setPosition(center + SpeechBalloon::followOffset + balloon->getBuildingOffset());
    setExpireCallback();
}

void BalloonManager::setExpireCallback() {
    if (!balloons.empty())
        balloons.front()->run(
            sequence(delay(lifeSeconds), SpeechBalloon::shrink(expiryStepSeconds), call([this] { detachBalloons(); })));
}

void BalloonManager::onBalloonTouched() {
    for (const Shared<SpeechBalloon>& balloon : balloons) {
        // This ends the following and the pending expiry. The touch area goes at once too, so that
        // another touch cannot restart the shrinking.
        balloon->clearEntityModifiers();
        unregisterTouchArea(*balloon);
        balloon->run(sequence(SpeechBalloon::shrink(tappedStepSeconds), call([this] { detachBalloons(); })));
    }
}

void BalloonManager::unregisterTouchArea(const SpeechBalloon& balloon) {
    if (const Shared<GameScene> village = scene.lock())
        village->unregisterAnonymousTouchArea(balloon.getTextBox());
}

void BalloonManager::detachBalloons() {
    // The list is emptied before the loop, while the exchanged copy keeps the balloons alive until
    // each is detached.
    for (const Shared<SpeechBalloon>& balloon : std::exchange(balloons, {})) {
        unregisterTouchArea(*balloon);
        balloon->detachSelf();
    }
}

} // namespace balloon
