// What the days and weeks bring to the island.

#include "app/Shortcuts.h"
#include "balloon/BalloonManager.h"
#include "controller/RandomEvents.h"
#include "controller/RoundTimer.h"
#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "saves/SaveAndLoad.h"

#include <algorithm>

namespace {

constexpr unsigned seagullsForBonus = 10;
constexpr unsigned seagullFameBonus = 10;

} // namespace

void GameScene::onNextDay() {
    mainHud().setSavedToday(false);
}

void GameScene::onNextWeek() {
    showDate();
    reactivateActivePirates();
    // No weekly save is made while a quest is in progress.
    if (!questInProgress)
        SaveAndLoad::s_instance->save(true);
    // Pirates who are away are not considered, and one balloon a week is enough: the first
    // homeless pirate in order of arrival gets it.
    const auto homeless =
        std::ranges::find_if(pirates, [](const auto& pirate) { return !pirate->isAway() && !pirate->hasHome(); });
    if (homeless != pirates.end())
        balloon::BalloonManager::s_instance->noHouse(*homeless);
    statistics.setWeeksPassed(calendar->getTotalWeeks());
}

void GameScene::showDate() const {
    mainHud().updateGameTime(calendar->getYear(), calendar->getMonth(), calendar->getWeek());
}

void GameScene::reactivateActivePirates() {
    for (const auto& pirate : pirates)
        pirate->reactivate();
}

void GameScene::onSeagullKilled() {
    randomEvents->setSeagullsKilled(randomEvents->seagullsKilled() + 1);
    // Compared for equality, so the event fires on reaching ten and not again at eleven. The fame
    // is held back until onMessageWindowClosed().
    if (randomEvents->seagullsKilled() == seagullsForBonus) {
        hub().getStoryEvents()->onTenSeagullsKilled();
        seagullFameBonusPending = true;
    }
}

void GameScene::onMessageWindowClosed() {
    // The flag is cleared as it is read, so closing further windows does not pay the bonus again.
    if (std::exchange(seagullFameBonusPending, false))
        addFame(seagullFameBonus);
}
