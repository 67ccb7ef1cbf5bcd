#pragma once

#include "objects/Item.h"

#include <array>
#include <map>

namespace pools {

/// The item catalogue. Every request makes a new item, or gives an empty pointer when there is none to be had.
class ItemPool {
public:
    ItemPool();

    Shared<objects::Item> getItem(const std::string& itemId) const;
    /// Each type contributes its items of the highest level that is not above the one asked for.
    Shared<objects::Item> getRandomItem(int level) const;
    Shared<objects::Item> getRandomItem(objects::Item::ITEM_TYPE type) const;
    /// Read from the form of the id, not from the catalogue.
    static objects::Item::ITEM_TYPE getItemType(const std::string& itemId);

private:
    struct ItemData {
        std::string file;
        std::string name;
        objects::Item::ITEM_TYPE type = objects::Item::NO_TYPE;
        int stamina = 0;
        int power = 0;
        int dexterity = 0;
        int luck = 0;
        int sailing = 0;
        int level = 0;
        int value = 0;
        bool melee = false;
        std::string soundId;
    };
    using Rows = std::map<std::string, ItemData>;

    void loadItems();
    static Shared<objects::Item> createItemFromData(const std::string& itemId, const ItemData& data);
    static Shared<objects::Item> createAnyOf(const Rows& rows);

    std::array<Rows, objects::Item::typeCount> rowsByType;
};

} // namespace pools
