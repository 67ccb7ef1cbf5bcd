/*
 * Works in two stages. An offer is made first, with a name, level, price and scenario type, and
 * generateQuest later turns it into battles, chests and rewards. Random offers derive their level
 * from the highest pirate, while story offers start from a quest id. The sizes and prices come
 * from settings and weighted tables, mixed with random draws, so the same offer can lead to
 * different quests.
 */
#include "quest/QuestGenerator.h"

#include "app/Shortcuts.h"
#include "engine/LineBreaks.h"
#include "factories/QuestFactory.h"
#include "island/GameScene.h"
#include "objects/Item.h"
#include "quest/Chest.h"
#include "quest/ChestGenerator.h"
#include "quest/Quest.h"
#include "quest/QuestListEntry.h"
#include "quest/ScenarioGenerator.h"

#include <cmath>

namespace quest {

namespace {

/// Far above what play reaches. A saved offer may claim any level, and the enemies grow with it.
constexpr int highestQuestLevel = 100;

// Ties a scenario type to the text that stands for it in the "scenario-type" table and to the stem
// of its two name lists, as in questNamesSea_FirstPart and questNamesSea_SecondPart.
struct Site {
    BattleScenario::SCENARIO_TYPE type = BattleScenario::SEA;
    const char* tableText = "";
    const char* nameLists = "";
};

/// In the order of the types.
constexpr Site sites[] = {
    {BattleScenario::SEA, "SEA", "questNamesSea"},
    {BattleScenario::SHIP, "SHIP", "questNamesShip"},
    {BattleScenario::LAND, "LAND", "questNamesLand"},
};

int calculateNumberOfChests(int battles) {
    // The upper limit grows with the battles: 3 battles and a multiplier of 2 allow a draw from 1
    // to 6, which "max-quest-chests" then caps.
    const int most = battles * saturateToShort(resources().getFloat("num-chests-multiplier"));
    return clamp(0, resources().getInteger("max-quest-chests"), randomBelow(most) + 1);
}

QuestRewards generateRewards(int level, int enemies, const std::vector<Shared<Chest>>& chests) {
    const double goldPerEnemy = double(resources().getInteger("quest_reward_base_gold")) +
                                randomBelow(resources().getInteger("quest_reward_max_random_gold"));
    auto rewards = QuestRewards::standard();
    // With a fixed part of 20, level 3, 4 enemies and 15 gold per enemy this is 20 + 3 * 6 * 15 =
    // 290. The added 2 keeps quests with few enemies worthwhile, and at level 0 only the fixed
    // part remains.
    rewards.gold =
        saturateToInt(resources().getInteger("quest_reward_gold_plus") + level * (enemies + 2) * goldPerEnemy);
    for (const auto& chest : chests)
        if (!chest->isEmpty())
            rewards.itemIds.push_back(chest->getItem()->getItemId());
    return rewards;
}

} // namespace

Shared<QuestListEntry> QuestGenerator::generateRandomQuestListEntry() {
    return generateTestQuest(calculateQuestLevel(island().getLevelOfHighestPirate()));
}

Shared<QuestListEntry> QuestGenerator::generateTestQuest(int level) {
    const BattleScenario::SCENARIO_TYPE type = calculateRandomScenarioType(level);
    // The level of the offer sets its type and strength, but the price also depends on the average
    // level of the pirates.
    return make<QuestListEntry>(generateRandomQuestName(type), saturateToShort(level),
                                calculateGoldCosts(island().getPirateAverageLevel(), level), type, false);
}

Shared<QuestListEntry> QuestGenerator::generateStoryQuestListEntry(const std::string& id) {
    // Level, price and type are fixed here; only the name and the id depend on the story quest.
    auto offer =
        make<QuestListEntry>(factories::QuestFactory::s_instance->getQuestName(id), 0, 0, BattleScenario::SEA, true);
    offer->setQuestId(id);
    return offer;
}

Shared<Quest> QuestGenerator::generateQuest(const Shared<QuestListEntry>& offer) {
    // Everything below uses the limited level, not the one in the offer.
    const int level = clamp(0, highestQuestLevel, offer->getLevel());
    const int battleCount = calculateNumberOfBattles(level);
    const int enemyCount = calculateNumberOfEnemiesPerQuest(level);
    const int chestCount = calculateNumberOfChests(battleCount);
    const auto battles =
        ScenarioGenerator::generateBattleScenarios(battleCount, enemyCount, offer->getQuestType(), level);
    // The chests must be filled before the rewards are made, because the rewards list the items
    // found in them.
    const auto chests = ChestGenerator::generateChests(*hub().getItemPool(), level, chestCount);
    return make<Quest>(battles, chests, generateRewards(level, enemyCount, chests));
}

short QuestGenerator::calculateQuestLevel(int playerLevel) {
    const std::string offset = resources().getValueOfBasedOn("quest-level", "player-level", playerLevel);
    // Added as a double, so the sum cannot overflow before it is limited to a short. When no range
    // of the table holds the player level the offset is 1, so level 7 gives a quest of level 8.
    return saturateToShort(double(playerLevel) + parseInt(offset));
}

BattleScenario::SCENARIO_TYPE QuestGenerator::calculateRandomScenarioType(int questLevel) {
    const std::string drawn = resources().getValueOfBasedOn("scenario-type", "quest-level", questLevel);
    for (const Site& site : sites)
        if (drawn == site.tableText)
            return site.type;
    // The "1" and "0" that getValueOfBasedOn gives without a matching range or without weights
    // name no type, so they end up here too.
    expect(false);
    return BattleScenario::SHIP;
}

std::string QuestGenerator::generateRandomQuestName(BattleScenario::SCENARIO_TYPE type) {
    // The type serves as the index, so the rows of sites must keep the order of the enum.
    const std::string lists = sites[type].nameLists;
    const std::string first = randomEntry(resources().getStringArray(lists + "_FirstPart"));
    return engine::joinWords(first, randomEntry(resources().getStringArray(lists + "_SecondPart")));
}

int QuestGenerator::calculateGoldCosts(int averageLevel, int questLevel) {
    // The price grows with the root of the quest level: average level 4, quest level 9 and a
    // multiplier of 10 cost 4 * 3 * 10 = 120. A negative quest level counts as 0, since it has no
    // real root.
    return saturateToInt(averageLevel * std::sqrt(std::max(questLevel, 0)) *
                         resources().getFloat("quest-cost-multiplier"));
}

int QuestGenerator::calculateNumberOfBattles(int questLevel) {
    const float scaled = resources().getFloat("num-battles-multiplier") * float(questLevel);
    // With a multiplier of 2, level 8 gives a root of 4 and so a draw from 1 to 4 battles. Level
    // 32 is needed to double that limit.
    const int most = saturateToInt(std::sqrt(std::max(double(scaled), 0.0)));
    return clamp(1, resources().getInteger("max-quest-battles"), randomBelow(most) + 1);
}

int QuestGenerator::calculateNumberOfEnemiesPerQuest(int questLevel) {
    const int low = resources().getInteger("num-enemies-rand-min");
    const int high = resources().getInteger("num-enemies-rand-max");
    // A maximum of 0 switches the random part off, whatever the minimum says.
    const int extra = high != 0 ? randomBetween(low, high) : 0;
    // The random part is added to the multiplier and not to the product, so each point of it
    // brings another questLevel enemies: level 4 with a multiplier of 1.5 and an extra of 2 gives
    // 14.
    return saturateToShort(float(questLevel) * (resources().getFloat("num-enemies-multiplier") + float(extra)));
}

} // namespace quest
