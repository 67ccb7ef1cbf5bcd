/*
 * Decides what the gold should go to next. Unless a homeless pirate settles the matter,
 * findNextWish() surveys the island, lets the add functions append their candidates to one list,
 * and picks the lowest cost per keenness. The keenness constants are thus the weights that set
 * buildings, houses, decorations and events against one another. Nothing is bought here and no
 * wish is remembered, so each call judges the island afresh.
 */
#include "autoplay/Wishes.h"

#include "app/Shortcuts.h"
#include "autoplay/Crew.h"
#include "autoplay/TownPlan.h"
#include "creatures/Pirate.h"
#include "event/Event.h"
#include "hud/MainHUD.h"
#include "hud/windows/BuildMenu.h"
#include "island/GameScene.h"
#include "structures/Plant.h"
#include "structures/Road.h"
#include "structures/building/House.h"

#include <algorithm>

namespace autoplay {
namespace {

using hud::windows::BuildMenu;
using structures::Building;
using structures::Panel;
using structures::Plant;
using Wishes = std::vector<Wish>;

// Only the ratios matter: at a cost of 500, a new building ranks as 100 and a second one as 333.
constexpr double keenOnNewBuilding = 5;
constexpr double keenOnSecondBuilding = 1.5;
constexpr double keenOnBetterHouse = 1;
/// For each building that a decoration takes the whole way to its bonus.
constexpr double keenOnBonus = 2;
/// For each point of worth that an event gives every pirate.
constexpr double keenOnEvent = 0.25;

/// The unlocked entries of the page, of which the island may hold more.
BuildMenu::Entries getAllowed(BuildMenu::Page page) {
    BuildMenu::Entries entries = mainHud().getBuildMenu()->getEntries(page);
    std::erase_if(entries, [](const Shared<Panel>& entry) {
        return !entry->isEnabled() || island().getBuildingsAndPlantsOfTypeCount(entry->getId()) >= entry->getMaxCount();
    });
    return entries;
}

BuildMenu::Entries getAllowedBuildings() {
    BuildMenu::Entries entries = getAllowed(BuildMenu::BUILDINGS);
    std::ranges::copy(getAllowed(BuildMenu::BUILDINGS_2), std::back_inserter(entries));
    return entries;
}

BuildMenu::Entries getAllowedHouses() {
    BuildMenu::Entries entries = getAllowed(BuildMenu::STRUCTURES);
    std::erase_if(entries, [](const Shared<Panel>& entry) { return entry->getId() == structures::Road::typeId; });
    return entries;
}

Wish wishFor(const Panel& piece, const Lot& lot, double keenness) {
    const auto& structures = mainHud().getBuildMenu()->getStructures();
    const int roadPrice = (*std::ranges::find(structures, structures::Road::typeId, &Panel::getId))->getPrice();
    const auto replaced = as<Building>(island().findPanelAt(lot.cell));
    // A piece for 300 with two missing roads at 10 each, in place of a building priced 120, costs
    // 300 + 20 - 120 = 200. Where no building stands, replaced is null and nothing is taken off.
    return {.name = piece.getName(),
            .cost = piece.getPrice() + roadPrice * int(lot.missingRoads.size()) - (replaced ? replaced->getPrice() : 0),
            .keenness = keenness,
            .pieceId = piece.getId(),
            .cell = lot.cell,
            .roads = lot.missingRoads};
}

/// Buildings get the lots beside the gardens, and houses the others, as long as that is no long way round.
const Lot& chooseLot(const TownPlan& plan, bool besideGardens) {
    // The lots come sorted, so the first six are the nearest, and the earlier one wins a tie. The
    // plan must have a free lot, which both callers make sure of.
    constexpr std::size_t lotsConsidered = 6;
    const auto first = plan.freeLots.begin();
    return *std::ranges::min_element(first, first + std::ptrdiff_t(std::min(lotsConsidered, plan.freeLots.size())), {},
                                     [=](const Lot& lot) { return besideGardens ? -lot.gardens : lot.gardens; });
}

void addBuildings(Wishes& wishes, const TownPlan& plan) {
    // Every newcomer will need a house.
    const auto housesToCome = std::ssize(resources().getIntegerArray("fame_level")) - island().getNumberOfHouses();
    // With 10 fame levels and 4 houses, 6 lots are held back: 6 free lots allow no building, 7 do.
    // The floor of 0 makes an empty plan return too, as chooseLot() needs.
    if (std::ssize(plan.freeLots) <= std::max<std::ptrdiff_t>(housesToCome, 0))
        return;
    for (const Shared<Panel>& entry : getAllowedBuildings())
        wishes.push_back(wishFor(*entry, chooseLot(plan, true),
                                 island().getBuildingById(entry->getId()) ? keenOnSecondBuilding : keenOnNewBuilding));
}

/// Only the best kind of house is worth the move.
void addBetterHouses(Wishes& wishes) {
    const BuildMenu::Entries houses = getAllowedHouses();
    if (houses.empty())
        return;
    const Panel& best = **std::ranges::max_element(houses, {}, &Panel::getPrice);
    // The new house goes on the home's own cell and lacks no roads, so the wish costs only the
    // difference in price.
    for (const auto& pirate : island().getPirates())
        if (const auto& home = pirate->getHome(); home && home->getPrice() < best.getPrice())
            wishes.push_back(wishFor(best, {home->getIndex()}, keenOnBetterHouse));
}

/// The shares of the way to their bonus that the buildings around a cell would gain by that much more appeal.
double progressAround(const util::GridIndex& garden, int appeal) {
    constexpr double houseWeight = 0.2;
    double progress = 0;
    for (const util::GridIndex& cell : cellsAround(garden))
        if (const auto building = as<Building>(island().findPanelAt(cell))) {
            // The bonus starts above minBonusValue, hence the 1. With a minimum of 9 and a value
            // of 4, an appeal of 3 covers 3 of the 10 needed: 0.3, or 0.06 for a house. At a value
            // of 8 only 2 of the 3 count, and past the bonus none do.
            const int needed = building->getAttributes().minBonusValue + 1;
            const double share = double(std::clamp(needed - building->getValue(), 0, appeal)) / needed;
            progress += as<structures::building::House>(building) ? houseWeight * share : share;
        }
    return progress;
}

void addDecorations(Wishes& wishes, const TownPlan& plan) {
    // A deleted decoration refunds nothing, so only a far better one takes its place.
    constexpr int replacingFactor = 3;
    for (const Shared<Panel>& entry : getAllowed(BuildMenu::TREES))
        for (const util::GridIndex& garden : plan.gardens) {
            const auto planted = as<Plant>(island().findPanelAt(garden));
            const int before = planted ? planted->getAdditionalAttraction() : 0;
            const int appeal = as<Plant>(entry)->getAdditionalAttraction();
            // A decoration of appeal 2 gives way to one of 6, but not to one of 5.
            if (appeal < replacingFactor * before)
                continue;
            // Only the gain over the old plant counts. Dropping wishes without progress also keeps
            // a keenness of 0 out of the division in findNextWish().
            if (const double progress = progressAround(garden, appeal - before); progress > 0)
                wishes.push_back(wishFor(*entry, {garden}, keenOnBonus * progress));
        }
}

void addEvents(Wishes& wishes) {
    using event::Event;
    for (const Shared<Event>& event : mainHud().getActiveEvents()) {
        const double worth = worthOfStats(event->getChange(Event::STAMINA), event->getChange(Event::POWER),
                                          event->getChange(Event::DEXTERITY), event->getChange(Event::LUCK),
                                          event->getChange(Event::SAILING));
        wishes.push_back(
            {.name = event->getName(), .cost = event->getCost(), .keenness = keenOnEvent * worth, .event = event});
    }
}

} // namespace

std::optional<Wish> findNextWish(bool withEvents) {
    const TownPlan plan = TownPlan::survey();
    // Returned without any comparison, so the keenness of 1 has no effect here. With no free lot
    // left, the other wishes get their turn.
    if (!std::ranges::all_of(island().getPirates(), &creatures::Pirate::hasHome) && !plan.freeLots.empty())
        return wishFor(*std::ranges::min(getAllowedHouses(), {}, &Panel::getPrice), chooseLot(plan, false), 1);

    Wishes wishes;
    addBuildings(wishes, plan);
    addBetterHouses(wishes);
    addDecorations(wishes, plan);
    if (withEvents)
        addEvents(wishes);
    if (wishes.empty())
        return {};
    // A cost of 200 at keenness 5 ranks as 40 and beats a cost of 60 at keenness 1.
    return *std::ranges::min_element(wishes, {}, [](const Wish& wish) { return wish.cost / wish.keenness; });
}

bool isShortOfGoldForABuilding() {
    // Compares the bare price, without the roads and refund that Wish::cost includes. One building
    // out of reach is enough.
    return std::ranges::any_of(getAllowedBuildings(),
                               [](const Shared<Panel>& entry) { return entry->getPrice() > island().getMoney(); });
}

} // namespace autoplay
