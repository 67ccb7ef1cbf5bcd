/*
 * Spreads the battles and chests of a quest over evenly spaced positions and makes a progress
 * event for each one placed. Battles draw their positions first and chests choose from what is
 * left, so a crowded strip loses chests before battles.
 */
#include "quest/Quest.h"

#include "app/Shortcuts.h"
#include "hud/ProgressEvent.h"
#include "quest/BattleScenario.h"

#include <algorithm>

namespace quest {

namespace {

// Cannot be mistaken for a real position, as those start at 20.
constexpr int noLocation = 0;

std::vector<int> allLocations() {
    constexpr int first = 20;
    constexpr int spacing = 40;
    constexpr float widthBesideStrip = 160;
    std::vector<int> locations;
    // A visible width of 480 leaves 320 for the strip, which gives eight positions from 20 to 300.
    for (int i = 0; float(i) < (visibleArea().width - widthBesideStrip) / spacing; ++i)
        locations.push_back(first + spacing * i);
    return locations;
}

/// Takes a random one out of the list.
int getFreeLocation(std::vector<int>& locations) {
    if (locations.empty())
        return noLocation;
    const auto chosen = locations.begin() + randomBelow(std::ssize(locations));
    const int x = *chosen;
    locations.erase(chosen);
    return x;
}

Shared<hud::ProgressEvent> makeEvent(int x, const Shared<BattleScenario>& battle) {
    if (battle->getType() == BattleScenario::LAND)
        return make<hud::IslandEvent>(x, battle);
    return make<hud::BattleEvent>(x, battle);
}

} // namespace

Quest::Quest(const std::vector<Shared<BattleScenario>>& battles, const std::vector<Shared<Chest>>& chests,
             QuestRewards rewards)
    : rewards(std::move(rewards)) {
    std::vector<int> freeLocations = allLocations();
    std::vector<int> battleLocations;
    for (const auto& battle : battles) {
        totalEnemiesCount += battle->getNumberOfEnemies();
        battleLocations.push_back(getFreeLocation(freeLocations));
    }
    // The positions were drawn at random; sorting them lets the battles, taken in their given
    // order, run from left to right.
    std::ranges::sort(battleLocations);

    for (std::size_t i = 0; i < battles.size(); ++i)
        if (battleLocations[i] != noLocation)
            progressEvents.push_back(makeEvent(battleLocations[i], battles[i]));
    for (const auto& chest : chests)
        if (const int x = getFreeLocation(freeLocations); x != noLocation)
            progressEvents.push_back(make<hud::ChestEvent>(x, chest));
    std::ranges::sort(progressEvents, {}, &hud::ProgressEvent::getX);
}

} // namespace quest
