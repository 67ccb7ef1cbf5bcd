// A pirate's stay in a building, what it pays, and the thought icons that tell of the gains.

#include "creatures/Pirate.h"

#include "app/Shortcuts.h"
#include "balloon/BalloonManager.h"
#include "balloon/SpeechBalloon.h"
#include "engine/Actions.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "pools/IconPool.h"
#include "structures/Building.h"

using namespace engine::actions;
using pools::IconPool;
using structures::Building;

namespace creatures {
namespace {

constexpr float visitSeconds = 4.3f;
constexpr float visitRetrySeconds = 1;
constexpr float firstThoughtDelaySeconds = 0.4f;
constexpr float thoughtSeconds = 1.4f;
constexpr int thoughtFrameMilliseconds = 100;

} // namespace

bool Pirate::hasBalloon() const {
    return std::ranges::any_of(
        getChildren(), [](const Shared<Sprite>& child) { return as<balloon::SpeechBalloon>(child) != nullptr; });
}

// Hides the pirate and registers it as a visitor; leaveVisitedBuilding undoes the registration.
// The building is held weakly, so a stay does not keep it alive.
void Pirate::onVisit(const Shared<Building>& building) {
    setVisible(false);
    visitedBuilding = building;
    building->addVisitor(shared(this));
    balloon::BalloonManager::s_instance->onPirateEnterBuilding(building, shared(this));
    startVisitTimer(visitSeconds);
}

void Pirate::startVisitTimer(float seconds) {
    // The tag lets gotoBuilding and abortVisit stop the timer.
    run(tagged(visitTimerTag, sequence(delay(seconds), call([this] { onTimePassedVisit(); }))));
}

void Pirate::onTimePassedVisit() {
    // Pirates at the harbor wait there while a quest is in progress. Like resting or absent ones,
    // they only check again a second later.
    const bool waitingForShipmates = isReadyForDeparture() && island().isQuestInProgress();
    if (!isAllowedToMove() || away || waitingForShipmates)
        startVisitTimer(visitRetrySeconds);
    else if (canStartMoving())
        onVisitOver();
    else
        goRest(); // To the shipyard, rather than hold the calendar up for good.
}

void Pirate::onVisitOver() {
    if (roundState == PIRATE_VISITING)
        goRest();
}

void Pirate::leaveVisitedBuilding() {
    // The member is emptied before the building is told, so a second call does nothing. A building
    // that no longer exists is skipped.
    if (const Shared<Building> building = std::exchange(visitedBuilding, {}).lock())
        building->onVisitOver(shared(this));
    if (head)
        head->detachSelf();
}

void Pirate::onWentOut() {
    // A visit is paid on the way out, not on arrival. This must precede leaveVisitedBuilding,
    // which forgets the building.
    visitBuilding(visitedBuilding.lock().get());
    leaveVisitedBuilding();
    mainHud().refresh(shared(this));
    const auto visitOverOnTimePassed = [this] { registerUpdateTimer(); };
    thoughtTimer.once(firstThoughtDelaySeconds, visitOverOnTimePassed);
    setVisible(!away);
}

void Pirate::abortVisit(bool thenContinue) {
    getNode()->stopAction(visitTimerTag);
    leaveVisitedBuilding();
    if (thenContinue)
        onAbortVisit();
}

// A pirate that is already on its way somewhere keeps its course.
void Pirate::onAbortVisit() {
    if (roundState == PIRATE_VISITING)
        goVisit();
    else if (roundState == PIRATE_RESTING)
        goRest();
}

// For a oneIn of 4, just one of the outcomes 0 to 3 wins. The sign of the argument does not
// matter.
bool Pirate::calculateChance(int oneIn) {
    return randomBelow(std::abs(oneIn)) == 1;
}

// Null is allowed, as onWentOut passes it when the pirate was in no building or the building is
// gone.
void Pirate::visitBuilding(const Building* building) {
    if (!building)
        return;
    thoughts.clear();
    // Healing comes before the stamina gain below, so it fills health up to the old stamina.
    if (getHealth() < getStamina()) {
        setHealth(getStamina());
        thoughts.push_back(IconPool::BONUS_HEALTH);
    }

    const Building::Attributes& offer = building->getAttributes();
    // Serves as a factor of 0 or 1 for the extra pay. The value must exceed the minimum: with a
    // minimum of 4, a value of 4 earns no bonus and 5 does.
    const int bonus = building->getValue() > offer.minBonusValue ? 1 : 0;
    const auto drawn = [](int gain, int oneIn) { return calculateChance(oneIn) ? gain : 0; };
    const int staminaGain = drawn(offer.stamina, offer.staminaChance) + bonus * offer.staminaBonus;
    const int powerGain = drawn(offer.power, offer.powerChance);
    const int dexterityGain = drawn(offer.dexterity, offer.dexterityChance);
    const int luckGain = drawn(offer.luck, offer.luckChance);
    const int sailingGain = drawn(offer.sailing, offer.sailingChance) + bonus * offer.sailingBonus;

    alterStamina(staminaGain);
    alterPower(powerGain);
    alterDexterity(dexterityGain);
    alterLuck(luckGain);
    alterSailing(sailingGain);
    // Comes after the stat gains, so a level gained here multiplies them too.
    alterXp(offer.xp + bonus * offer.xpBonus);
    island().addMoney(offer.gold + bonus * offer.goldBonus);
    island().addFame(offer.fame + bonus * offer.fameBonus);

    // The code moves on even when a gain is zero, so the icon codes must be consecutive, in the
    // same order as the gains in the list.
    int code = IconPool::BONUS_STAMINA;
    for (const int gain : {staminaGain, powerGain, dexterityGain, luckGain, sailingGain}) {
        if (gain != 0)
            thoughts.push_back(code);
        ++code;
    }
}

void Pirate::registerUpdateTimer() {
    thoughtTimer.every(thoughtSeconds, [this] { registerUpdateOnTimePassed(); });
}

void Pirate::registerUpdateOnTimePassed() {
    // With nothing left to show, update still has to run once more to remove the last icon.
    if (thoughts.empty())
        thoughtTimer.cancel();
    update();
}

void Pirate::update() {
    detachChild(std::exchange(shownIcon, nullptr));
    if (thoughts.empty())
        return;
    // Taken from the end, so the icon added last shows first and the one for health comes last.
    shownIcon = icons().getSprite(thoughts.back(), {12, -8});
    thoughts.pop_back();
    attachChild(shownIcon);
    shownIcon->animate(thoughtFrameMilliseconds, false);
}

} // namespace creatures
