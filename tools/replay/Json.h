#pragma once

#include "replay/Screen.h"
#include "replay/State.h"

#include <utility>

/// What the commands `screen` and `state` print, each on one line.
namespace replay {

std::string toJson(const std::vector<ScreenNode>& nodes);
std::string toJson(const State& state);

/// Each key of the state, with its value as JSON.
std::vector<std::pair<std::string, std::string>> fieldsOf(const State& state);
std::string jsonString(const std::string& text);

} // namespace replay
