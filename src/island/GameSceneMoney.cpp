// Gold and fame, and the statistics that follow them until the game is finished.

#include "app/Shortcuts.h"
#include "controller/RoundTimer.h"
#include "controller/StoryEvents.h"
#include "hud/MainHUD.h"
#include "hud/controls/FameDisplay.h"
#include "island/GameScene.h"

#include <algorithm>
#include <limits>

// Stores the balance as given, a debt included, then brings the display, the statistic and the
// low-funds event in line. The statistic mirrors the current balance, so spending lowers it too.
void GameScene::setMoney(int amount) {
    money = amount;
    mainHud().updateMoneyDirectly(money);
    if (!gameFinished)
        statistics.setTotalGoldEarned(money);
    // Tests the level rather than the crossing, so each call that ends below it reports low funds
    // again.
    if (const auto story = hub().getStoryEvents(); story && money < resources().getInteger("money-warning-level"))
        story->onFundsLow();
}

void GameScene::addMoney(int amount) {
    playSound(amount > 0 ? "R::id::fxCoin1" : "R::id::fxCoin2");
    addMoneyDirectly(amount);
}

int GameScene::addMoneyDirectly(int amount) {
    // The sum is formed as a double because 2147483647 + 1 would overflow an int.
    setMoney(saturateToInt(static_cast<double>(money) + amount));
    return money;
}

void GameScene::setFame(unsigned amount) {
    const std::vector<int> levels = resources().getIntegerArray("fame_level");
    // The last level caps the fame: with levels 10, 50 and 200, an amount of 250 is stored as 200.
    fame = levels.empty() ? amount : std::min<unsigned>(amount, levels.back());
    if (!gameFinished)
        statistics.setTotalFame(fame);
    mainHud().getFameDisplay()->setFame(fame);
}

void GameScene::addFame(unsigned amount) {
    // The addition is cut to the room left below the unsigned maximum, or the sum would wrap round
    // to a small fame.
    setFame(fame + std::min(amount, std::numeric_limits<unsigned>::max() - fame));
    if (const auto story = hub().getStoryEvents(); story && !questInProgress)
        story->nextFameEvent(fame);
}

void GameScene::updateUniqueBuildingsStatistic() {
    if (!gameFinished)
        statistics.setUniqueBuildingsCount(getUniqueBuildingsCount());
}

void GameScene::initializeGameStatistics() {
    statistics = {};
    statistics.setTotalGoldEarned(money);
    statistics.setTotalFame(fame);
    statistics.setUniqueBuildingsCount(getUniqueBuildingsCount());
    statistics.setWeeksPassed(calendar->getTotalWeeks());
}
