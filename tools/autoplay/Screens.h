#pragma once

#include "autoplay/Crew.h"
#include "autoplay/Hands.h"

namespace event {
class Event;
}
namespace quest {
class QuestListEntry;
}
namespace util {
class GridIndex;
}

namespace autoplay {

/// Knows the way through every screen, and decides nothing. It reads the game to find its way, but changes it through
/// the hands alone. Each errand checks that it has had its effect, and throws replay::Failure if not.
class Screens {
public:
    enum class Answered { Nothing, Window, Formation, FinalScore };

    explicit Screens(replay::Driver& game) : game(game), hands(game) {}

    void wait(double seconds) { hands.wait(seconds); }

    // The main menu, and what comes up by itself: Screens.cpp

    void startNewGame();
    void loadManualSave();
    /// Reads and closes one window that the game has opened. The formation map is left open for fight().
    Answered answerWindow();
    /// Accepts the formation and watches the battle; true if it is won.
    bool fight();
    /// False when the game refuses for now.
    bool save();
    /// False when the story got in first. Each of the errands below starts from the open menu and ends on the island.
    bool openMenu();
    /// The one errand that ends in the main menu.
    void leaveGame();

    // Quests, equipment, the shop and events: ScreensCrew.cpp

    /// False when the offer could not be sailed and has left the board.
    bool sendCrew(const Shared<quest::QuestListEntry>& offer, const Crew& crew);
    /// Makes every change that findNextFitting() asks for.
    void equipCrew();
    void sellStash();
    void holdEvent(const Shared<event::Event>& event);

    // The build menu: ScreensBuilding.cpp

    void openBuildMenu();
    /// These need the build menu open, and leave it so.
    void build(const std::string& pieceId, const util::GridIndex& cell);
    void demolish(const util::GridIndex& cell);
    void closeBuildMenu();

private:
    void tapMenuEntry(int code);
    void wear(const objects::Item& item);
    void turnToPage(int page);
    /// Stops early once the cursor is on the cell.
    void panTo(const util::GridIndex& cell, engine::Vec2 fromCenter);
    void tapCursorOn(const util::GridIndex& cell);

    replay::Driver& game;
    Hands hands;
};

} // namespace autoplay
