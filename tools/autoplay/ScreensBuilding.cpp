// The build menu and its cursors.
#include "autoplay/Screens.h"

#include "app/Shortcuts.h"
#include "hud/MainHUD.h"
#include "hud/windows/BuildMenu.h"
#include "island/GameScene.h"
#include "replay/Landmarks.h"
#include "structures/TemporaryBuilding.h"

namespace autoplay {
namespace {

using engine::Vec2;
using hud::windows::BuildMenu;

/// Measured from the menu's corner.
constexpr Vec2 closeButton{250, 203};

const BuildMenu& menu() {
    return *mainHud().getBuildMenu();
}

// Needs a cursor in hand, because the temporary building is dereferenced here. tapCursorOn()
// requires one before it starts to pan.
bool isCursorOn(const util::GridIndex& cell) {
    const structures::Panel& carried = *menu().getTemporaryBuilding()->getBuilding();
    return carried.isPlaced() && carried.getIndex() == cell;
}

} // namespace

void Screens::openBuildMenu() {
    tapMenuEntry(hud::MainHUD::BUILD);
}

void Screens::closeBuildMenu() {
    hands.tap(menu(), closeButton);
    require(!mainHud().isBuildMenuAttached(), "the build menu did not close");
}

// The page counts as open when its first icon is visible, so a page that is already open gets no
// tap.
void Screens::turnToPage(int page) {
    if (!menu().getEntries(BuildMenu::Page(page)).front()->getIcon()->isVisible())
        hands.tap(replay::findBuildMenuTab(page));
}

void Screens::build(const std::string& pieceId, const util::GridIndex& cell) {
    for (int page = 0; page < BuildMenu::pageCount; ++page)
        for (const auto& entry : menu().getEntries(BuildMenu::Page(page)))
            if (entry->getId() == pieceId) {
                turnToPage(page);
                if (menu().getSelectedId() != pieceId)
                    hands.tap(*entry->getIcon());
                // An entry takes two taps: one to select it and one to take it up. An entry that
                // is already selected gets only this second one.
                hands.tap(*entry->getIcon());
            }
    tapCursorOn(cell);
    require(island().findPanelAt(cell)->getId() == pieceId, pieceId + " was not built");
}

void Screens::demolish(const util::GridIndex& cell) {
    turnToPage(BuildMenu::STRUCTURES);
    hands.tapPicture("trashcan.png");
    tapCursorOn(cell);
    // An emptied cell still holds a panel, a dummy one, so the check asks for that and not for
    // null.
    require(island().findPanelAt(cell)->isDummy(), "a piece was not deleted");
}

// Running out of drags is no failure here: tapCursorOn() tries the next sweep and judges only
// after the last.
void Screens::panTo(const util::GridIndex& cell, Vec2 fromCenter) {
    constexpr int mostDrags = 20;
    // Longer drags would end on the tabs or the close button, and shorter ones count as taps.
    constexpr Vec2 longestDrag{200, 90};
    constexpr float shortestDrag = 12;

    for (int drags = 0; drags < mostDrags && !isCursorOn(cell); ++drags) {
        // The way the cell still has to go on the screen, measured afresh before each drag. An
        // offset of (500, -40) is held to (200, -40), so the drag runs from the centre minus (100,
        // -20) to the centre plus (100, -20).
        const Vec2 offset = screenCenter + fromCenter - replay::centerOnScreen(cell);
        if (offset.length() < shortestDrag)
            return;
        const Vec2 half = Vec2{std::clamp(offset.x, -longestDrag.x, longestDrag.x),
                               std::clamp(offset.y, -longestDrag.y, longestDrag.y)} *
                          0.5f;
        hands.dragUntil(screenCenter - half, screenCenter + half, [&] { return isCursorOn(cell); });
    }
}

void Screens::tapCursorOn(const util::GridIndex& cell) {
    // The cursor clings to a building for as long as the screen's centre is on its picture, so a cell behind one is
    // reached only from some sides.
    constexpr Vec2 sweeps[] = {{0, 0},   {64, 32}, {-16, -8}, {-64, 32}, {16, -8}, {80, 0},
                               {-80, 0}, {16, 0},  {0, 80},   {0, -60},  {0, 16}};

    require(!menu().isCatalogueShown() && menu().getTemporaryBuilding(), "the build menu gave no cursor");
    // Once the cursor is on the cell, panTo() returns without a drag, so the remaining sweeps cost
    // nothing.
    for (const Vec2 sweep : sweeps)
        panTo(cell, sweep);
    require(isCursorOn(cell),
            "the cursor does not reach row " + toString(cell.getA()) + ", column " + toString(cell.getB()));
    hands.tap(replay::centerOnScreen(cell));
}

} // namespace autoplay
