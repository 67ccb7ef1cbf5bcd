#pragma once

#include <string>

namespace replay {

/// How the game stands. Without an island, the numbers are 0.
struct State {
    /// "menu", "island" or "battle".
    std::string scene = "menu";
    int money = 0;
    int fame = 0;
    int weeks = 0;
    int pirates = 0;
    int buildings = 0;
    bool questInProgress = false;
    bool finished = false;
};

State readState();

/// The pieces in the stash of the running game.
int countStash();

} // namespace replay
