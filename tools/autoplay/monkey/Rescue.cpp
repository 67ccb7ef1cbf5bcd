/*
 * Checks that the game still keeps its rules and can be brought back, saved and loaded.
 * requireOrder() just looks and may be called on any screen. The other two drive the game through
 * persist(), which clears the way turn by turn until a goal is met on the quiet island, or throws
 * when the turns run out. bringBackToIsland() comes first, since it lifts the fingers left down
 * and reaches the state from which saveAndLoadAgain() starts.
 */
#include "autoplay/monkey/Rescue.h"

#include "app/Shortcuts.h"
#include "autoplay/Screens.h"
#include "autoplay/monkey/Sights.h"
#include "controller/RoundTimer.h"
#include "creatures/Pirate.h"
#include "engine/TextField.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "replay/Json.h"
#include "replay/Landmarks.h"

#include <algorithm>

namespace autoplay {
namespace {

using replay::Driver;

/// A turn is one tap or none, and a few long frames.
constexpr int framesPerTurn = 5;
constexpr int frameLength = 6;
// A turn steps 5 times 6 frames, so persist() gives up after 120,000 frames, or some 33 minutes at
// sixty a second.
constexpr int mostTurns = 4000;

// Does one thing at most, in order of urgency: the keyboard, then the topmost window or the
// slide-in menu, then the main menu. There, a confirm button that is already showing goes before
// starting a new game. Where none of this applies, as in a battle, nothing is tapped and the
// frames of the turn let the game go on.
void takeStepTowardsIsland(Driver& game) {
    const std::string confirmButton = localized("mainMenuButtonConfirmStart");
    if (engine::keyboard::isOpen())
        game.enter();
    else if (const std::optional<engine::Vec2> wayOut = findWayOut())
        game.tap(*wayOut);
    else if (findPlace() == Place::MainMenu && game.showsPicture(confirmButton))
        game.tapPicture(confirmButton);
    else if (findPlace() == Place::MainMenu)
        Screens(game).startNewGame();
}

bool isQuiet() {
    return findPlace() == Place::Island && findOpenWindows().empty() && !mainHud().isMenuAttached() &&
           mainHud().isMenuEnabled() && !mainHud().isSomethingAttached() && !island().isQuestInProgress();
}

/// Closes whatever comes up until the island is quiet and the goal, which may itself tap, says that it is reached.
void persist(Driver& game, const std::string& otherwise, const std::function<bool()>& goal) {
    // The goal is asked only while the island is quiet, so it may read the island and tap without
    // checking first. It is asked anew each turn until it holds, and so must bear being repeated.
    for (int turn = 0; !isQuiet() || !goal(); ++turn) {
        if (turn == mostTurns)
            throw replay::Failure("dead end: " + otherwise + " (" + describeScreen() + ") " + toJson(game.state()));
        takeStepTowardsIsland(game);
        for (int frame = 0; frame < framesPerTurn; ++frame)
            game.step(frameLength);
    }
}

/// What a save must keep, and what does not change in the moment after loading.
std::string describeGame(const Driver& game) {
    const replay::State state = game.state();
    return island().getAlterEgoName() + " of " + island().getIslandName() + " in week " + toString(state.weeks) + ": " +
           toString(state.money) + " gold, " + toString(state.fame) + " fame, " + toString(state.pirates) +
           " pirates, " + toString(state.buildings) + " buildings, " + toString(int(island().getRoads().size())) +
           " roads, " + toString(int(island().getPlants().size())) + " plants, " + toString(replay::countStash()) +
           " items";
}

} // namespace

void requireOrder() {
    const auto demand = [](bool condition, const char* otherwise) {
        if (!condition)
            throw replay::Failure(std::string(otherwise) + " (" + describeScreen() + ")");
    };
    const int windows = static_cast<int>(findOpenWindows().size());
    const bool onIsland = findPlace() == Place::Island;
    // The slide-in menu counts as one more window here, so it may not be open together with
    // another.
    demand(windows + (onIsland && mainHud().isMenuAttached()) <= 1, "windows lie on top of each other");
    if (!onIsland)
        return;
    // The slide-in menu does not count here or in the next check: with it alone open, the calendar
    // must run and the menu button must work.
    demand(island().getRoundTimer()->isOnPause() == (windows > 0), "the calendar does not heed the windows");
    demand(mainHud().isMenuEnabled() == (windows == 0), "the menu button does not heed the windows");
    demand(mainHud().getMoney() == island().getMoney(), "the gold shown is not the gold owned");
}

void bringBackToIsland(Driver& game) {
    // The monkey may have left fingers down, which would mix with the taps that follow.
    game.getTouchScreen().cancelAll();
    persist(game, "the island does not come back", [] { return true; });
    // Read only now, since the way back may have led through the main menu into a new game with a
    // week count of its own.
    const int week = game.state().weeks;
    // After the calendar's last week the weeks end without being counted.
    persist(game, "the week does not end",
            [&] { return game.state().weeks > week || island().getRoundTimer()->isAtLastWeek(); });
    // A quiet island has no voyage under way, so nobody may still be away.
    require(std::ranges::none_of(island().getPirates(), &creatures::Pirate::isAway), "a pirate has not come home");
}

void saveAndLoadAgain(Driver& game) {
    Screens screens(game);
    std::string saved;
    persist(game, "the game cannot be saved", [&] {
        // Written anew at each attempt, so that it ends up describing the attempt that succeeded.
        saved = describeGame(game);
        // Within one frame, so that the save holds just what was described.
        const engine::Vec2 button = replay::centerOnScreen(*mainHud().getSaveButton());
        // Without this, a save made earlier the same day would pass for this one, though it holds
        // an older state. The attempt then fails, and persist() lets time pass until saving is
        // possible again.
        const bool allowed = !mainHud().isSavedToday();
        for (const engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended})
            game.getTouchScreen().report(phase, {{0, button}});
        return allowed && mainHud().isSavedToday();
    });
    persist(game, "the menu does not open", [&] { return screens.openMenu(); });
    screens.leaveGame();
    screens.loadManualSave();
    const std::string loaded = describeGame(game);
    require(loaded == saved, "saved " + saved + ", but loaded " + loaded);
}

} // namespace autoplay
