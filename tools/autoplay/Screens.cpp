// The main menu, the windows that come up by themselves, and the HUD's own buttons.
#include "autoplay/Screens.h"

#include "adapter/entity/TextureRegion.h"
#include "app/Shortcuts.h"
#include "battle/BattleScene.h"
#include "engine/Platform.h"
#include "hud/MainHUD.h"
#include "hud/controls/Button.h"
#include "hud/controls/MessageWindow.h"
#include "hud/windows/AfterQuestWindow.h"
#include "hud/windows/HighscoreCalculationWindow.h"
#include "hud/windows/QuestRewardWindow.h"
#include "hud/windows/tacticsMap/TacticsMap.h"
#include "pools/IconPool.h"
#include "replay/Landmarks.h"

namespace autoplay {
namespace {

// The limit for one page to finish appearing, after which the wait for it fails.
constexpr double longestPageSeconds = 30;
/// How much longer a page takes to read than to appear: about three words a second in all.
constexpr double readingToRevealing = 2;
// The pause for looking at a result or a formation before pressing its button.
constexpr double studySeconds = 3;

// Searches depth first below the parent, which is not itself tested. A hidden child is skipped
// with everything in it, so a window inside a hidden layer does not count as shown. Returns null
// when there is none.
template <class Window>
Shared<Window> findShown(const Layer& parent) {
    for (const Shared<Sprite>& child : parent.getChildren()) {
        if (!child->isVisible())
            continue;
        if (const auto window = as<Window>(child))
            return window;
        if (const auto window = findShown<Window>(*child))
            return window;
    }
    return {};
}

} // namespace

void Screens::startNewGame() {
    replay::awaitMainMenu(game);
    hands.tap(findButton(game, replay::MainMenuButton::NewGame));
    hands.tapPicture(localized("mainMenuButtonConfirmStart"));
    replay::awaitIsland(game);
    // The island is already up at this point, but the start picture needs its time before the
    // player goes on.
    wait(replay::startPictureSeconds);
}

void Screens::loadManualSave() {
    replay::awaitMainMenu(game);
    hands.tap(findButton(game, replay::MainMenuButton::Load));
    hands.tapText(localized("loadGameManualSave"));
    replay::awaitIsland(game);
}

// Deals with at most one window per call and says what it was. Story messages are read to their
// end here, and result windows are closed with their button, but a formation is merely reported:
// the caller has to follow up with fight().
Screens::Answered Screens::answerWindow() {
    using namespace hud::windows;
    if (!mainHud().isSomethingAttached() && mainHud().getStoryLayer()->getChildren().empty())
        return Answered::Nothing;

    if (const auto message = findShown<hud::controls::MessageWindow>(mainHud())) {
        // One round per page. The clock is read before the page has appeared, so the reading time
        // grows with its length: a page that takes 4 seconds to appear is read for another 8.
        while (message->isShown()) {
            const double pageBegan = engine::platform().clock();
            game.await(
                "the end of the page", [&] { return !message->isPlaying(); }, longestPageSeconds);
            wait((engine::platform().clock() - pageBegan) * readingToRevealing);
            // A page without a next button is the last one and is closed with the OK button
            // instead.
            const bool lastPage = !game.showsPicture(replay::nextButton);
            game.tapPicture(lastPage ? replay::okButton : replay::nextButton);
            // After the next button the window must still be shown, and after OK it must be gone.
            // If either fails the run stops here instead of tapping the same page for ever.
            require(message->isShown() != lastPage, "a story window does not heed its button");
        }
        return Answered::Window;
    }
    if (mainHud().getTacticsMap()->isShown())
        return Answered::Formation;

    const bool finalScore = findShown<HighscoreCalculationWindow>(mainHud()) != nullptr;
    // A window of an unknown kind ends the run with a message, as pressing a guessed button could
    // hide a fault in the game.
    require(finalScore || findShown<AfterQuestWindow>(mainHud()) || findShown<QuestRewardWindow>(mainHud()),
            "the game is held up by no window that the player knows");
    wait(studySeconds);
    hands.tapPicture(icons().getButton(pools::IconPool::OK_BUTTON)->getFile());
    return finalScore ? Answered::FinalScore : Answered::Window;
}

// Expects the formation to be showing. Starts the battle, waits until it is over and returns
// whether it was won.
bool Screens::fight() {
    constexpr double longestBattleSeconds = 600;
    wait(studySeconds);
    hands.tapText(localized("startFightButton"));
    game.await("the battle", [] { return hub().isInBattle(); });
    // The shared pointer keeps the scene alive, so its result can still be read when the hub is no
    // longer in battle.
    const Shared<BattleScene> battle = hub().getBattleScene();
    game.await(
        "the end of the battle", [] { return !hub().isInBattle(); }, longestBattleSeconds);
    return battle->isFightWon();
}

// Returns false without a touch if the menu is disabled or today's save is already made. Otherwise
// the same flag that was clear before the tap tells whether the tap worked.
bool Screens::save() {
    if (!mainHud().isMenuEnabled() || mainHud().isSavedToday())
        return false;
    // Asked at once, since a new day allows a new save.
    game.tap(mainHud().getSaveButton()->getNode()->getBounds().center());
    return mainHud().isSavedToday();
}

// True means that the menu is really open, so callers can make this the last of their conditions
// and tap an entry next.
bool Screens::openMenu() {
    if (!mainHud().isMenuEnabled() || mainHud().isSomethingAttached())
        return false;
    hands.tap(*mainHud().getMenuButton());
    return mainHud().isMenuAttached();
}

// Needs the menu to be open, as it begins with one of its entries. It ends when the main menu is
// back.
void Screens::leaveGame() {
    tapMenuEntry(hud::MainHUD::EXIT);
    hands.tapPicture(localized("pauseHomeButtonFile"));
    awaitMainMenu(game);
}

// The code is an index into the menu's buttons. The check catches a tap that had no effect here,
// before later steps act on a window that is not there.
void Screens::tapMenuEntry(int code) {
    hands.tap(*mainHud().getMenuButtons()[code]);
    require(mainHud().isSomethingAttached(), "entry " + toString(code) + " of the menu opened nothing");
}

} // namespace autoplay
