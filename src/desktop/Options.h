#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// The command line. What is empty is taken from the system.
struct Options {
    std::optional<engine::Size> size;
    bool fullscreen = false;
    std::string language;
    std::string saveDirectory;
    bool console = false;
    bool verbose = false;
    bool help = false;
    bool version = false;
};

/// The help text.
std::string usage();

/// Throws std::invalid_argument with a line for the user.
Options parseOptions(std::vector<std::string> arguments);

} // namespace desktop
