#pragma once

#include "replay/Driver.h"

#include <string>
#include <vector>

namespace autoplay {

/// What the command line asks for.
struct Request {
    replay::Options game;
    /// Where a save is kept at each story quest; empty for nowhere.
    std::string keepDirectory;
    /// The kept save to play on from; empty for a new game.
    std::string keptSave;
    /// 0 plays to the final score.
    int weeks = 0;
    bool careless = false;
    bool judge = false;
    bool details = false;
    /// Where the last screen is written; empty for nowhere.
    std::string shot;
    bool monkey = false;
    /// How many things the monkey does.
    long actions = 10000;
    bool help = false;
};

/// The help text.
std::string usage();

/// Throws std::invalid_argument, with a line for the user.
Request parseRequest(std::vector<std::string> arguments);

} // namespace autoplay
