#pragma once

#include "util/Shared.h"

#include <optional>
#include <vector>

namespace creatures {
class Pirate;
}
namespace objects {
class Item;
}

/// How the player judges pirates and their equipment.
namespace autoplay {

/// In order of arrival.
using Crew = std::vector<Shared<creatures::Pirate>>;

/// What stats are worth in a fight, in points of power.
double worthOfStats(int stamina, int power, int dexterity, int luck, int sailing);

/// Those who could sail now.
Crew getRestedPirates();
/// The strongest, as many as the ship seats. A pirate without a house stays ashore, as it would never recover.
Crew getBestCrew();

/// An item of the stash that is better than what the pirate has in that slot.
struct Fitting {
    Shared<creatures::Pirate> pirate;
    Shared<objects::Item> item;
};

/// Those who stand in front choose first, and hand their old things down.
std::optional<Fitting> findNextFitting();

} // namespace autoplay
