/*
 * Translates the command line into a request. A single table describes the options and serves both
 * the parser and the help text, so the two cannot list different options. Parsing fills in a
 * request that starts from its defaults, and combinations that make no sense are refused
 * afterwards, once all the options are known.
 */
#include "autoplay/Request.h"

#include "engine/CommandLine.h"

namespace autoplay {
namespace {

using Option = engine::Option<Request>;
using engine::CommandLine;

// Each row holds a name, a placeholder for its value, a help text and a function that writes into
// the request. An empty placeholder goes with a switch, whose function takes nothing from the
// line; the others read exactly one value. The defaults quoted in the help are plain text, so a
// changed default, such as the 10000 actions, must be changed here too. The monkey's row names its
// fields because it skips the placeholder and sets the additional one at the end.
constexpr Option options[] = {
    {"--seed", "N", "the second at which the clock starts; it seeds the game (1)",
     [](CommandLine& line, Request& request) { request.game.seed = line.number(); }},
    {"--size", "WxH", "the frame in pixels (960x640)",
     [](CommandLine& line, Request& request) { request.game.size = line.frameSize(); }},
    {"--careless", "", "never equip anyone and never hold an event",
     [](CommandLine&, Request& request) { request.careless = true; }},
    {"--keep-saves", "DIR", "keep a save at each story quest, as DIR/quest01.bin to DIR/quest12.bin",
     [](CommandLine& line, Request& request) { request.keepDirectory = line.text(); }},
    {"--from", "FILE", "play on from a kept save",
     [](CommandLine& line, Request& request) { request.keptSave = line.text(); }},
    {"--weeks", "N", "stop, with success, after that many weeks",
     [](CommandLine& line, Request& request) { request.weeks = static_cast<int>(line.number()); }},
    {"--judge", "", "fail if a whole game misses one of the goals in docs/content.md",
     [](CommandLine&, Request& request) { request.judge = true; }},
    {"--details", "", "also print every voyage, battle and purchase",
     [](CommandLine&, Request& request) { request.details = true; }},
    {"--shot", "FILE.png", "write the last screen, also after a failure",
     [](CommandLine& line, Request& request) { request.shot = line.text(); }},
    {.name = "--monkey",
     .help = "play at random instead, and print what was reached. Every 1000 actions the game must come back to\n"
             "the island, end a week, save and load; then a monkey with the next seed takes over, on another\n"
             "screen, in another language, from a first launch or from a kept save. To repeat one, give its seed.\n"
             "--from may name a folder of kept saves; without it, a whole game is played first to make them.\n"
             "--details prints every action, and --shot writes the screen of a failure.",
     .take = [](CommandLine&, Request& request) { request.monkey = true; },
     .apart = true},
    {"--actions", "K", "how many actions in all (10000)",
     [](CommandLine& line, Request& request) { request.actions = line.number(); }},
    {"--help", "", "", [](CommandLine&, Request& request) { request.help = true; }},
};

// Wide enough for the longest name with its placeholder, "--keep-saves DIR", which takes 16
// characters.
constexpr std::size_t helpColumn = 20;

} // namespace

// The literals are joined by the compiler into one, and the option list generated from the table
// is appended to it, so a new row shows up here by itself.
std::string usage() {
    return "Usage: bosunvale-autoplay [OPTION]...\n"
           "Plays a whole game as a sensible player would, by touch alone, and prints a timeline.\n"
           "It succeeds once the final score has been shown.\n\n" +
           engine::describeOptions(options, helpColumn);
}

Request parseRequest(std::vector<std::string> arguments) {
    Request request;
    engine::parseOptions(options, std::move(arguments), request);
    // A week limit or a kept save covers just part of a game, which the goals cannot be applied
    // to. This is checked after parsing because the options may come in either order. An explicit
    // limit of 0 passes, since it means a whole game.
    if (request.judge && (request.weeks > 0 || !request.keptSave.empty()))
        throw std::invalid_argument("--judge needs a whole game");
    return request;
}

} // namespace autoplay
