/*
 * Describes the command line in one table, from which usage() writes the help and parseOptions()
 * reads the arguments. An option added to the table therefore shows up in both.
 */
#include "desktop/Options.h"

#include "engine/CommandLine.h"

namespace desktop {
namespace {

using Option = engine::Option<Options>;
using engine::CommandLine;

// An entry holds the name, a placeholder for the value, the help text, and a function that stores
// the choice. The defaults in brackets are only text: the window's size, for one, is worked out in
// initialSize(), and a change there needs one here.
constexpr Option options[] = {
    {"--size", "WxH", "the window's size (the largest multiple of 480x320 that fits the display)",
     [](CommandLine& line, Options& chosen) { chosen.size = line.frameSize(); }},
    {"--fullscreen", "", "fill the display", [](CommandLine&, Options& chosen) { chosen.fullscreen = true; }},
    {"--lang", "xx", "en, de, es, fr, it, ja, ko, pt, ru, tr or zh (the system's language)",
     [](CommandLine& line, Options& chosen) { chosen.language = line.language(); }},
    {"--save-dir", "DIR", "where games are saved (~/.local/share/bosunvale)",
     [](CommandLine& line, Options& chosen) { chosen.saveDirectory = line.text(); }},
    {"--console", "", "the icon in the middle of the top bar opens the developer console",
     [](CommandLine&, Options& chosen) { chosen.console = true; }},
    {"--verbose", "", "print the diagnostic log", [](CommandLine&, Options& chosen) { chosen.verbose = true; }},
    {"--help", "", "print this text", [](CommandLine&, Options& chosen) { chosen.help = true; }},
    {"--version", "", "print the version", [](CommandLine&, Options& chosen) { chosen.version = true; }},
};

// The longest name with its placeholder, --save-dir DIR, takes 14 characters, so the descriptions
// clear it.
constexpr std::size_t helpColumn = 19;

} // namespace

std::string usage() {
    return "Usage: bosunvale [OPTION]...\n"
           "Found a pirate village and send its crews to sea.\n\n" +
           engine::describeOptions(options, helpColumn) +
           "\nClick or touch to tap, and drag to move the island or a list. The wheel scrolls the list under it, and\n"
           "elsewhere zooms as a pinch does.\n";
}

Options parseOptions(std::vector<std::string> arguments) {
    // An option that is not given keeps its initial value here, false or empty.
    Options chosen;
    engine::parseOptions(options, std::move(arguments), chosen);
    return chosen;
}

} // namespace desktop
