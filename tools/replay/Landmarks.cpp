/*
 * Finds the points to tap, either from what the screen shows, from the transforms of live nodes,
 * or from fixed layout offsets. The waiting functions run frames until a scene appears; the others
 * only look.
 */
#include "replay/Landmarks.h"

#include "app/Shortcuts.h"
#include "hud/MainHUD.h"
#include "hud/windows/BuildMenu.h"
#include "hud/windows/ItemList.h"
#include "island/GameScene.h"

namespace replay {

using engine::Vec2;

void awaitMainMenu(Driver& game) {
    game.await("the main menu", [&] { return game.showsPicture(mainMenuButton); });
}

void awaitIsland(Driver& game) {
    game.await("the island", [&] { return game.state().scene == "island"; });
}

Vec2 findButton(const Driver& game, MainMenuButton button) {
    // They are drawn from left to right.
    int before = static_cast<int>(button);
    // Only matching nodes count down, because the decrement stands behind the name check. For
    // Load, which is 1, the first match is passed over and the second returned.
    for (const ScreenNode& node : game.screen())
        if (node.content == mainMenuButton && before-- == 0)
            return node.box.center();
    throw Failure("the main menu is not showing");
}

engine::Rect boxOnScreen(const engine::Node& node) {
    return node.toScene().bounds({0, 0, node.getSize().width, node.getSize().height});
}

Vec2 centerOnScreen(const Sprite& sprite) {
    return boxOnScreen(*sprite.getNode()).center();
}

Vec2 centerOnScreen(const util::GridIndex& cell) {
    // Includes the island's current scroll position and zoom, so the point is outdated once either
    // changes.
    return island().getLayer()->getPosition() + Vec2(island().gridToDisplay(cell)) * island().getScale();
}

Vec2 findBuildMenuTab(int page) {
    constexpr Vec2 firstTab{45, 17};
    constexpr Vec2 tabSpacing{69, 0};
    return mainHud().getBuildMenu()->getNode()->toScene().apply(firstTab + tabSpacing * float(page));
}

Vec2 findItemRow(int row) {
    constexpr Vec2 firstRow{240, 129};
    return firstRow + Vec2{0, itemList::rowHeight * float(row)};
}

} // namespace replay
