/*
 * Prints the figures named on the command line, or all of them when none is named. The same
 * program also serves as the child process that some figures start, and can save a picture of the
 * menu instead. For the figures it first sets the SDL environment, then writes the saved games
 * into a temporary folder that is handed to each measurement and lasts until the final one.
 */
#include "bench/Figures.h"
#include "replay/Driver.h"
#include "replay/TemporaryDirectory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

constexpr const char* usage = R"(Usage: bosunvale-bench [FIGURE]...
Measures the game and prints a line of name and value for each figure, or for all six.
What they were worked out from goes to the error stream.

  launch_ratio       process start to the first menu frame, against a bare window's first frame
  frame_ratio        a frame of the full island, against a bare loop that draws the same rectangles
  extra_memory_mb    peak memory on the full island, above the bare window's
  simulation_speed   times real time, for a year of the full island without drawing
  worst_frame_ms     the slowest update in a year, with and without roads, saving aside
  save_ms            one save into a file of five full games, the disk sync aside

With --menu-shot FILE.png it saves the main menu's first frame instead, as the player's window shows it, with the
clock held still so that two builds can be compared pixel for pixel.

It needs no display and no sound device. To use real ones, set SDL_VIDEODRIVER and SDL_AUDIODRIVER.
)";

// One signature for all lets printFigures() loop over the table; figures that need no saved games
// ignore the folder.
struct Figure {
    const char* name;
    double (*measure)(const std::string& saveDirectory);
};

constexpr Figure figures[] = {
    {"launch_ratio", bench::launchRatio},
    {"frame_ratio", [](const std::string&) { return bench::frameRatio(); }},
    {"extra_memory_mb", bench::extraMemoryMegabytes},
    {"simulation_speed", [](const std::string&) { return bench::simulationSpeed(); }},
    {"worst_frame_ms", [](const std::string&) { return bench::worstFrameMilliseconds(); }},
    {"save_ms", bench::saveMilliseconds},
};

bool isFigure(const std::string& name) {
    // The name is a std::string, so this compares the text and not the pointers.
    return std::ranges::count(figures, name, &Figure::name) > 0;
}

/// The child processes inherit these. Waiting for the display would hide what a frame costs.
void useHeadlessDevices() {
    // The false keeps a value that the user has already set, while the true below switches vsync
    // off in any case.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    setenv("SDL_RENDER_VSYNC", "0", true);
}

void printFigures(const std::vector<std::string>& wanted) {
    // Has to come before SDL opens its video and sound, which is when it reads these variables.
    useHeadlessDevices();

    const replay::TemporaryDirectory saves;
    bench::writeFiveGames(saves.getPath());
    // The table sets the order, not the command line: "save_ms launch_ratio" prints launch_ratio
    // first, and a name given twice is measured once.
    for (const Figure& figure : figures)
        if (wanted.empty() || std::ranges::count(wanted, figure.name) > 0) {
            std::printf("%s %.2f\n", figure.name, figure.measure(saves.getPath()));
            // Output to a file or pipe is buffered, so without this a finished figure would not
            // show until later.
            std::fflush(stdout);
        }
}

} // namespace

int main(int count, char** values) {
    try {
        // With no arguments all_of() below is true, so all figures are printed, and the branches
        // after it can rely on arguments[0].
        const std::vector<std::string> arguments(values + 1, values + count);
        // The parent's numberFrom() reads the first line of standard output, so the number has to
        // come before anything else there.
        if (arguments.size() == 3 && arguments[0] == "--child")
            std::printf("%f\n", bench::measureAsChild(arguments[1], arguments[2]));
        else if (arguments.size() == 2 && arguments[0] == "--menu-shot") {
            useHeadlessDevices();
            // The temporary folder lives until the end of this statement, and so for the whole
            // call.
            bench::saveFirstMenuFrame(replay::TemporaryDirectory().getPath(), arguments[1]);
        } else if (std::ranges::all_of(arguments, isFigure))
            printFigures(arguments);
        else if (arguments[0] == "--help")
            std::cout << usage;
        else
            throw std::invalid_argument("no such figure; --help lists them");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bosunvale-bench: " << error.what() << '\n';
        // In a child process this exit code is what makes numberFrom() throw in the parent.
        return EXIT_FAILURE;
    }
}
