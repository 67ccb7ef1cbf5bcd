/*
 * Carries out touches through the game driver and pauses after each one. Sprites, points on
 * sprites and list rows are first turned into points on the screen. Longer gestures are made of
 * smaller ones: a drag moves in short steps so that it can stop early, and a list is scrolled by
 * repeated drags, with the row measured again before each.
 */
#include "autoplay/Hands.h"

#include "adapter/widgets/UIScrollView.h"
#include "engine/Director.h"
#include "replay/Landmarks.h"

#include <algorithm>

namespace autoplay {
namespace {

using engine::Rect;
using engine::Vec2;
using replay::boxOnScreen;

constexpr double lookSeconds = 0.8;

// Searches depth first and skips the whole subtree of a hidden node, so a list inside a hidden
// window is not found. Returns null when there is none.
UIScrollView* findList(engine::Node& node) {
    if (!node.isVisible())
        return nullptr;
    if (auto* list = dynamic_cast<UIScrollView*>(&node))
        return list;
    for (const engine::NodePtr& child : node.getChildren())
        if (UIScrollView* list = findList(*child))
            return list;
    return nullptr;
}

} // namespace

void Hands::tap(Vec2 point) {
    game.tap(point);
    wait(lookSeconds);
}

void Hands::tap(const Sprite& sprite) {
    tap(replay::centerOnScreen(sprite));
}

void Hands::tap(const Sprite& sprite, Vec2 point) {
    tap(sprite.getNode()->toScene().apply(point));
}

void Hands::tapPicture(const std::string& file) {
    game.tapPicture(file);
    wait(lookSeconds);
}

void Hands::tapText(const std::string& text) {
    game.tapText(text);
    wait(lookSeconds);
}

// A drag over 100 points takes up to 25 moves of 4 points. The condition is first asked after
// three moves, at 12 points. When both ends are the same point the loop does not run, which also
// avoids dividing by a zero length.
void Hands::dragUntil(Vec2 from, Vec2 to, const std::function<bool()>& arrived) {
    constexpr float pointsPerFrame = 4;
    constexpr float beyondATap = 12;
    const float length = (to - from).length();
    game.press(from);
    for (float gone = 0; gone < length && (gone < beyondATap || !arrived());) {
        // The minimum makes the last step end exactly at the target.
        gone = std::min(gone + pointsPerFrame, length);
        game.move(from + (to - from) * (gone / length));
    }
    game.release();
    wait(lookSeconds);
}

void Hands::tapRow(int index, float across) {
    constexpr int mostDrags = 30;
    constexpr float margin = 4;

    UIScrollView* list = findList(*engine::director().getRunningScene());
    require(list, "no list is showing");
    // The rows are the children of the scroll view's first child, not of the scroll view itself.
    const std::vector<engine::NodePtr>& rows = list->getChildren().front()->getChildren();
    require(index < std::ssize(rows), "the list has no row " + std::to_string(index));
    const engine::NodePtr row = rows[index];

    const Rect view = boxOnScreen(*list);
    // How far a row's centre may lie from the middle of the view and still be tapped: 96 for a
    // view 200 high.
    const float reach = view.height / 2 - margin;
    for (int drags = 0; drags < mostDrags; ++drags) {
        const Rect box = boxOnScreen(*row);
        const float offset = view.center().y - box.center().y;
        if (std::abs(offset) <= reach) {
            tap({box.x + box.width * across, box.center().y});
            return;
        }
        // The drag is centred on the view and clamped so that both ends stay inside it. With a
        // reach of 96 and an offset of 300, half is cut from 150 to 96 and the finger travels 192.
        // If the list follows the finger, 108 remain, and the next drag has a half of 54.
        const Vec2 half{0, std::clamp(offset / 2, -reach, reach)};
        game.drag(view.center() - half, view.center() + half);
        wait(lookSeconds);
    }
    throw replay::Failure("row " + std::to_string(index) + " cannot be scrolled into view");
}

} // namespace autoplay
