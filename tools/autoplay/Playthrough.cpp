/*
 * Runs one game from launch to a final score or a week limit. The driver lives in the outer
 * function, so the game is still there for a last screenshot after the inner one has failed.
 * Inside, a new or kept game is brought up first, then the player's turns alternate with the
 * timeline's observations until the end, and the summary and the optional judging follow.
 */
#include "autoplay/Playthrough.h"

#include "app/Shortcuts.h"
#include "autoplay/Player.h"
#include "autoplay/Request.h"
#include "autoplay/Screens.h"
#include "autoplay/Timeline.h"
#include "controller/RoundTimer.h"
#include "island/GameScene.h"
#include "saves/WriteReadEncryptUtils.h"
#include "util/Utils.h"

#include <filesystem>

namespace autoplay {
namespace {

namespace fs = std::filesystem;

fs::path saveFileOf(const replay::Driver& game) {
    return fs::path(game.getSaveDirectory()) / WriteReadEncryptUtils::saveFileName;
}

void keepSave(const replay::Driver& game, const fs::path& directory, int storyQuest) {
    fs::create_directories(directory);
    // Quest 3 is kept as quest03.bin, and a file left by an earlier run is replaced.
    fs::copy_file(saveFileOf(game), directory / ("quest" + toTwoDigits(storyQuest) + ".bin"),
                  fs::copy_options::overwrite_existing);
}

void play(replay::Driver& game, const Request& request, std::ostream& out) {
    Screens screens(game);
    if (request.keptSave.empty())
        screens.startNewGame();
    else
        loadKeptSave(game, request.keptSave);

    Timeline timeline(out, request.details);
    // Must come after the game is on the island, because the constructor reads the current week
    // there.
    Player player(screens, timeline, request.careless);
    if (!request.keepDirectory.empty())
        player.onSaved = [&](int storyQuest) { keepSave(game, request.keepDirectory, storyQuest); };
    // After the calendar's last week no more weeks pass.
    const auto weeksLeft = [&] {
        // A limit of 0 means none, and the loop then runs until the timeline has ended.
        return request.weeks == 0 ||
               (timeline.getWeeksPlayed() < request.weeks && !island().getRoundTimer()->isAtLastWeek());
    };
    while (!timeline.hasEnded() && weeksLeft()) {
        player.takeTurn();
        timeline.observe();
    }

    // Printed before the judging, which may throw, so that a missed goal still leaves the full
    // summary.
    timeline.printSummary();
    if (request.judge)
        timeline.requireGoals();
}

} // namespace

void loadKeptSave(replay::Driver& game, const std::string& file) {
    // Without an overwrite option this throws if the game already has a save, so an existing one
    // is not lost.
    fs::copy_file(file, saveFileOf(game));
    Screens(game).loadManualSave();
}

void playThrough(const Request& request, std::ostream& out) {
    replay::Driver game(request.game);
    std::exception_ptr failure;
    try {
        play(game, request, out);
    } catch (const replay::Failure&) {
        // Held back until the screenshot is written. Exceptions of other types pass straight
        // through, without a shot.
        failure = std::current_exception();
    }
    if (!request.shot.empty())
        game.shot(request.shot);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace autoplay
