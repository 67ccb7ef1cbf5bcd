/*
 * Sets up a battle with its enemies in the first row, and picks the enemy and the picture that
 * represent it.
 */
#include "quest/BattleScenario.h"

#include "creatures/Warrior.h"
#include "factories/EnemyFactory.h"

namespace quest {

BattleScenario::BattleScenario(SCENARIO_TYPE type, std::vector<Shared<creatures::Warrior>> foes) : type(type) {
    // Null foes are dropped first, because the counts take each entry for a fighter.
    std::erase(foes, nullptr);
    enemies.front() = std::move(foes);
}

Shared<creatures::Warrior> BattleScenario::getLastEnemy() const {
    for (const auto& row : enemies)
        if (!row.empty())
            return row.back();
    return factories::EnemyFactory::s_instance->getEnemy("R::id::enemy00");
}

Shared<TiledTextureRegion> BattleScenario::getProgressBarTexture() const {
    if (type != SHIP)
        if (const auto enemy = getLastEnemy())
            return enemy->getTextureRegion();
    return picture("missionProgressEvilShip.png");
}

} // namespace quest
