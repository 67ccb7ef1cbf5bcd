/*
 * Reads the item catalogue into one map per type, keyed by item id, and builds a new Item from a
 * row whenever one is asked for. Lookups by id, by type and by level all end in
 * createItemFromData, so a row's data reaches the item the same way each time.
 */
#include "pools/ItemPool.h"

#include "app/Shortcuts.h"
#include "util/Saveable.h"
#include "util/Xml.h"

using objects::Item;

namespace pools {
namespace {

// The two spellings of hand_feet are needed: ids are split at underscores, and handFeet keeps such
// an id in two parts.
struct TypeName {
    Item::ITEM_TYPE type;
    std::string_view inCatalogue;
    std::string_view inItemId;
};

constexpr TypeName typeNames[] = {
    {Item::WEAPON, "weapon", "weapon"},         {Item::HEAD, "head", "head"},       {Item::BODY, "body", "body"},
    {Item::HAND_FEET, "hand_feet", "handFeet"}, {Item::POCKET, "pocket", "pocket"},
};

constexpr int defaultValue = 10;

struct ItemIdParts {
    Item::ITEM_TYPE type = Item::NO_TYPE;
    int number = 0;
};

/// "item_weapon20" is weapon number 20.
ItemIdParts splitItemId(const std::string& itemId) {
    // Exactly two parts are accepted: item_handFeet7 gives HAND_FEET and 7, item_hand_feet7 gives
    // NO_TYPE and 0. No type name begins with another, so the table's order does not matter.
    const std::vector<std::string> parts = string_split(itemId, '_');
    if (parts.size() == 2 && parts[0] == "item")
        for (const TypeName& name : typeNames)
            if (parts[1].starts_with(name.inItemId))
                return {name.type, parseInt(parts[1].substr(name.inItemId.size()))};
    return {};
}

} // namespace

ItemPool::ItemPool() {
    loadItems();
}

void ItemPool::loadItems() {
    const auto catalogue = ResourceManager::getTinyXML("items.xml");
    for (const TiXmlElement* entry : xml::children(xml::root(catalogue.get()))) {
        const auto text = [entry](const char* key) { return xml::readText(entry, key); };
        const auto number = [entry](const char* key) { return xml::readInt(entry, key); };
        const auto* name = std::ranges::find(typeNames, text("type"), &TypeName::inCatalogue);
        // An entry of unknown type has no map to go into and is left out.
        if (name == std::end(typeNames))
            continue;
        // The tag name is the item id, and of two entries with the same id and type the first is
        // kept. The name is localized now, not when an item is made.
        rowsByType[name->type].try_emplace(entry->ValueStr(),
                                           ItemData{.file = text("filename"),
                                                    .name = localized(text("nameId")),
                                                    .type = name->type,
                                                    .stamina = number("stamina"),
                                                    .power = number("power"),
                                                    .dexterity = number("dexterity"),
                                                    .luck = number("luck"),
                                                    .sailing = number("sailing"),
                                                    .level = number("level"),
                                                    .value = Saveable::getXMLVariable(entry, "value", defaultValue),
                                                    .melee = text("melee") == "true",
                                                    .soundId = text("soundId")});
    }
}

// Damage and quantity are not taken from the row; they stay at 0 for the caller to set.
Shared<Item> ItemPool::createItemFromData(const std::string& itemId, const ItemData& data) {
    auto item = make<Item>(itemId, saturateToShort(splitItemId(itemId).number), picture(data.file));
    item->setType(data.type);
    item->setName(data.name);
    item->setStamina(saturateToShort(data.stamina));
    item->setPower(saturateToShort(data.power));
    item->setDexterity(saturateToShort(data.dexterity));
    item->setLuck(saturateToShort(data.luck));
    item->setSailing(saturateToShort(data.sailing));
    item->setLevel(data.level);
    item->setSoundId(data.soundId);
    item->setMelee(data.melee);
    item->value = data.value;
    return item;
}

Shared<Item> ItemPool::createAnyOf(const Rows& rows) {
    if (rows.empty())
        return {};
    const auto& [itemId, data] = *std::next(rows.begin(), randomBelow(std::ssize(rows)));
    return createItemFromData(itemId, data);
}

Shared<Item> ItemPool::getItem(const std::string& itemId) const {
    // Goes by the maps and not by the type in the id, so the catalogue's type decides.
    for (const Rows& rows : rowsByType)
        if (const auto row = rows.find(itemId); row != rows.end())
            return createItemFromData(itemId, row->second);
    return {};
}

Shared<Item> ItemPool::getRandomItem(int level) const {
    Rows candidates;
    // Each type offers its items of the highest level not above the wanted one: for level 5,
    // weapons of levels 1, 3, 3 and 6 offer both 3s. The check of bestLevel against level rules
    // out a negative level, for which 0 is already too high.
    for (const Rows& rows : rowsByType) {
        int bestLevel = 0;
        for (const auto& [itemId, data] : rows)
            if (data.level <= level)
                bestLevel = std::max(bestLevel, data.level);
        for (const auto& row : rows)
            if (bestLevel <= level && row.second.level == bestLevel)
                candidates.insert(row);
    }
    // The draw is even over items, so a type with more candidates comes up more often.
    return candidates.empty() ? getItem(Item::defaultWeaponId) : createAnyOf(candidates);
}

Shared<Item> ItemPool::getRandomItem(Item::ITEM_TYPE type) const {
    // NO_TYPE is turned away before it can be used as an index.
    return type == Item::NO_TYPE ? nullptr : createAnyOf(rowsByType[type]);
}

Item::ITEM_TYPE ItemPool::getItemType(const std::string& itemId) {
    // Judged by the id's text alone, so item_weapon999 counts as a weapon even if the catalogue
    // lacks it.
    return splitItemId(itemId).type;
}

} // namespace pools
