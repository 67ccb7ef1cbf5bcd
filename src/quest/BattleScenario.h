#pragma once

#include "util/Shared.h"

#include <array>
#include <vector>

class TiledTextureRegion;

namespace creatures {
class Pirate;
class Warrior;
} // namespace creatures

namespace quest {

/// One battle of a quest: where it is fought, and who stands in which row.
class BattleScenario {
public:
    enum SCENARIO_TYPE { SEA, SHIP, LAND };
    static constexpr int NUM_BATTLE_ROWS = 3;
    static constexpr int NUM_PIRATE_COLUMNS = 4;
    /// The top row first, and each row from its front.
    template <class Fighter>
    using Rows = std::array<std::vector<Shared<Fighter>>, NUM_BATTLE_ROWS>;

    /// The enemies all stand in the first row until the formation map deals them out.
    BattleScenario(SCENARIO_TYPE type, std::vector<Shared<creatures::Warrior>> foes);

    SCENARIO_TYPE getType() const { return type; }
    Rows<creatures::Warrior>& getEnemies() { return enemies; }
    /// Copies of the crew, put there by the formation map.
    Rows<creatures::Pirate>& getPirates() { return pirates; }
    int getNumberOfEnemies() const { return count(enemies); }
    int getNumberOfPirates() const { return count(pirates); }
    /// Of the first row that has any; a stand-in for a battle without enemies.
    Shared<creatures::Warrior> getLastEnemy() const;
    Shared<TiledTextureRegion> getProgressBarTexture() const;

    template <class Fighter>
    static int count(const Rows<Fighter>& rows) {
        std::size_t total = 0;
        for (const auto& row : rows)
            total += row.size();
        return static_cast<int>(total);
    }

private:
    SCENARIO_TYPE type = SEA;
    Rows<creatures::Warrior> enemies;
    Rows<creatures::Pirate> pirates;
};

} // namespace quest
