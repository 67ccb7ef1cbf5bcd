#pragma once

namespace replay {
class Driver;
}

/// Proves that the monkey has done no harm and left no dead end. Each throws replay::Failure when it has.
namespace autoplay {

/// Holds at every moment: one window at a time, and the calendar and the menu are off exactly while one is open.
void requireOrder();
/// From wherever the game is, to the island with no window open and no voyage under way, and through the end of a week.
void bringBackToIsland(replay::Driver& game);
/// From the quiet island: saves, leaves for the main menu, loads that save and finds the same game in it.
void saveAndLoadAgain(replay::Driver& game);

} // namespace autoplay
