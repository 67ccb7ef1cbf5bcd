#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace controller {
class StoryEvents;
}

/// The scripts of the story, as lists of actions for an action::ActionQueue. Steps before firstStep are left out.
namespace factories {

using Script = std::vector<engine::ActionPtr>;

constexpr int startGameStepCount = 6;
/// The step of the opening that moors the first ship.
constexpr int firstShipStartGameStep = 2;
constexpr int fameSequenceCount = 12;
/// 0 for a number that has no script.
int getFameStepCount(int number);

Script createStartGameSequence(controller::StoryEvents& story, int firstStep);
/// Brings pirate number + 1 and offers story quest number + 1. Empty for a number that has no script.
Script createFameSequence(controller::StoryEvents& story, int number, int firstStep);
/// Empty for an id that is not among the build menu's buildings.
Script createUnlockBuildingSequence(controller::StoryEvents& story, const std::string& buildingId);
/// Every fame script, then the message of every building that the story unlocks.
Script createTestSequence(controller::StoryEvents& story);

} // namespace factories
