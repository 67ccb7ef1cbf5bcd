/*
 * Turns a quest's totals of battles and enemies into a list of battles. Each battle gets the same
 * number of enemies, drawn from the EnemyFactory, whose instance must exist by then.
 */
#include "quest/ScenarioGenerator.h"

#include "engine/Platform.h"
#include "factories/EnemyFactory.h"
#include "quest/QuestGenerator.h"

#include <algorithm>

namespace quest {

std::vector<Shared<BattleScenario>> ScenarioGenerator::generateBattleScenarios(int numberOfBattles, int numberOfEnemies,
                                                                               BattleScenario::SCENARIO_TYPE type,
                                                                               int questLevel) {
    const int enemiesEach = calculateNumberOfEnemiesPerScenario(numberOfEnemies, numberOfBattles);
    // The battle of the given type is made first, and the reversal below moves it to the end. It
    // does not depend on the count, so a numberOfBattles of 0 still gives one battle.
    std::vector battles{generateBattleScenario(type, questLevel, enemiesEach)};
    while (std::ssize(battles) < numberOfBattles)
        battles.push_back(
            generateBattleScenario(QuestGenerator::calculateRandomScenarioType(questLevel), questLevel, enemiesEach));
    std::ranges::reverse(battles);
    return battles;
}

Shared<BattleScenario> ScenarioGenerator::generateBattleScenario(BattleScenario::SCENARIO_TYPE type, int questLevel,
                                                                 int numberOfEnemies) {
    engine::log("scenarioType: %d, questLevel: %d, numberOfEnemies: %d", int(type), questLevel, numberOfEnemies);
    const factories::EnemyFactory& factory = *factories::EnemyFactory::s_instance;
    switch (type) {
    case BattleScenario::SEA:
        return make<BattleScenario>(type, factory.getRandomSeaEnemies(numberOfEnemies, questLevel));
    case BattleScenario::LAND:
        return make<BattleScenario>(type, factory.getRandomLandEnemies(numberOfEnemies, questLevel));
    // Each type other than SEA and LAND gets human enemies.
    default:
        return make<BattleScenario>(type, factory.getRandomHumanEnemies(numberOfEnemies, questLevel));
    }
}

int ScenarioGenerator::calculateNumberOfEnemiesPerScenario(int numberOfEnemies, int numberOfBattles) {
    const int battles = std::max(numberOfBattles, 1);
    // 10 enemies in 3 battles give (10 + 2) / 3 = 4 each, 12 in all, so a quest can hold more than
    // asked for. The clamp above prevents a division by zero.
    return std::max((numberOfEnemies + battles - 1) / battles, 1);
}

} // namespace quest
