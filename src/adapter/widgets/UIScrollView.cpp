/*
 * Moves one content node up and down inside a clipped area. Touches come through onTouch and wheel
 * turns through onWheel; both end in pull, which shifts the content, and then in actionUp, which
 * glides it back when it lies past an end. The rows hang on the content, so the offset of the list
 * is simply the content's y. After a change of offset the rows' visibility has to be worked out
 * anew, which disableHiddenChildren does.
 */
#include "adapter/widgets/UIScrollView.h"

#include "engine/Actions.h"
#include "util/Utils.h"

namespace {

constexpr float rubberBand = 20;
constexpr float tapSlop = 8;
constexpr float glideSeconds = 0.7f;
/// A turn of the wheel is pulled in steps this long, so that it meets the rubber band as a finger would.
constexpr float wheelStep = 1;
constexpr float mostNotches = 3;

} // namespace

/// Glides the content to an offset, showing and hiding rows on the way.
class UIScrollView::ScrollAndHideChildren : public engine::Move {
public:
    ScrollAndHideChildren(float offset, UIScrollView& view)
        : Move(glideSeconds,
               [offset](engine::Vec2 start, float progress) {
                   // This is the distance covered so far, not a position: from -80 to -68 at
                   // progress 0.5 it is 6.
                   return (engine::Vec2{0, offset} - start) * progress;
               }),
          view(view) {}

    static engine::ActionPtr create(float offset, UIScrollView& view) {
        return engine::actions::easeExponentialOut(std::make_shared<ScrollAndHideChildren>(offset, view));
    }

private:
    void apply(float progress) override {
        // The move comes first, because the visibility is worked out from the new offset.
        Move::apply(progress);
        view.disableHiddenChildren();
    }

    UIScrollView& view;
};

std::shared_ptr<UIScrollView> UIScrollView::create(float x, float y, engine::Size size) {
    auto view = std::make_shared<UIScrollView>();
    // Called by the base's name, since the view's own addChild takes rows and hides that of Node.
    view->Node::addChild(view->content);
    view->setScrollArea(x, y, size);
    return view;
}

void UIScrollView::setScrollArea(float x, float y, engine::Size size) {
    setPosition({x, y});
    setSize(size);
}

void UIScrollView::addChild(const Shared<Sprite>& row) {
    rows.push_back(row);
    content->addChild(row->getNode());
    // The maximum lets rows come in any order: one at y 40 with height 30 makes the content at
    // least 70 high.
    contentHeight = std::max(contentHeight, row->getNode()->getPosition().y + row->getHeight());
    updateVisibility(*row->getNode());
}

void UIScrollView::clearContents(engine::Actions actions) {
    content->removeAllChildren(actions);
    // The list is emptied before the loop, and the rows live on until the frame ends, as one of
    // them may be the button whose callback is clearing the list.
    for (const Shared<Sprite>& row : std::exchange(rows, {}))
        keepUntilFrameEnd(row);
    contentHeight = 0;

    // A shorter list may follow, and one that fits cannot be dragged back into view.
    content->stopAllActions();
    // This must follow stopAllActions, which would drop it.
    content->run(engine::actions::call([this] {
        content->setPosition({0, getRestingOffset()});
        disableHiddenChildren();
    }));
}

void UIScrollView::removeAllChildren(engine::Actions actions) {
    clearContents(actions);
    content->setPosition({});
}

bool UIScrollView::onTouch(const TouchEvent& event, engine::Vec2 offset) {
    // Contents lower than the area ignore touches altogether.
    if (contentHeight < getSize().height)
        return false;
    const engine::Vec2 point = event.getPoint() + offset;
    if (event.isDown())
        actionDown(point);
    else if (event.isUp())
        actionUp();
    // A press or a release gives false even during a drag, so the caller can still pass it to its
    // buttons.
    return event.isMove() && actionMove(point);
}

void UIScrollView::actionDown(engine::Vec2 point) {
    // A press outside the area also halts a glide; the release starts it again, since actionUp
    // does not ask whether there was a drag.
    content->stopAllActions();
    startTouchY = lastTouchY = point.y;
    if (getBounds().contains(point))
        dragging = true;
}

bool UIScrollView::actionMove(engine::Vec2 point) {
    if (!dragging)
        return false;
    pull(point.y - std::exchange(lastTouchY, point.y));
    disableHiddenChildren();
    return std::abs(startTouchY - point.y) > tapSlop;
}

void UIScrollView::pull(float step) {
    // How far the content is already past the end it is being pulled towards. With an area of 132,
    // contents of 200 and an offset of -80, pulling up gives 132 - 200 + 80 = 12.
    const float overshoot = step > 0 ? getOffset() : getSize().height - contentHeight - getOffset();
    // The pull weakens with the overshoot: at 10 of the band's 20, a step moves the content by
    // half its length.
    content->setPosition({0, getOffset() + step * flerp(1, 0, overshoot / rubberBand)});
}

bool UIScrollView::onWheel(engine::Vec2 pointer, float notches, engine::Vec2 offset) {
    if (!isVisible() || !getBounds().contains(pointer + offset))
        return false;
    // The turn is used up without scrolling. The check for rows also guards the call of front()
    // below.
    if (contentHeight < getSize().height || dragging || rows.empty())
        return true;
    // A list of one long text moves by a few of its lines.
    const float row = std::min(rows.front()->getHeight(), getSize().height / 3);
    content->stopAllActions();
    // With rows 30 high, five notches count as three and make 90 steps of 1. The last step is
    // whatever is left, so the sum ends at exactly 0.
    for (float left = row * std::clamp(notches, -mostNotches, mostNotches); left != 0;) {
        const float step = std::clamp(left, -wheelStep, wheelStep);
        pull(step);
        left -= step;
    }
    disableHiddenChildren();
    actionUp();
    return true;
}

void UIScrollView::actionUp() {
    dragging = false;
    content->stopAllActions();
    if (getOffset() != getRestingOffset())
        content->run(ScrollAndHideChildren::create(getRestingOffset(), *this));
}

float UIScrollView::getRestingOffset() const {
    // For an area of 132 and contents of 200 the limits are -68 and 0: -80 rests at -68, 10 at 0,
    // and -30 stays. Contents that fit rest at 0.
    return fclamp(std::min(getSize().height - contentHeight, 0.f), 0, getOffset());
}

void UIScrollView::disableHiddenChildren() {
    for (const engine::NodePtr& row : content->getChildren())
        updateVisibility(*row);
}

void UIScrollView::updateVisibility(engine::Node& row) const {
    const engine::Rect bounds = row.getBounds();
    // A row that just touches an edge counts as visible: at offset -50, one that ends at 50 is
    // shown and one that ends at 49 is hidden.
    row.setVisible(getOffset() + bounds.bottom() >= 0 && getOffset() + bounds.y <= getSize().height);
}
