/*
 * Picks the points for random play, with the dice making the choices. Most functions read the
 * screen as it is at that moment and narrow it down to the pictures or buttons that suit their
 * purpose. Where nothing suits, they fall back on a wider choice and in the end on anywhere(), so
 * an unexpected screen does not stop the play.
 */
#include "autoplay/monkey/Aim.h"

#include "app/Shortcuts.h"
#include "autoplay/monkey/Dice.h"
#include "autoplay/monkey/Sights.h"
#include "hud/MainHUD.h"
#include "hud/controls/Button.h"
#include "hud/windows/BuildMenu.h"
#include "island/GameScene.h"
#include "replay/Landmarks.h"
#include "structures/TemporaryBuilding.h"

#include <algorithm>

namespace autoplay::aim {
namespace {

using engine::Vec2;
using replay::ScreenNode;
using Nodes = std::vector<ScreenNode>;

Vec2 atOneOf(const Nodes& nodes, Dice& dice) {
    return nodes.empty() ? anywhere(dice) : dice.inside(dice.pick(nodes).visiblePart);
}

Vec2 at(const Sprite& sprite, Dice& dice) {
    return dice.inside(replay::boxOnScreen(*sprite.getNode()));
}

/// The pictures whose file name holds one of the words.
Nodes only(Nodes nodes, std::initializer_list<std::string_view> words) {
    // Nodes of other kinds go even if their content holds one of the words.
    std::erase_if(nodes, [&](const ScreenNode& node) {
        return node.kind != replay::Kind::Picture ||
               std::ranges::none_of(words, [&](auto word) { return node.content.find(word) != std::string::npos; });
    });
    return nodes;
}

/// Mostly of the topmost window; empty without one.
Nodes readWindow(Dice& dice) {
    const std::vector<Shared<Sprite>> windows = findOpenWindows();
    if (windows.empty())
        return {};
    // The last window in the list is the topmost. The random pick may land on it again.
    return replay::readScreen(*(dice.oneIn(4) ? dice.pick(windows) : windows.back())->getNode());
}

Vec2 intoBuildMenu(Dice& dice) {
    const hud::windows::BuildMenu& menu = *mainHud().getBuildMenu();
    // While a cursor is shown, the point lies on the carried piece, and the menu's own buttons are
    // left alone.
    if (isCursorShown())
        return at(*menu.getTemporaryBuilding()->getBuilding(), dice);
    const Nodes nodes = replay::readScreen(*menu.getNode());
    if (const Nodes bin = only(nodes, {"trashcan"}); !bin.empty() && dice.oneIn(3))
        return atOneOf(bin, dice);

    // Repeats in the list serve as weights: with five affordable icons on show, one of them
    // selected, that one holds 8 of 12 places.
    std::vector<Shared<Sprite>> icons;
    for (int page = 0; page < menu.pageCount; ++page)
        for (const auto& entry : menu.getEntries(hud::windows::BuildMenu::Page(page)))
            if (entry->isEnabled() && entry->getIcon()->isVisible() && entry->getPrice() <= island().getMoney())
                // It takes a second tap to choose an entry.
                icons.insert(icons.end(), entry->getId() == menu.getSelectedId() ? 8 : 1, entry->getIcon());
    if (icons.empty() || dice.oneIn(3))
        return atOneOf(only(nodes, {"buildingsButton", "houseButton", "treeButton"}), dice);
    return at(*dice.pick(icons), dice);
}

} // namespace

Vec2 anywhere(Dice& dice) {
    constexpr float beyond = 10;
    // The box starts at -10 and is 20 larger than the screen, so it ends 10 beyond the far edges
    // and some points miss the screen.
    return dice.inside({-beyond, -beyond, designSize.width + 2 * beyond, designSize.height + 2 * beyond});
}

Vec2 atAnythingVisible(Dice& dice) {
    return atOneOf(replay::readScreen(), dice);
}

Vec2 intoWindow(Dice& dice) {
    return atOneOf(readWindow(dice), dice);
}

Vec2 atButton(Dice& dice) {
    Nodes nodes = readWindow(dice);
    if (nodes.empty() && findPlace() == Place::MainMenu)
        nodes = replay::readScreen();
    // Away from the island, an empty list passes through only() and ends in anywhere().
    if (!nodes.empty() || findPlace() != Place::Island)
        return atOneOf(only(std::move(nodes), {"Button", "button"}), dice);
    // With the menu out, five in six go to its entries. The rest fall through to the line below,
    // which picks the save button once in six.
    if (mainHud().isMenuAttached() && !dice.oneIn(6))
        return at(*dice.pick(mainHud().getMenuButtons()), dice);
    return at(dice.oneIn(6) ? *mainHud().getSaveButton() : *mainHud().getMenuButton(), dice);
}

Vec2 deeper(Dice& dice) {
    if (findPlace() == Place::Island && mainHud().isBuildMenuAttached())
        return intoBuildMenu(dice);
    if (findPlace() == Place::Island && mainHud().isMenuAttached() && dice.oneIn(3))
        return at(*mainHud().getMenuButtons()[dice.oneIn(2) ? hud::MainHUD::MISSION : hud::MainHUD::BUILD], dice);
    const Nodes nodes = readWindow(dice);
    if (nodes.empty() && findPlace() == Place::MainMenu) {
        // The first of the wide buttons starts a game, and the second loads one.
        const Nodes menu = replay::readScreen();
        // Both buttons must be there before the second is indexed. One time in three a new game is
        // started, otherwise one is loaded.
        if (const Nodes wide = only(menu, {replay::mainMenuButton}); wide.size() > 1)
            return dice.inside(wide[dice.oneIn(3) ? 0 : 1].visiblePart);
        return atOneOf(only(menu, {"ConfirmStart", "Input"}), dice);
    }
    // Buttons that confirm or continue come first, then anything else in the window. Without a
    // window, atButton() decides.
    const Nodes onward = only(nodes, {replay::okButton, replay::nextButton, replay::holdEventButton, "okButton",
                                      "battleMenuButton", "savedGameButton", "pauseResume"});
    if (!onward.empty())
        return atOneOf(onward, dice);
    return nodes.empty() ? atButton(dice) : atOneOf(nodes, dice);
}

Vec2 backOut(Dice& dice) {
    const std::optional<Vec2> wayOut = findWayOut();
    return wayOut ? *wayOut : anywhere(dice);
}

} // namespace autoplay::aim
