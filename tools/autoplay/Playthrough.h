#pragma once

#include <iosfwd>
#include <string>

namespace replay {
class Driver;
}

namespace autoplay {

struct Request;

/// From the main menu of a game without saves.
void loadKeptSave(replay::Driver& game, const std::string& file);

/// Launches the game, has the player play it, and prints the timeline and its summary.
/// Throws replay::Failure when the game goes wrong, gets stuck, or misses a goal that it was to be judged by.
void playThrough(const Request& request, std::ostream& out);

} // namespace autoplay
