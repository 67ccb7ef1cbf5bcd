#pragma once

#include "quest/BattleScenario.h"

namespace quest {

/// Makes the battles of a generated quest.
class ScenarioGenerator {
public:
    /// The last battle is of the given type, the others of a random one.
    static std::vector<Shared<BattleScenario>> generateBattleScenarios(int numberOfBattles, int numberOfEnemies,
                                                                       BattleScenario::SCENARIO_TYPE type,
                                                                       int questLevel);
    static Shared<BattleScenario> generateBattleScenario(BattleScenario::SCENARIO_TYPE type, int questLevel,
                                                         int numberOfEnemies);
    /// Rounded up, and at least 1.
    static int calculateNumberOfEnemiesPerScenario(int numberOfEnemies, int numberOfBattles);
};

} // namespace quest
