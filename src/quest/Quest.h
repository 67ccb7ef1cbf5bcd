#pragma once

#include "quest/QuestRewards.h"
#include "util/Shared.h"

namespace hud {
class ProgressEvent;
}

namespace quest {

class BattleScenario;
class Chest;

/// A quest that a crew has been sent on: its battles and chests, spread over the voyage strip, and its rewards.
class Quest {
public:
    /// The battles keep their order. What finds no free place on the strip is never met.
    Quest(const std::vector<Shared<BattleScenario>>& battles, const std::vector<Shared<Chest>>& chests,
          QuestRewards rewards);

    /// From left to right.
    const std::vector<Shared<hud::ProgressEvent>>& getProgressEvents() const { return progressEvents; }
    const QuestRewards& getQuestRewards() const { return rewards; }
    int getTotalEnemiesCount() const { return totalEnemiesCount; }

private:
    std::vector<Shared<hud::ProgressEvent>> progressEvents;
    QuestRewards rewards;
    int totalEnemiesCount = 0;
};

} // namespace quest
