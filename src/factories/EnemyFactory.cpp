/*
 * Reads the enemy catalogue into three tables, for sea, land and human enemies, and builds
 * warriors from their entries. The constructor fills the tables, and later calls only look up data
 * there. Both ways of asking, by id and by level, end in createWarriorFromData, so each enemy
 * handed out is a new warrior.
 */
#include "factories/EnemyFactory.h"

#include "app/Shortcuts.h"
#include "creatures/Warrior.h"
#include "util/Saveable.h"
#include "util/Xml.h"

#include <algorithm>

namespace factories {

namespace {

/// The point of its tile that an enemy puts on its place: enemies of every size then stand level with the pirate whom
/// they face, and leave room for the pirate's weapon.
constexpr float standFromLeft = 6;
constexpr float standFromBottom = 15;

} // namespace

EnemyFactory::EnemyFactory() : Singleton(this) {
    loadEnemies();
}

void EnemyFactory::loadEnemies() {
    const std::map<std::string, Table*> tables{{"sea", &sea}, {"land", &land}, {"human", &human}};
    const auto catalogue = ResourceManager::getTinyXML("enemies.xml");
    for (const TiXmlElement* entry : xml::children(xml::root(catalogue.get()))) {
        const auto text = [entry](const char* key) { return xml::readText(entry, key); };
        const auto table = tables.find(text("type"));
        // An entry of any other type is left out.
        if (table == tables.end())
            continue;
        // The element's own name is the enemy's id. If an id comes twice in a table, emplace keeps
        // the first.
        table->second->emplace(entry->Value(), WarriorData{.file = text("filename"),
                                                           .nameKey = text("nameId"),
                                                           .weaponSoundId = text("weaponSoundId"),
                                                           .boss = text("boss") == "true",
                                                           .stamina = parseInt(text("stamina")),
                                                           .power = parseInt(text("power")),
                                                           .dexterity = parseInt(text("dexterity")),
                                                           .luck = parseInt(text("luck")),
                                                           .level = parseInt(text("level"))});
    }
}

Shared<creatures::Warrior> EnemyFactory::createWarriorFromData(const WarriorData& data) {
    auto enemy = make<creatures::Warrior>(0, 0, picture(data.file, sheetColumns, 1));
    // Anchors are fractions of the picture, so the fixed point is divided by its size: a picture
    // 60 wide and 100 high gets 0.1 and 0.85.
    enemy->setAnchor(standFromLeft / enemy->getWidth(), 1 - standFromBottom / enemy->getHeight());
    enemy->setWeaponSound(data.weaponSoundId);
    enemy->setStamina(data.stamina);
    enemy->setHealth(data.stamina);
    enemy->alterPower(data.power);
    enemy->alterDexterity(data.dexterity);
    enemy->setLevel(data.level);
    enemy->alterLuck(data.luck);
    enemy->setName(localized(data.nameKey));
    enemy->setBoss(data.boss);
    return enemy;
}

// Searches sea, then land, then human, so an id found in two tables gives the earlier one. An
// unknown id gives an empty pointer.
Shared<creatures::Warrior> EnemyFactory::getEnemy(const std::string& id) const {
    for (const Table* table : {&sea, &land, &human})
        if (const auto found = table->find(id); found != table->end())
            return createWarriorFromData(found->second);
    return {};
}

EnemyFactory::Enemies EnemyFactory::getEnemiesByLevel(const Table& table, int count, int level) {
    // Pointers into the table, which has to stay unchanged while they are in use. Enemies without
    // a positive level are not drawn here, but getEnemy still finds them.
    std::vector<const WarriorData*> usable;
    for (const auto& [id, data] : table)
        if (data.level > 0)
            usable.push_back(&data);
    if (usable.empty())
        return {};
    // The search by level below works only on a sorted list.
    std::ranges::stable_sort(usable, {}, &WarriorData::level);

    // A level below 1 counts as 1. With usable levels 1, 1, 2 and 4, asking for 1 gives start 0
    // and end 2, while asking for 3 finds nothing.
    const auto ofLevel = std::ranges::equal_range(usable, std::max(level, 1), {}, &WarriorData::level);
    int start = int(ofLevel.begin() - usable.begin());
    int end = int(ofLevel.end() - usable.begin());
    // Without an enemy of the wanted level, a random stretch of the sorted list takes its place,
    // so the levels may differ from the one asked for.
    if (ofLevel.empty()) {
        const int size = int(usable.size());
        // With a single usable enemy, size - 2 would be -1.
        start = randomBetween(0, std::max(size - 2, 0));
        end = randomBetween(start, size);
    }

    // A count below 1 still gives one enemy.
    Enemies enemies(std::max(count, 1));
    // Each place is drawn on its own, so the same kind of enemy can come up more than once.
    for (auto& enemy : enemies)
        enemy = createWarriorFromData(*usable[randomBetween(start, end)]);
    return enemies;
}

} // namespace factories
