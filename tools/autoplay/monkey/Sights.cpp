/*
 * Reads the scenes and the HUD to tell where the game is, which windows are open and where a tap
 * would close the topmost. The search for windows starts from findPlace(), so it looks only into
 * the main menu or the HUD of an island that is on stage. findOpenWindows() lists them from bottom
 * to top, an order on which findWayOut() and describeScreen() rely. Nothing here sends a touch.
 */
#include "autoplay/monkey/Sights.h"

#include "adapter/widgets/UIWindow.h"
#include "app/Shortcuts.h"
#include "hud/MainHUD.h"
#include "hud/controls/Window.h"
#include "hud/windows/BuildMenu.h"
#include "hud/windows/InfoWindow.h"
#include "hud/windows/PauseWindow.h"
#include "hud/windows/QuestRewardWindow.h"
#include "island/GameScene.h"
#include "menu/MainMenuScene.h"
#include "replay/Landmarks.h"
#include "replay/State.h"

#include <boost/core/demangle.hpp>

#include <algorithm>

namespace autoplay {
namespace {

/// What closes a window, the likeliest first.
constexpr const char* waysOut[] = {replay::cancelButton, replay::backButton, "cancelButton.png",     replay::nextButton,
                                   replay::okButton,     "okButton.png",     "pauseResumeButton.png"};

// The cast accepts subclasses too, so a window derived from one of the kinds is found without
// being listed.
template <class... Kind>
bool isOneOf(const Sprite& sprite) {
    return (dynamic_cast<const Kind*>(&sprite) || ...);
}

/// A window is a child of its scene, of one of the HUD's layers, or of a window on such a layer.
void collectWindows(const Layer& parent, int depth, std::vector<Shared<Sprite>>& windows) {
    using namespace hud::windows;
    // Depth 0 looks at the children of the scene or the HUD, 1 at those of its layers, and 2 at
    // those of a window on a layer.
    constexpr int deepest = 2;
    // A copy, so that the filter and the sorting leave the scene itself alone. A child that is
    // invisible or empty is dropped with all that lies below it.
    std::vector<Shared<Sprite>> children = parent.getChildren();
    std::erase_if(children, [](const auto& child) { return !child->isVisible() || child->getChildren().empty(); });
    // Children with an equal z keep their order, which a plain sort would not promise.
    std::ranges::stable_sort(children, {}, &Sprite::getZIndex);
    for (const Shared<Sprite>& child : children) {
        if (isOneOf<UIWindow, hud::controls::Window, PauseWindow, QuestRewardWindow, InfoWindow>(*child))
            windows.push_back(child);
        // Goes into windows as well, so a nested window comes after the one that holds it and
        // counts as lying on top.
        if (depth < deepest)
            collectWindows(*child, depth + 1, windows);
    }
}

} // namespace

Place findPlace() {
    if (!BosunvaleActivity::s_instance)
        return Place::Elsewhere;
    if (hub().getMainMenuScene()->getLayer()->isOnStage())
        return Place::MainMenu;
    // The active scene is not enough, since its layer may not be on stage. That case is Elsewhere,
    // like a missing activity.
    const bool onIsland = hub().getActiveScene() == BosunvaleActivity::GAME_SCENE && island().getLayer()->isOnStage();
    return onIsland ? Place::Island : Place::Elsewhere;
}

std::vector<Shared<Sprite>> findOpenWindows() {
    std::vector<Shared<Sprite>> windows;
    if (const Place place = findPlace(); place == Place::MainMenu)
        collectWindows(*hub().getMainMenuScene(), 0, windows);
    else if (place == Place::Island)
        collectWindows(mainHud(), 0, windows);
    return windows;
}

std::optional<engine::Vec2> findWayOut() {
    const std::vector<Shared<Sprite>> windows = findOpenWindows();
    if (windows.empty()) {
        if (findPlace() == Place::Island && mainHud().isMenuAttached())
            return replay::centerOnScreen(*mainHud().getMenuButton());
        return {};
    }
    // Only the topmost window is read, so a button of a window below it is never chosen.
    const std::vector<replay::ScreenNode> nodes = replay::readScreen(*windows.back()->getNode());
    // The order of the names decides: a window with both a cancel and an OK button is cancelled.
    for (const char* picture : waysOut)
        if (const auto button = findTopmost(nodes, replay::Kind::Picture, picture))
            return button->visiblePart.center();
    if (const auto button = findTopmost(nodes, replay::Kind::Text, localized("startFightButton")))
        return button->visiblePart.center();
    // An open window with none of these buttons gives the same empty answer as no window at all.
    return {};
}

bool isCursorShown() {
    // The build menu is asked only once it is known to be attached.
    return findPlace() == Place::Island && mainHud().isBuildMenuAttached() &&
           !mainHud().getBuildMenu()->isCatalogueShown() && mainHud().getBuildMenu()->getTemporaryBuilding();
}

std::string nameOf(const Sprite& window) {
    const std::string name = boost::core::demangle(typeid(window).name());
    // Cuts off the namespaces: "hud::controls::Window" becomes "Window". Without a colon, rfind()
    // gives npos, which wraps to 0 with the + 1 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::string describeScreen() {
    std::string text = replay::readState().scene;
    if (findPlace() == Place::Island && mainHud().isMenuAttached())
        text += " + slide-in menu";
    // The topmost window ends up last, which Rampage needs to tell when the sensible player should
    // stop.
    for (const Shared<Sprite>& window : findOpenWindows())
        text += " + " + nameOf(*window);
    return text;
}

} // namespace autoplay
