#pragma once

#include "util/Shared.h"
#include "util/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace creatures {
class Warrior;
}

namespace factories {

/// The catalogue of enemies. Every request makes new ones.
class EnemyFactory : public Singleton<EnemyFactory> {
public:
    using Enemies = std::vector<Shared<creatures::Warrior>>;

    /// An enemy's sheet is one row of tiles.
    static constexpr int sheetColumns = 7;

    EnemyFactory();

    /// Empty for an unknown id.
    Shared<creatures::Warrior> getEnemy(const std::string& id) const;
    /// At least one, unless the catalogue has none of the kind. A level that it lacks gives enemies of other levels.
    Enemies getRandomSeaEnemies(int count, int level) const { return getEnemiesByLevel(sea, count, level); }
    Enemies getRandomLandEnemies(int count, int level) const { return getEnemiesByLevel(land, count, level); }
    Enemies getRandomHumanEnemies(int count, int level) const { return getEnemiesByLevel(human, count, level); }

private:
    struct WarriorData {
        std::string file;
        std::string nameKey;
        std::string weaponSoundId;
        bool boss = false;
        int stamina = 0;
        int power = 0;
        int dexterity = 0;
        int luck = 0;
        /// 0 keeps the enemy out of generated battles.
        int level = 0;
    };
    using Table = std::map<std::string, WarriorData>;

    void loadEnemies();
    static Shared<creatures::Warrior> createWarriorFromData(const WarriorData& data);
    static Enemies getEnemiesByLevel(const Table& table, int count, int level);

    Table sea;
    Table land;
    Table human;
};

} // namespace factories
