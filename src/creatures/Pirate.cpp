// A pirate's making, its equipment and its experience.

#include "creatures/Pirate.h"

#include "app/Shortcuts.h"
#include "creatures/stats/HealthBar.h"
#include "creatures/stats/HitMessage.h"
#include "factories/PirateFactory.h"
#include "pools/ItemPool.h"

using objects::Item;

namespace creatures {
namespace {

// Right-aligns the number: 7 becomes two blanks and "7", while 0 or a negative stat gives three
// blanks. The min keeps the unsigned subtraction from wrapping, so 1234 comes out whole, without
// padding.
std::string padded(int stat) {
    constexpr std::size_t width = 3;
    const std::string digits = stat > 0 ? toString(stat) : "";
    return std::string(width - std::min(digits.size(), width), ' ') + digits;
}

bool isSlot(int type) {
    return type >= 0 && type < Item::typeCount;
}

} // namespace

Pirate::Pirate(float x, float y, const Shared<TiledTextureRegion>& region)
    : Warrior(x, y, region), Saveable("Pirate"), levelTable(resources().getIntegerArray("pirate_level")),
      defaultWeapon(hub().getItemPool()->getItem(Item::defaultWeaponId)),
      rangedWaitTurns(resources().getInteger("ranged-weapon-wait-rounds")) {
    hitMessage->setMonster(false);
    // Any further left, and the numbers would seem to belong to a pirate of the line above.
    hitMessage->setPosition(4, 2);
    healthBar->setPosition(-10, 22);
    resetLevelValue();
    // Goes through placeItem rather than straight into the slot, so that the weapon's bonuses
    // count in the stats.
    placeItem(hub().getItemPool()->getItem(Item::defaultWeaponId));
}

Pirate::Pirate(const std::string& pirateTypeId)
    : Pirate(0, 0, factories::PirateFactory::s_instance->getTexture(pirateTypeId)) {
    typeId = pirateTypeId;
    head = make<AnimatedSprite>(0, 0, factories::PirateFactory::s_instance->getHeadTexture(typeId));
    factories::PirateFactory::s_instance->setAttributes(this, typeId);
    setFriendly(false);
}

// setItems and setXp are used on purpose: the copied stats already hold the item bonuses and level
// gains, which placeItem and alterXp would add again. Home, whereabouts and recovery weeks are not
// copied.
void Pirate::initialize(const Pirate& other) {
    setItems(other.items);
    setStamina(other.getStamina());
    setHealth(other.getHealth());
    setPower(other.getPower());
    setDexterity(other.getDexterity());
    setLuck(other.getLuck());
    setSailing(other.sailing);
    setXp(other.xp);
    setName(other.getName());
    setRoundState(other.roundState);
    setDestination(other.destinationId);
}

std::string Pirate::getStaminaString() const {
    return padded(getStamina());
}

std::string Pirate::getPowerString() const {
    return padded(getPower());
}

std::string Pirate::getDexterityString() const {
    return padded(getDexterity());
}

std::string Pirate::getLuckString() const {
    return padded(getLuck());
}

std::string Pirate::getSailingString() const {
    return padded(sailing);
}

Shared<Item> Pirate::getItemOfType(int type) const {
    return isSlot(type) ? items[type] : nullptr;
}

void Pirate::setItems(const Items& slots) {
    items = slots;
    updateWeaponSound();
}

void Pirate::placeItem(const Shared<Item>& item) {
    // The argument may refer to the very slot that removeItem empties below; this copy keeps the
    // item alive until it is placed.
    const Shared<Item> placed = item;
    if (!placed || !isSlot(placed->getType()))
        return;
    // Takes the old item's bonuses off before the new ones are added.
    removeItem(placed->getType());
    items[placed->getType()] = placed;
    updateWeaponSound();
    applyBonuses(*placed, 1);
}

Shared<Item> Pirate::removeItem(int slot) {
    Shared<Item> item = getItemOfType(slot);
    if (item) {
        applyBonuses(*item, -1);
        items[slot].reset();
        updateWeaponSound();
    }
    return item;
}

// A sign of 1 puts the item's bonuses on, -1 takes them off again.
void Pirate::applyBonuses(const Item& item, int sign) {
    alterDexterity(sign * item.getDexterity());
    alterStamina(sign * item.getStamina());
    alterLuck(sign * item.getLuck());
    alterSailing(sign * item.getSailing());
    alterPower(sign * item.getPower());
}

void Pirate::updateWeaponSound() {
    setWeaponSound(items[Item::WEAPON] ? items[Item::WEAPON]->getSoundId() : "R::id::fxWeaponKnife");
}

void Pirate::setXp(int value) {
    expect(value >= 0);
    xp = value;
    resetLevelValue();
}

// The level is one more than the number of thresholds reached, so the table must be in ascending
// order. With thresholds 10 and 30, an xp of 9 gives level 1, 10 gives 2 and 30 gives 3.
void Pirate::resetLevelValue() {
    const auto next = std::ranges::find_if(levelTable, [this](int threshold) { return threshold > xp; });
    level = static_cast<short>(1 + (next - levelTable.begin()));
}

void Pirate::alterXp(int change) {
    const int before = level;
    // Adding as double keeps the sum from overflowing before it is saturated. The result must not
    // be negative, as setXp expects.
    setXp(saturateToInt(double(xp) + change));
    if (level <= before)
        return;

    const float factor = resources().getFloat("pirate-level-up-stats-mult");
    const auto raised = [factor](int stat) { return saturateToShort(factor * float(stat)); };
    // Runs once per level, so the gains compound: with a factor of 2, two levels take a power of
    // 10 to 20 and then 40. A lost level returned earlier and takes nothing back.
    for (int gained = before; gained < level; ++gained) {
        setPower(raised(getPower()));
        setDexterity(raised(getDexterity()));
        setStamina(raised(getStamina()));
        setLuck(raised(getLuck()));
        setSailing(raised(sailing));
    }
}

void Pirate::setLevel(int /*value*/) {
    expect(false);
}

std::string Pirate::getLevelString() const {
    const std::vector<std::string> names = resources().getStringArray("level-names");
    // Levels beyond the list share its last name: with five names, level 7 uses index 4 but still
    // shows its own number.
    return names.empty() ? ""
                         : replaceAll(names[std::min<std::size_t>(level, names.size() - 1)], "%value", toString(level));
}

} // namespace creatures
