/*
 * Works out what a blow does to a fighter and shows it. attack() starts the striker's animation
 * and at once has the target defend(), which settles the damage, passes it to the floating number,
 * the bar and the health, and calls die() when no health is left. Strikes, jumps and deaths are
 * chains of actions that run on afterwards.
 */
#include "creatures/Warrior.h"

#include "app/Shortcuts.h"
#include "creatures/stats/HealthBar.h"
#include "creatures/stats/HitMessage.h"
#include "engine/Actions.h"

using namespace engine::actions;

namespace creatures {
namespace {

constexpr int maxLuck = 100;
constexpr int jumpTag = 4;
constexpr int guardFrames = 2;
constexpr int strikeFrames = 4;
constexpr int strikeFrameMilliseconds = 150;

} // namespace

Warrior::Warrior(float x, float y, const Shared<TiledTextureRegion>& region)
    : Human(x, y, region), hitMessage(add<stats::HitMessage>()), healthBar(add<stats::HealthBar>()),
      guardMilliseconds(resources().getInteger("defend-animation-duration")) {
    // The places are those of a figure of the usual width; a boss carries both further out, over the head of its
    // follower.
    constexpr float usualWidth = 36;
    // A figure 50 wide is 14 over, so its message goes to x 44 and its bar to 49.
    const float extraWidth = std::max(getWidth() - usualWidth, 0.f);
    hitMessage->setPosition(30 + extraWidth, 2);
    hitMessage->setZIndex(15);
    hitMessage->setMonster(true);
    healthBar->setPosition(35 + extraWidth, 22);
    healthBar->setZIndex(10);
    hideHealthBar();
}

void Warrior::alterLuck(int change) {
    // The sum is limited before setLuck() narrows it: 95 + 10 gives 100, and 5 - 20 gives 0.
    setLuck(clamp(0, maxLuck, luck + change));
}

bool Warrior::isLucky() const {
    return luck >= randomBelow(maxLuck);
}

void Warrior::attack(Warrior& target) {
    animateAttack();
    target.defend(*this);
}

void Warrior::defend(Warrior& attacker) {
    // The dead take no further blows, so die() cannot start a second time from here.
    if (!alive)
        return;

    // With power 10, dexterity 4 and luck 50 the offence is 10 + 2 * 1.5 = 13. A target of
    // dexterity 5 and luck 50 takes off 6.5, which leaves 6.5, or 13 for a critical hit.
    const double offence = attacker.power + 0.5 * attacker.getDexterity() * (1 + attacker.luck / 100.0);
    double raw = offence - (getDexterity() + 1 + luck / 100.0);
    if (attacker.isLucky()) {
        attacker.hitMessage->showAction(stats::HitMessage::CRITICAL);
        raw *= 2;
    }
    const bool blocked = isLucky();
    if (blocked) {
        hitMessage->showAction(stats::HitMessage::BLOCK);
    } else if (raw < float(getStamina()) / resources().getFloat("warrior-stamina-hit-div")) {
        // This floor is tested after the doubling and is not doubled itself. It also replaces a
        // negative result, which a nimble target can cause.
        raw = resources().getFloat("warrior-stamina-hit-damage");
    }

    // A blow that lands costs at least a point, or two weak fighters would never finish.
    const int damage = blocked ? 0 : std::max<int>(saturateToShort(raw), 1);
    hitMessage->addDamage(damage);
    // The bar counts down its own copy of the health, so it needs the same damage as
    // alterHealth().
    healthBar->update(damage, true);
    alterHealth(-damage);
    if (getHealth() <= 0)
        die();
}

void Warrior::playWeaponSound() const {
    playSound(weaponSound);
}

void Warrior::animateGuard(int firstFrame) {
    animate(guardMilliseconds, firstFrame, firstFrame + guardFrames, true);
}

void Warrior::animateStrike(int firstFrame, const engine::ActionPtr& moves) {
    // The strike's frames do not repeat, so the last step goes back to the guard. animateDefense()
    // is virtual, which lets a subclass return to its own frames.
    run(sequence(call([this] { playWeaponSound(); }), moves, call([this] { animateDefense(); })));
    animate(strikeFrameMilliseconds, firstFrame, firstFrame + strikeFrames, false);
}

void Warrior::animateAttack() {
    clearEntityModifiers();
    animateStrike(guardFrames, sequence(moveBy(0.5f, {-8, 0}), moveBy(0.5f, {8, 0})));
}

void Warrior::animateDefense() {
    animateGuard(0);
}

void Warrior::die() {
    flyOff({.rise = 50, .endX = 500, .seconds = 1.1f, .degrees = -360});
}

void Warrior::flyOff(const Flight& flight) {
    constexpr float staggerSeconds = 0.4f;
    // Set before the stagger, so that defend() turns blows away while the body still stands.
    setAlive(false);
    // This also drops a strike under way, whose last step would put the guard's frames over the
    // dead one.
    clearEntityModifiers();
    run(sequence(delay(staggerSeconds), call([this] { setDeadFrame(); }),
                 bezierTo(flight.seconds, {getX(), getY() - flight.rise}, {flight.endX, 70}, {flight.endX, 100})));
    // The same delay and length as the flight keep the spin in step with it.
    run(sequence(delay(staggerSeconds), rotateBy(flight.seconds, flight.degrees)));
}

void Warrior::showHealthBar(bool animated) {
    healthBar->setBar(getStamina(), getHealth(), animated);
    healthBar->setVisible(true);
}

void Warrior::hideHealthBar() {
    healthBar->setVisible(false);
}

void Warrior::jumpTo(float x, float y, float seconds, float delaySeconds) {
    constexpr float hop = 10;
    // Two jumps at once would add up, and end at neither point.
    getNode()->stopAction(jumpTag);
    run(tagged(jumpTag,
               sequence(delay(delaySeconds), bezierTo(seconds, {getX(), getY() - hop}, {x, y - hop}, {x, y}))));
}

} // namespace creatures
