// The figures that need no window: a game year on the simulated clock, and saving.

#include "app/Shortcuts.h"
#include "bench/Figures.h"
#include "bench/Island.h"
#include "bench/Probes.h"
#include "controller/RoundTimer.h"
#include "island/GameScene.h"
#include "replay/Driver.h"
#include "replay/FullIsland.h"
#include "replay/Landmarks.h"
#include "saves/SaveAndLoad.h"
#include "saves/WriteReadEncryptUtils.h"

#include <cstdio>
#include <filesystem>
#include <numeric>

namespace bench {
namespace {

using replay::Driver;

double millisecondsWithoutSync(const auto& work) {
    const double syncBefore = probes().syncMilliseconds;
    const double all = millisecondsOf(work);
    return all - (probes().syncMilliseconds - syncBefore);
}

/// The milliseconds of each update in a year of the full island, after `prepare` has had its way with it.
std::vector<double> playYear(void (*prepare)()) {
    constexpr int weeksPerYear = 48;
    constexpr std::size_t mostUpdates = std::size_t{weeksPerYear} * 300 * Driver::framesPerSecond;
    Driver driver;
    replay::awaitMainMenu(driver);
    replay::startFullIsland(driver);
    prepare();
    const auto calendar = island().getRoundTimer();
    const int lastWeek = calendar->getTotalWeeks() + weeksPerYear;
    std::vector<double> updates;
    while (calendar->getTotalWeeks() < lastWeek) {
        if (updates.size() == mostUpdates)
            throw std::runtime_error("the calendar stands still");
        updates.push_back(millisecondsWithoutSync([&driver] { driver.step(); }));
    }
    return updates;
}

/// The same year comes out the same every time. An update that is slow in only some runs was held up by the machine, so
/// each one counts with its best time.
std::vector<double> timeYear(void (*prepare)()) {
    constexpr int runs = 3;
    std::vector<double> best = playYear(prepare);
    for (int run = 1; run < runs; ++run) {
        const std::vector<double> again = playYear(prepare);
        if (again.size() != best.size())
            throw std::runtime_error("the year did not repeat itself");
        std::ranges::transform(best, again, best.begin(), std::ranges::min);
    }
    return best;
}

/// There is no weekly save during a quest. With no crew chosen, all the pirates go about their day.
void stopSaving() {
    island().setQuestInProgress(true);
}

} // namespace

void writeFiveGames(const std::string& saveDirectory) {
    for (long game = 1; game <= 5; ++game) {
        Driver driver({.seed = game, .saveDirectory = saveDirectory});
        replay::awaitMainMenu(driver);
        replay::startFullIsland(driver);
        saveOrThrow(true);
        saveOrThrow(false);
    }
}

double simulationSpeed() {
    const std::vector<double> updates = timeYear([] {});
    const double played = static_cast<double>(updates.size()) / Driver::framesPerSecond;
    const double taken = std::reduce(updates.begin(), updates.end()) / 1000;
    std::fprintf(stderr, "  year with its weekly saves: %.0f s of play in %.2f s\n", played, taken);
    return played / taken;
}

double worstFrameMilliseconds() {
    const double withRoads = std::ranges::max(timeYear(stopSaving));
    const double withoutRoads = std::ranges::max(timeYear([] {
        stopSaving();
        removeRoads();
    }));
    std::fprintf(stderr, "  slowest update: %.2f ms with roads, %.2f ms without\n", withRoads, withoutRoads);
    return std::max(withRoads, withoutRoads);
}

double saveMilliseconds(const std::string& saveDirectory) {
    constexpr int saves = 15;
    Driver driver({.saveDirectory = saveDirectory});
    replay::awaitMainMenu(driver);
    hub().loadGame(SaveAndLoad::getSaveList().at(0).autoSave);
    std::vector<double> times(saves);
    std::ranges::generate(times, [] { return millisecondsWithoutSync([] { saveOrThrow(true); }); });
    const auto bytes = std::filesystem::file_size(saveDirectory + "/" + WriteReadEncryptUtils::saveFileName);
    std::fprintf(stderr, "  save: %zu games in %ju KB\n", SaveAndLoad::getSaveList().size(), bytes / 1024);
    return median(times);
}

} // namespace bench
