#pragma once

#include "util/GridIndex.h"

#include <vector>

namespace autoplay {

/// A free cell for a building, and the roads that must be laid to join it to the village.
struct Lot {
    util::GridIndex cell;
    std::vector<util::GridIndex> missingRoads;
    /// How many of the cells around it are kept for decorations.
    int gardens = 0;
};

/// How the player lays the island out: the road from the harbour goes straight on, side streets cross it at every
/// fourth cell, buildings line the streets, and what lies between them is kept for decorations.
struct TownPlan {
    /// As the island stands now.
    static TownPlan survey();

    /// Those nearest the harbour first.
    std::vector<Lot> freeLots;
    /// Planted or not.
    std::vector<util::GridIndex> gardens;
};

/// The eight cells that a decoration reaches.
std::vector<util::GridIndex> cellsAround(const util::GridIndex& cell);

} // namespace autoplay
