#pragma once

#include <string>

/// Hands one usage event to the host's Java layer. On the desktop there is none, and nothing is sent anywhere.
extern "C" void flurryLogParams(const std::string& eventName, const std::string& key, const std::string& value);
