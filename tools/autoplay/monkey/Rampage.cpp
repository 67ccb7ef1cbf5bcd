/*
 * Runs one round after another on a shared list of saves and a shared tally. The saves come from
 * the request or, if it names none, from a playthrough made first. A round sets up its game from
 * its seed, may let the sensible player go ahead, performs random actions with a check after each,
 * and then has the game brought back, saved and loaded again. A replay::Failure passes through the
 * round, which may take a shot first, and ends the whole run.
 */
#include "autoplay/monkey/Rampage.h"

#include "autoplay/Player.h"
#include "autoplay/Playthrough.h"
#include "autoplay/Request.h"
#include "autoplay/Screens.h"
#include "autoplay/Timeline.h"
#include "autoplay/monkey/Dice.h"
#include "autoplay/monkey/Monkey.h"
#include "autoplay/monkey/Reach.h"
#include "autoplay/monkey/Rescue.h"
#include "autoplay/monkey/Sights.h"
#include "engine/Platform.h"
#include "replay/TemporaryDirectory.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace autoplay {
namespace {

namespace fs = std::filesystem;

// Serves as the odds of being killed, too: one in 1000 after each action, so about once in a full
// round.
constexpr long actionsPerMonkey = 1000;
/// Later than any kept save, since the load window opens on the latest.
constexpr long firstSecond = 2'000'000'000;
constexpr engine::Size screens[] = {{480, 320}, {960, 640}, {1280, 720}, {1024, 768}, {800, 480}, {1170, 540}};
constexpr const char* languages[] = {"en", "de", "fr", "es", "it", "pt", "ru", "tr", "zh", "ja", "ko"};

/// After loading, the sensible player may bring the game to a moment that a monkey would seldom earn.
struct Start {
    enum { FIRST_LAUNCH, ANY_SAVE, LAST_SAVE } from = ANY_SAVE;
    /// At most.
    int sensibleTurns = 0;
    /// The window at which the monkey takes over in any case.
    const char* until = "";
};

// Drawn evenly, so repeated entries are weights: two rounds in nine begin with a first launch and
// one in nine with the last save.
constexpr Start starts[] = {
    {Start::FIRST_LAUNCH},
    {Start::FIRST_LAUNCH},
    {Start::ANY_SAVE},
    {Start::ANY_SAVE},
    {Start::ANY_SAVE},
    {Start::ANY_SAVE, 500, "MessageWindow"},
    {Start::ANY_SAVE, 500, "MessageWindow"},
    {Start::ANY_SAVE, 3000, "AfterQuestWindow"},
    {Start::LAST_SAVE, 3000, "HighscoreCalculationWindow"},
};

std::vector<fs::path> listSaves(const fs::path& fileOrDirectory) {
    if (!fs::is_directory(fileOrDirectory))
        return {fileOrDirectory};
    std::vector<fs::path> saves(fs::directory_iterator(fileOrDirectory), {});
    require(!saves.empty(), "there are no saves in " + fileOrDirectory.string());
    // A directory is listed in no particular order. Sorting lets a seed pick the same save again,
    // and puts at the back the one for LAST_SAVE, which is the last by path and not by time.
    std::ranges::sort(saves);
    return saves;
}

/// One monkey's time with the game. The seed decides all of it, so it can be repeated by itself.
class Round {
public:
    // The monkey's dice get the plain seed and the game a shifted one: monkey 7 plays a game with
    // the seed 2,000,000,007.
    Round(const Request& request, long seed, Reach& reach, std::ostream& out)
        : request(request), reach(reach), out(out), dice(seed), options{.size = dice.pick(screens),
                                                                        .language = dice.pick(languages),
                                                                        .seed = firstSecond + seed,
                                                                        .saveDirectory = saveDirectory.getPath()},
          game(std::in_place, options) {}

