#pragma once

#include "util/Shared.h"

#include <vector>

namespace pools {
class ItemPool;
}

namespace quest {

class Chest;

/// Makes the chests of a generated quest.
class ChestGenerator {
public:
    /// One item is drawn for each chest, but only the best three are kept.
    static std::vector<Shared<Chest>> generateChests(const pools::ItemPool& pool, int questLevel, int numberOfChests);
};

} // namespace quest
