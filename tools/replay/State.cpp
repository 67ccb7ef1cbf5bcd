/*
 * Reads figures from the running game without changing it. readState falls back to the defaults of
 * State, which mean the menu, while countStash goes straight to the island.
 */
#include "replay/State.h"

#include "app/BosunvaleActivity.h"
#include "app/Shortcuts.h"
#include "controller/RoundTimer.h"
#include "island/GameScene.h"

namespace replay {

State readState() {
    // The game scene is read only after these checks, as it may be null. In the main menu the
    // defaults are returned even if an island exists.
    const BosunvaleActivity* hub = BosunvaleActivity::s_instance;
    if (!hub || hub->getActiveScene() == BosunvaleActivity::MAIN_MENU_SCENE || !hub->getGameScene())
        return {};
    const GameScene& island = *hub->getGameScene();
    // During a battle the figures still come from the island.
    return {.scene = hub->getActiveScene() == BosunvaleActivity::BATTLE_SCENE ? "battle" : "island",
            .money = island.getMoney(),
            .fame = static_cast<int>(island.getFame()),
            .weeks = island.getRoundTimer() ? island.getRoundTimer()->getTotalWeeks() : 0,
            .pirates = static_cast<int>(island.getPirates().size()),
            .buildings = static_cast<int>(island.getBuildings().size()),
            .questInProgress = island.isQuestInProgress(),
            .finished = island.isGameFinished()};
}

int countStash() {
    int count = 0;
    // Adds up quantities, not kinds: 3 of one item and 2 of another make 5.
    for (const auto& [itemId, quantity] : island().getInventoryItems())
        count += quantity;
    return count;
}

} // namespace replay
