// How a pirate fights: its weapon chooses the frames, and a ranged one needs time to reload.

#include "creatures/Pirate.h"

#include "app/Shortcuts.h"
#include "engine/Actions.h"

using namespace engine::actions;

namespace creatures {
namespace {

struct WeaponTiles {
    int guard = 0;
    int attack = 0;
    int dead = 0;
};

/// Below the row of walking frames, each row of a sheet holds two weapons: an even number and the odd one after it.
WeaponTiles tilesOf(const Shared<objects::Item>& weapon) {
    constexpr int tilesPerRow = 16;
    // No weapon counts as number 0. Weapon 3 is odd and lies in row 3 / 2 + 1 = 2, which starts at
    // tile 32, so its guard, attack and dead tiles are 38, 40 and 46.
    const int number = weapon ? weapon->getId() : 0;
    const int row = (number / 2 + 1) * tilesPerRow;
    constexpr WeaponTiles even{.guard = 0, .attack = 2, .dead = 13};
    constexpr WeaponTiles odd{.guard = 6, .attack = 8, .dead = 14};
    const WeaponTiles& inRow = number % 2 == 0 ? even : odd;
    return {row + inRow.guard, row + inRow.attack, row + inRow.dead};
}

// The steps add up to zero, as they do in lunge, so the fighter ends where it stood; a changed
// step needs its opposite changed too.
engine::ActionPtr recoil() {
    return sequence(moveBy(0.1f, {-6, 0}), moveBy(0.1f, {6, 0}), moveBy(0.1f, {-4, 0}), moveBy(0.2f, {4, 0}),
                    moveBy(0.2f, {-2, 0}), moveBy(0.1f, {2, 0}));
}

engine::ActionPtr lunge() {
    return sequence(moveBy(0.5f, {10, 0}), moveBy(0.5f, {-10, 0}));
}

} // namespace

Shared<objects::Item> Pirate::getBattleWeapon() const {
    return items[objects::Item::WEAPON] ? items[objects::Item::WEAPON] : defaultWeapon;
}

bool Pirate::hasRangedWeapon() const {
    const Shared<objects::Item> weapon = getBattleWeapon();
    return weapon && !weapon->isMelee();
}

// Call it just once per turn, since asking also advances the counter. With a wait of 2, the
// answers are false, false, true and then the same again; the first shot has to wait as well.
bool Pirate::canAttackWithRangedWeapon() {
    const bool loaded = rangedWaitCounter >= rangedWaitTurns;
    rangedWaitCounter = loaded ? 0 : rangedWaitCounter + 1;
    return loaded;
}

int Pirate::getDefendTilePosition() const {
    return tilesOf(getBattleWeapon()).guard;
}

int Pirate::getAttackTilePosition() {
    const WeaponTiles tiles = tilesOf(getBattleWeapon());
    deadFrame = tiles.dead;
    return tiles.attack;
}

void Pirate::animateDefense() {
    animateGuard(getDefendTilePosition());
}

void Pirate::animateAttack() {
    animateStrike(getAttackTilePosition(), hasRangedWeapon() ? recoil() : lunge());
}

void Pirate::die() {
    detachChildren();
    flyOff({.rise = 80, .endX = -500, .seconds = 1.8f, .degrees = 360});
}

void Pirate::attachBoat() {
    // Calling this twice must not leave two boats on the pirate.
    detachBoat();
    boat = add<Sprite>(-5, 20, picture(localized("boatFile")));
    // A negative index draws the boat behind the pirate.
    boat->setZIndex(-1);
}

void Pirate::detachBoat() {
    detachChild(std::exchange(boat, nullptr));
}

} // namespace creatures
