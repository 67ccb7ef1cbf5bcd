#pragma once

#include "util/GridIndex.h"
#include "util/Shared.h"

#include <optional>
#include <string>
#include <vector>

namespace event {
class Event;
}

namespace autoplay {

/// Something that the player would spend gold on: an event, or else a piece of the build menu.
struct Wish {
    std::string name;
    /// With the roads, and less the refund for what is replaced.
    int cost = 0;
    /// A wish that is twice as keen is worth twice the wait.
    double keenness = 1;

    Shared<event::Event> event;

    std::string pieceId;
    /// Whatever stands there is deleted first.
    util::GridIndex cell;
    std::vector<util::GridIndex> roads;
};

/// What to save up for next. A house for a homeless pirate comes before all else.
std::optional<Wish> findNextWish(bool withEvents);
/// Whether a building is unlocked and allowed, but costs more than there is.
bool isShortOfGoldForABuilding();

} // namespace autoplay
