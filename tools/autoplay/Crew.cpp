/*
 * Scores pirates and items with one weighted sum of five stats, and derives from it who should
 * sail and which item of the stash should go to whom. The functions keep no state and read the
 * island and the HUD afresh at each call, so an answer holds just until the game moves on.
 */
#include "autoplay/Crew.h"

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "creatures/Ship.h"
#include "hud/MainHUD.h"
#include "hud/windows/InventoryWindow.h"
#include "island/GameScene.h"

#include <algorithm>

namespace autoplay {
namespace {

using creatures::Pirate;

// A null holder is worth 0, so an empty slot loses to an item of positive worth.
template <class Holder>
double worthOf(const Shared<Holder>& holder) {
    return holder ? worthOfStats(holder->getStamina(), holder->getPower(), holder->getDexterity(), holder->getLuck(),
                                 holder->getSailing())
                  : 0;
}

} // namespace

double worthOfStats(int stamina, int power, int dexterity, int luck, int sailing) {
    // Stamina 10, power 5, dexterity 4, luck 2 and sailing 5 give 3 + 5 + 6 + 2 + 1 = 17.
    return 0.3 * stamina + power + 1.5 * dexterity + luck + 0.2 * sailing;
}

Crew getRestedPirates() {
    Crew rested = island().getPirates();
    std::erase_if(rested, [](const auto& pirate) { return pirate->isRecoveringAfterQuest(); });
    return rested;
}

Crew getBestCrew() {
    Crew ranking = island().getPirates();
    std::erase_if(ranking, [](const auto& pirate) { return !pirate->hasHome(); });
    // The sort is stable, so of two equals the one who arrived earlier gets the last seat.
    std::ranges::stable_sort(ranking, std::greater(), worthOf<Pirate>);
    // Without a ship there are 0 seats and the crew is empty. The minimum keeps resize from
    // padding the list with null pirates.
    ranking.resize(std::min<std::size_t>(ranking.size(), island().getShip() ? island().getShip()->getSeats() : 0));

    // The ranking is in order of strength, so the full list is filtered by it to restore the order
    // of arrival.
    Crew crew = island().getPirates();
    std::erase_if(crew, [&](const auto& pirate) { return std::ranges::count(ranking, pirate) == 0; });
    return crew;
}

std::optional<Fitting> findNextFitting() {
    for (const Shared<Pirate>& pirate : island().getPirates())
        for (int type = 0; type < objects::Item::typeCount; ++type) {
            const Shared<objects::Item> worn = pirate->getItemOfType(type);
            Shared<objects::Item> best = worn;
            for (const auto& stack : mainHud().getInventoryWindows()[type]->getItems())
                if (stack->getQuantity() > 0 && worthOf(stack) > worthOf(best))
                    best = stack;
            // The comparison above is strict, so an item that merely equals the worn one causes no
            // change.
            if (best != worn)
                return Fitting{pirate, best};
        }
    return {};
}

} // namespace autoplay
