#pragma once

#include <string>

/// The six figures. Each says on the error stream what it was worked out from, and throws when it cannot be measured.
namespace bench {

// Whole processes: Startup.cpp. The folder holds the file that writeFiveGames() makes.

double launchRatio(const std::string& saveDirectory);
double extraMemoryMegabytes(const std::string& saveDirectory);
/// The game's side of those two, in a process of its own: "launch" or "memory", as for the bare program.
double measureAsChild(const std::string& what, const std::string& saveDirectory);
/// What the desktop host shows first of the main menu, for comparing two builds: the clock stands still in it.
void saveFirstMenuFrame(const std::string& saveDirectory, const std::string& pngPath);

// Drawing: Frames.cpp

double frameRatio();

// Without drawing: Simulation.cpp

/// Five full islands, each in its automatic and its manual slot.
void writeFiveGames(const std::string& saveDirectory);
double simulationSpeed();
double worstFrameMilliseconds();
double saveMilliseconds(const std::string& saveDirectory);

} // namespace bench
