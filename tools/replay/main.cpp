/*
 * Turns the command line into options and feeds a script to a Driver line by line, from a file or
 * from standard input. Options must be settled before the Driver is built, so a script file is
 * read whole and searched for the options it asks for before its first command runs. Errors end
 * the program with a failure status, and those raised by a command also name its line.
 */
#include "engine/CommandLine.h"
#include "replay/Driver.h"
#include "replay/ScriptLine.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

struct Request {
    replay::Options options;
    std::string script;
    bool help = false;
};

using Option = engine::Option<Request>;
using engine::CommandLine;

// Each handler writes its own field of the Request and leaves the others alone, so two lists of
// arguments can be parsed into one Request, one after the other.
constexpr Option optionTable[] = {
    {"--size", "WxH", "the frame in pixels (960x640)",
     [](CommandLine& line, Request& request) { request.options.size = line.frameSize(); }},
    {"--lang", "xx", "the language (en)",
     [](CommandLine& line, Request& request) { request.options.language = line.language(); }},
    {"--seed", "N", "the second at which the clock starts; it seeds the game (1)",
     [](CommandLine& line, Request& request) { request.options.seed = line.number(); }},
    {"--save-dir", "DIR", "where games are saved (a fresh temporary folder)",
     [](CommandLine& line, Request& request) { request.options.saveDirectory = line.text(); }},
    {"--console", "", "the top icon opens the console; implied by standard input and by a console command",
     [](CommandLine&, Request& request) { request.options.console = true; }},
    {"--allow-missing", "", "a missing asset is logged and does not end the run",
     [](CommandLine&, Request& request) { request.options.allowMissingAssets = true; }},
    {"--verbose", "", "print the diagnostic log",
     [](CommandLine&, Request& request) { request.options.verbose = true; }},
    {"--help", "", "", [](CommandLine&, Request& request) { request.help = true; }},
};

constexpr std::size_t helpColumn = 20;

std::string usage() {
    return "Usage: bosunvale-replay [OPTION]... [SCRIPT]\n"
           "Runs the game without a window, in steps of 1/60 second. Without SCRIPT, commands come from standard "
           "input.\n\n" +
           engine::describeOptions(optionTable, helpColumn) + R"(
One command a line; # starts a comment; coordinates are design points (480 x 320, y down).
A script's first line may be "# options: OPTION...".

  tap X Y | tap picture FILE | tap text TEXT
  press X Y | move X Y | release | drag X1 Y1 X2 Y2 | pinch X Y FROM TO | wheel X Y NOTCHES
  type TEXT | key enter | key backspace | console LINE
  wait SECONDS | background | foreground
  fullisland (from the main menu: every cell built on, thirteen pirates)
  shot FILE.png | screen | state
  expect [no] text TEXT | expect [no] picture FILE | expect KEY VALUE
)";
}

/// The first word that is no option names the script.
void takeScript(CommandLine& line, Request& request) {
    // An unknown option is rejected here, and so is a second script name.
    if (!line.option().starts_with('-') && request.script.empty())
        request.script = line.option();
    else
        line.rejectOption();
}

void parse(std::vector<std::string> arguments, Request& request) {
    engine::parseOptions(optionTable, std::move(arguments), request, takeScript);
}

/// The options that a script asks for, in its first line or by using the console.
std::vector<std::string> optionsOf(const std::string& script) {
    constexpr std::string_view marker = "# options:";
    std::vector<std::string> options;
    if (script.starts_with(marker)) {
        // Takes what lies between the marker and the line's end. In "# options: --seed 5" the
        // marker is 10 characters and the newline is at 19, so 9 characters are split into
        // "--seed" and "5". Without a newline the count is still huge, and substr stops at the end
        // of the text.
        std::istringstream words(script.substr(marker.size(), script.find('\n') - marker.size()));
        options.assign(std::istream_iterator<std::string>(words), {});
    }
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (replay::ScriptLine(line).take("console"))
            options.emplace_back("--console");
    return options;
}

// One Driver serves all lines, so each command acts on the game as the earlier ones left it. The
// first command that throws ends the run. The Driver is built outside the try block, so its own
// errors reach main without a line number.
int play(std::istream& script, const replay::Options& options) {
    replay::Driver driver(options);
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank and comment lines count too, so that the number matches the one in an editor.
        ++number;
        try {
            if (const std::string output = driver.execute(line); !output.empty())
                std::cout << output << std::endl;
        } catch (const std::exception& error) {
            std::cerr << "bosunvale-replay: line " << number << ": " << error.what() << '\n';
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

int run(const std::vector<std::string>& arguments) {
    Request request;
    // This pass finds the script's name and the help flag. For a script file its options are not
    // used, as they are parsed again below.
    parse(arguments, request);
    if (request.help) {
        std::cout << usage();
        return EXIT_SUCCESS;
    }
    if (request.script.empty()) {
        // Standard input is read only while it is played, so it cannot be searched for console
        // commands beforehand.
        request.options.console = true;
        return play(std::cin, request.options);
    }

    std::ifstream file(request.script);
    if (!file)
        throw std::runtime_error("cannot read " + request.script);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    // The command line has the last word.
    Request combined;
    // The later parse overwrites the earlier: with seed 5 in the script and 7 on the command line,
    // the game gets 7. Flags can only be switched on, so the command line cannot undo one that the
    // script sets.
    parse(optionsOf(text), combined);
    parse(arguments, combined);
    std::istringstream script(text);
    return play(script, combined.options);
}

} // namespace

int main(int count, char** values) {
    try {
        // Skips the program's name, which is the first value.
        return run({values + 1, values + count});
    } catch (const std::exception& error) {
        std::cerr << "bosunvale-replay: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
