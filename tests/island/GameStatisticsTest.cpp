/*
 * Checks the highscore arithmetic, the handling of debts and the text of the weeks divisor.
 * statisticsOf() fills a fresh object from a Counters value, so a case names just the counters it
 * is about and the rest keep their defaults.
 */
#include "island/GameStatistics.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Counters {
    unsigned gold = 0;
    unsigned fame = 0;
    unsigned buildings = 0;
    unsigned enemies = 0;
    unsigned items = 0;
    unsigned quests = 0;
    // The divisor is weeks / 720, so this default divides by 1 and leaves the points as they are.
    unsigned weeks = 720;
};

GameStatistics statisticsOf(const Counters& counters) {
    GameStatistics statistics;
    statistics.setTotalGoldEarned(counters.gold);
    statistics.setTotalFame(counters.fame);
    statistics.setUniqueBuildingsCount(counters.buildings);
    statistics.setDefeatedEnemiesCount(counters.enemies);
    statistics.setGatheredItemsCount(counters.items);
    statistics.setQuestsDoneCount(counters.quests);
    statistics.setWeeksPassed(counters.weeks);
    return statistics;
}

TEST(GameStatistics, TheHighscoreIsCutAfterEveryStepAndFavoursQuickGames) {
    constexpr unsigned most = std::numeric_limits<unsigned>::max();
    // 999 gold give 9 points, and a single point of fame is cut to nothing. Zero weeks must not
    // divide by zero, and a score too large for unsigned stays at the largest value.
    const std::pair<Counters, unsigned> cases[] = {
        // Exact arithmetic would give 7170.
        {{.gold = 12345, .fame = 301, .buildings = 7, .enemies = 13, .items = 4, .quests = 3, .weeks = 48}, 7169},
        {{.gold = 999, .fame = 1}, 9},
        {{.fame = 2, .weeks = 0}, 720},
        {{.quests = most, .weeks = 1}, most},
    };
    for (const auto& [counters, score] : cases)
        EXPECT_EQ(statisticsOf(counters).calculateHighscore(), score);
}

TEST(GameStatistics, ADebtScoresNothing) {
    EXPECT_EQ(statisticsOf({.gold = static_cast<unsigned>(-5)}).calculateHighscore(), 0u);

    GameStatistics statistics = statisticsOf({.gold = 300});
    // The wrapped -150 subtracts by unsigned overflow: 300 - 150 = 150. The next step would reach
    // -1, which must read as 0 and not as 4294967295.
    statistics.addGoldEarned(static_cast<unsigned>(-150));
    EXPECT_EQ(statistics.getTotalGoldEarned(), 150u);
    statistics.addGoldEarned(static_cast<unsigned>(-151));
    EXPECT_EQ(statistics.getTotalGoldEarned(), 0u);
}

TEST(GameStatistics, TheWeeksDivisorIsRoundedToTwoDecimals) {
    const std::pair<unsigned, const char*> cases[] = {{0, "/ 0.00"}, {48, "/ 0.07"}, {360, "/ 0.50"}, {1000, "/ 1.39"}};
    for (const auto& [weeks, text] : cases)
        EXPECT_EQ(statisticsOf({.weeks = weeks}).getWeeksPassedString(), text);
}

} // namespace
