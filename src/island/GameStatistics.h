/*
 * Keeps the running counters of a game together with the weights that turn them into a highscore.
 * Gold, fame, buildings and weeks are totals that a caller overwrites, while enemies, items and
 * quests can also grow by additions. The score is worked out from the counters on each request and
 * not stored, so it follows any later change to them.
 */
#pragma once

#include <string>

/// The seven counters from which the highscore of a finished game is computed.
class GameStatistics {
public:
    unsigned getTotalGoldEarned() const { return totalGoldEarned; }
    /// Gold is a signed amount, and a debt counts as 0.
    void setTotalGoldEarned(unsigned gold) { totalGoldEarned = static_cast<int>(gold) < 0 ? 0 : gold; }
    // Goes through the setter, so a sum that is negative as a signed number becomes 0: 30 plus -50
    // passed as unsigned stores 0, not a huge number.
    void addGoldEarned(unsigned gold) { setTotalGoldEarned(totalGoldEarned + gold); }
    unsigned getTotalFame() const { return totalFame; }
    void setTotalFame(unsigned fame) { totalFame = fame; }
    unsigned getUniqueBuildingsCount() const { return uniqueBuildingsCount; }
    void setUniqueBuildingsCount(unsigned count) { uniqueBuildingsCount = count; }
    unsigned getDefeatedEnemiesCount() const { return defeatedEnemiesCount; }
    void setDefeatedEnemiesCount(unsigned count) { defeatedEnemiesCount = count; }
    void addDefeatedEnemiesCount(unsigned count) { defeatedEnemiesCount += count; }
    unsigned getGatheredItemsCount() const { return gatheredItemsCount; }
    void setGatheredItemsCount(unsigned count) { gatheredItemsCount = count; }
    void addGatheredItemsCount(unsigned count) { gatheredItemsCount += count; }
    unsigned getQuestsDoneCount() const { return questsDoneCount; }
    void setQuestsDoneCount(unsigned count) { questsDoneCount = count; }
    void addQuestsDoneCount(unsigned count) { questsDoneCount += count; }
    unsigned getWeeksPassed() const { return weeksPassed; }
    void setWeeksPassed(unsigned weeks) { weeksPassed = weeks; }

    // 100 gold make one point.
    static constexpr float getTotalGoldCoefficient() { return 0.01f; }
    // A divisor, unlike the weights around it: 2 fame make one point.
    static constexpr float getTotalFameDivideCoefficient() { return 2; }
    static constexpr float getUniqueBuildingsCoefficient() { return 10; }
    static constexpr float getDefeatedEnemiesCoefficient() { return 5; }
    static constexpr float getGatheredItemsCoefficient() { return 10; }
    static constexpr float getQuestsDoneCoefficient() { return 10; }
    // At 720 weeks the points stand as they are; fewer weeks raise the score, more lower it.
    static constexpr float getWeeksPassedDivideCoefficient() { return 720; }

    // For example 1000 gold, 20 fame, 3 buildings, 4 enemies, 1 item and 2 quests give 10 + 10 +
    // 30 + 20 + 10 + 20 = 100 points, which 360 weeks turn into 200.
    unsigned calculateHighscore() const;
    /// What the points are divided by: "/ 0.50" for 360 weeks.
    std::string getWeeksPassedString() const;

private:
    float getTimeDivisor() const;

    unsigned totalGoldEarned = 0;
    unsigned totalFame = 0;
    unsigned uniqueBuildingsCount = 0;
    unsigned defeatedEnemiesCount = 0;
    unsigned gatheredItemsCount = 0;
    unsigned questsDoneCount = 0;
    unsigned weeksPassed = 0;
};
