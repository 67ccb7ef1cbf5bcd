#pragma once

#include <string>

namespace replay {

class Driver;

/// Goes from the main menu to a game as large as one can get: every cell of building land is built on, thirteen
/// equipped pirates live in houses of their own, and everything is unlocked. The story is told, so no window opens.
void startFullIsland(Driver& driver, const std::string& pirateName = "Ann",
                     const std::string& islandName = "Fullhaven");

} // namespace replay