    void play(const std::vector<fs::path>& saves, long actions) {
        try {
            // The order matters: saveAndLoadAgain() starts from the quiet island that
            // bringBackToIsland() leaves behind. A rescue is counted once both have gone through.
            begin(saves);
            letLoose(actions);
            bringBackToIsland(*game);
            saveAndLoadAgain(*game);
            reach.count("rescues");
        } catch (const replay::Failure&) {
            // There is no game to take a shot of if relaunch() has failed while building the new
            // one.
            if (!request.shot.empty() && game)
                game->shot(request.shot);
            throw;
        }
    }

private:
    void begin(const std::vector<fs::path>& saves) {
        const Start start = dice.pick(starts);
        const fs::path save = start.from == Start::LAST_SAVE ? saves.back() : dice.pick(saves);
        if (request.details)
            out << options.size.width << 'x' << options.size.height << ", " << options.language << ", from "
                << (start.from == Start::FIRST_LAUNCH ? "the first launch" : save.filename()) << std::endl;
        if (start.from == Start::FIRST_LAUNCH)
            return;
        loadKeptSave(*game, save);

        Screens screens(*game);
        // The player needs a timeline to write to, but what it writes here is dropped.
        std::ostringstream unread;
        Timeline timeline(unread, false);
        Player player(screens, timeline, false);
        // The + 1 makes the upper limit possible: 500 gives 0 to 500 turns, and 0 gives none. As
        // describeScreen() names the topmost window last, the turns stop early when the wanted
        // window is on top.
        for (int turn = dice.below(start.sensibleTurns + 1); turn > 0 && !describeScreen().ends_with(start.until);
             --turn)
            player.takeTurn();
    }

    void letLoose(long actions) {
        Monkey monkey(*game, dice);
        reach.lookAway();
        for (long action = 1; action <= actions; ++action) {
            const char* habit = monkey.act();
            // The exit button takes effect at the end of its frame.
            if (findPlace() == Place::MainMenu)
                game->step();
            // A phone ends a program that is in the background without a word.
            const bool killed = dice.oneIn(actionsPerMonkey);
            if (killed)
                game->background();
            // Comes before the look and the check below, so that both meet the new game and not
            // one that has ended.
            if (killed || game->hasEnded())
                relaunch();
            reach.count(std::string("action: ") + habit);
            reach.observe();
            if (request.details)
                out << action << ' ' << habit << " -> " << describeScreen() << std::endl;
            // Checked after the action has been written out, so that with details the last line
            // names the action that broke the order.
            requireOrder();
        }
    }

    void relaunch() {
        // Read while the old game still exists, since emplace() destroys it before it builds the
        // new one. The second added keeps the new game later than the old one, whose save
        // directory it shares.
        options.seed = static_cast<long>(engine::now()) + 1;
        game.emplace(options);
        reach.count("relaunches");
    }

    const Request& request;
    Reach& reach;
    std::ostream& out;
    // The order of these members matters: the options draw from the dice and take the path of the
    // directory, and the game is built from the options. In the opposite order, the game is
    // destroyed before its directory.
    Dice dice;
    replay::TemporaryDirectory saveDirectory;
    replay::Options options;
    std::optional<replay::Driver> game;
};

} // namespace

void rampage(const Request& request, std::ostream& out) {
    // Must outlive the loop, since each round may load a save from it.
    const replay::TemporaryDirectory kept;
    if (request.keptSave.empty()) {
        std::ostringstream timeline;
        playThrough({.keepDirectory = kept.getPath()}, timeline);
    }
    const std::vector<fs::path> saves = listSaves(request.keptSave.empty() ? kept.getPath() : request.keptSave);

    Reach reach;
    long seed = request.game.seed;
    // With a seed of 7 and 2500 actions, monkeys 7 and 8 get 1000 actions each and monkey 9 the
    // last 500. Given the same saves, a run with the seed 9 and 500 actions repeats that last one.
    for (long left = request.actions; left > 0; left -= actionsPerMonkey, ++seed) {
        // A crash leaves this as the last line.
        out << "monkey " << seed << std::endl;
        Round(request, seed, reach, out).play(saves, std::min(left, actionsPerMonkey));
    }
    reach.print(out);
}

} // namespace autoplay
