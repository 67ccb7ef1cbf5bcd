/*
 * Finds out what has happened by comparing two successive looks at the game. glance() takes a
 * look, compare() counts the differences from the one before, and observe() then keeps the new
 * look for the next time. lookAway() sets the first look and so belongs before the first
 * observe(). What begins and ends between two looks goes uncounted.
 */
#include "autoplay/monkey/Reach.h"

#include "app/Shortcuts.h"
#include "autoplay/monkey/Sights.h"
#include "controller/RoundTimer.h"
#include "creatures/Pirate.h"
#include "engine/TextField.h"
#include "event/Event.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "replay/State.h"

#include <iomanip>
#include <ostream>

namespace autoplay {

Reach::Glance Reach::glance() {
    Glance now;
    for (const Shared<Sprite>& window : findOpenWindows())
        now.windows.insert(nameOf(*window));
    if (engine::keyboard::isOpen())
        now.windows.insert("keyboard");
    now.playing = BosunvaleActivity::s_instance && hub().getActiveScene() != BosunvaleActivity::MAIN_MENU_SCENE;
    // Outside a game the remaining fields keep their defaults, and neither the island nor the HUD
    // is asked.
    if (!now.playing)
        return now;

    now.island = hub().getGameScene();
    now.inBattle = hub().isInBattle();
    now.onVoyage = island().isQuestInProgress();
    now.savedToday = mainHud().isSavedToday();
    now.weeks = island().getRoundTimer()->getTotalWeeks();
    now.pieces =
        static_cast<int>(island().getBuildings().size() + island().getRoads().size() + island().getPlants().size());
    for (const Shared<event::Event>& event : mainHud().getActiveEvents())
        now.eventPrices += event->getCost();
    if (now.windows.contains("ShopWindow"))
        now.stash = replay::countStash();
    if (now.windows.contains("InventoryWindow") || now.windows.contains("EquipmentWindow"))
        for (const Shared<creatures::Pirate>& pirate : island().getPirates())
            for (int type = 0; type < std::ssize(mainHud().getInventoryWindows()); ++type)
                now.worn.push_back(pirate->getItemOfType(type).get());
    return now;
}

void Reach::lookAway() {
    last = glance();
    last.windows.clear();
}

void Reach::observe() {
    Glance now = glance();
    compare(now);
    last = std::move(now);
}

void Reach::compare(const Glance& now) {
    // Adds 0 or 1, so a feat that was looked for but did not happen still gets an entry, and
    // print() shows it with a 0.
    const auto countIf = [this](bool happened, const char* feat) { feats[feat] += happened; };
    for (const std::string& window : now.windows)
        if (!last.windows.contains(window))
            count("window: " + window);

    // Another island object means that one game was left and another entered, even if no look fell
    // on the main menu in between. The counts further down would make no sense across two games.
    const bool sameGame = now.playing && last.playing && now.island.lock() == last.island.lock();
    const bool entered = now.playing && !sameGame;
    countIf(last.playing && !sameGame, "games left");
    countIf(last.playing && !sameGame && last.onVoyage, "games left on a voyage");
    countIf(entered && now.weeks == 0, "games entered in their first week");
    countIf(entered && now.weeks > 0, "games loaded in a later week");
    if (!sameGame)
        return;

    countIf(now.onVoyage && !last.onVoyage, "voyages begun");
    countIf(!now.onVoyage && last.onVoyage, "voyages ended");
    countIf(now.inBattle && !last.inBattle, "battles begun");
    countIf(now.savedToday && !last.savedToday, "manual saves");
    // Several weeks that end within one action count once.
    countIf(now.weeks > last.weeks, "weeks ended");
    countIf(now.pieces > last.pieces, "pieces built");
    countIf(now.pieces < last.pieces, "pieces deleted");
    countIf(now.eventPrices > last.eventPrices && last.windows.contains("EventSummaryWindow"), "events held");
    // The stash is -1 while the shop is closed, so a sale needs the shop open in both looks: 12 to
    // 10 counts, 12 to -1 does not.
    countIf(now.stash >= 0 && now.stash < last.stash, "sales");
    countIf(!now.worn.empty() && !last.worn.empty() && now.worn != last.worn, "changes of equipment");
}

void Reach::print(std::ostream& out) const {
    for (const auto& [feat, times] : feats)
        out << std::setw(8) << times << ' ' << feat << '\n';
}

} // namespace autoplay
