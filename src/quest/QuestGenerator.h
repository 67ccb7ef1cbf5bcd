#pragma once

#include "quest/BattleScenario.h"

#include <string>

namespace quest {

class Quest;
class QuestListEntry;

/// Makes offers that suit the island's pirates, and the quests of those offers that are not part of the story.
class QuestGenerator {
public:
    static Shared<QuestListEntry> generateRandomQuestListEntry();
    static Shared<QuestListEntry> generateStoryQuestListEntry(const std::string& id);
    /// A random offer of exactly that level.
    static Shared<QuestListEntry> generateTestQuest(int level);
    static Shared<Quest> generateQuest(const Shared<QuestListEntry>& offer);

    static short calculateQuestLevel(int playerLevel);
    static BattleScenario::SCENARIO_TYPE calculateRandomScenarioType(int questLevel);
    static std::string generateRandomQuestName(BattleScenario::SCENARIO_TYPE type);
    static int calculateGoldCosts(int averageLevel, int questLevel);
    static int calculateNumberOfBattles(int questLevel);
    static int calculateNumberOfEnemiesPerQuest(int questLevel);
};

} // namespace quest
