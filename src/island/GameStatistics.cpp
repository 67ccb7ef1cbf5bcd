/*
 * Weighs the counters into points, adds them up and divides by the time played, so that a quicker
 * game scores higher.
 */
#include "island/GameStatistics.h"

#include "util/Utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

unsigned GameStatistics::calculateHighscore() const {
    const float points[] = {
        static_cast<float>(totalGoldEarned) * getTotalGoldCoefficient(),
        static_cast<float>(totalFame) / getTotalFameDivideCoefficient(),
        static_cast<float>(uniqueBuildingsCount) * getUniqueBuildingsCoefficient(),
        static_cast<float>(defeatedEnemiesCount) * getDefeatedEnemiesCoefficient(),
        static_cast<float>(gatheredItemsCount) * getGatheredItemsCoefficient(),
        static_cast<float>(questsDoneCount) * getQuestsDoneCoefficient(),
    };
    float sum = 0;
    // The fraction is dropped after every addition: 150 gold and 3 fame give 1.5, cut to 1, then
    // 2.5, cut to 2.
    for (const float part : points)
        sum = std::trunc(sum + part);
    // Capped because casting a larger value to unsigned is undefined.
    return static_cast<unsigned>(std::min<double>(sum / getTimeDivisor(), std::numeric_limits<unsigned>::max()));
}

std::string GameStatistics::getWeeksPassedString() const {
    const long long hundredths = std::llrint(static_cast<double>(getTimeDivisor()) * 100);
    return "/ " + toString(hundredths / 100) + "." + toTwoDigits(static_cast<int>(hundredths % 100));
}

float GameStatistics::getTimeDivisor() const {
    // Week 0 counts as 1, which avoids dividing by zero.
    return static_cast<float>(std::max(weeksPassed, 1u)) / getWeeksPassedDivideCoefficient();
}
