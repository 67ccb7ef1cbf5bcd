/*
 * Holds an item's data on top of its sprite: ItemPool fills it through the setters from a
 * catalogue row. The setters store what they get, except that quantity is clamped and level and
 * order index are cut to a byte. A new item is a weapon with no bonuses and quantity 0 until told
 * otherwise.
 */
#pragma once

#include "adapter/entity/AnimatedSprite.h"

#include <cstdint>

namespace objects {

/// A piece of equipment, or a stack of equal pieces in the stash.
class Item : public AnimatedSprite {
public:
    // The order matters elsewhere: ItemPool uses the type as an index, and IconPool lists its type
    // icons in the same order, so HEAD is 1 and its icon ITEM_TYPES + 1. NO_TYPE has to stay last,
    // since typeCount is taken from it.
    enum ITEM_TYPE { WEAPON, HEAD, BODY, HAND_FEET, POCKET, NO_TYPE };
    static constexpr int typeCount = NO_TYPE;
    static constexpr int maxQuantity = 255;
    /// What a pirate fights with when it has nothing better.
    static constexpr const char* defaultWeaponId = "item_weapon20";

    Item(std::string itemId, short id, const Shared<TiledTextureRegion>& region)
        : AnimatedSprite(0, 0, region), itemId(std::move(itemId)), id(id) {}

    const std::string& getItemId() const { return itemId; }
    /// The number at the end of the item id.
    short getId() const { return id; }
    // Changes the number alone; the item id string has no setter and stays as it was.
    void setId(short number) { id = number; }
    ITEM_TYPE getType() const { return type; }
    void setType(ITEM_TYPE kind) { type = kind; }
    const std::string& getName() const { return name; }
    void setName(const std::string& text) { name = text; }
    const std::string& getSoundId() const { return soundId; }
    void setSoundId(const std::string& sound) { soundId = sound; }
    bool isMelee() const { return melee; }
    void setMelee(bool flag) { melee = flag; }
    int getLevel() const { return level; }
    // Only 0 to 255 survive the cast; 256 would be read back as 0.
    void setLevel(int number) { level = static_cast<std::uint8_t>(number); }
    int getOrderIndex() const { return orderIndex; }
    void setOrderIndex(int index) { orderIndex = static_cast<std::uint8_t>(index); }

    short getDamage() const { return damage; }
    void setDamage(short bonus) { damage = bonus; }
    short getStamina() const { return stamina; }
    void setStamina(short bonus) { stamina = bonus; }
    short getPower() const { return power; }
    void setPower(short bonus) { power = bonus; }
    short getDexterity() const { return dexterity; }
    void setDexterity(short bonus) { dexterity = bonus; }
    short getLuck() const { return luck; }
    void setLuck(short bonus) { luck = bonus; }
    short getSailing() const { return sailing; }
    void setSailing(short bonus) { sailing = bonus; }

    /// Stops at 0 and at maxQuantity.
    int getQuantity() const { return quantity; }
    // Both steps below pass through here, so incrementing 255 or decrementing 0 changes nothing.
    void setQuantity(int count) { quantity = std::clamp(count, 0, maxQuantity); }
    void incrementQuantity() { setQuantity(quantity + 1); }
    void decrementQuantity() { setQuantity(quantity - 1); }

    /// In gold.
    int value = 0;

private:
    std::string itemId;
    short id = 0;
    ITEM_TYPE type = WEAPON;
    std::string name;
    std::string soundId;
    bool melee = false;
    std::uint8_t level = 0;
    std::uint8_t orderIndex = 0;
    short damage = 0;
    short stamina = 0;
    short power = 0;
    short dexterity = 0;
    short luck = 0;
    short sailing = 0;
    int quantity = 0;
};

} // namespace objects
