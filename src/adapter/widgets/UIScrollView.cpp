#include "adapter/widgets/UIScrollView.h"

#include "engine/Actions.h"
#include "util/Utils.h"

namespace {

constexpr float rubberBand = 20;
constexpr float tapSlop = 8;
constexpr float glideSeconds = 0.7f;

} // namespace

/// Glides the content to an offset, showing and hiding rows on the way.
class UIScrollView::ScrollAndHideChildren : public engine::Move {
public:
    ScrollAndHideChildren(float offset, UIScrollView& view)
        : Move(glideSeconds,
               [offset](engine::Vec2 start, float progress) {
                   return (engine::Vec2{0, offset} - start) * progress;
               }),
          view(view) {}

    static engine::ActionPtr create(float offset, UIScrollView& view) {
        return engine::actions::easeExponentialOut(std::make_shared<ScrollAndHideChildren>(offset, view));
    }

private:
    void apply(float progress) override {
        Move::apply(progress);
        view.disableHiddenChildren();
    }

    UIScrollView& view;
};

std::shared_ptr<UIScrollView> UIScrollView::create(float x, float y, engine::Size size) {
    auto view = std::make_shared<UIScrollView>();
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
    contentHeight = std::max(contentHeight, row->getNode()->getPosition().y + row->getHeight());
    updateVisibility(*row->getNode());
}

void UIScrollView::clearContents(engine::Actions actions) {
    content->removeAllChildren(actions);
    for (const Shared<Sprite>& row : std::exchange(rows, {}))
        keepUntilFrameEnd(row);
    contentHeight = 0;

    // A shorter list may follow, and one that fits cannot be dragged back into view.
    content->stopAllActions();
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
    if (contentHeight < getSize().height)
        return false;
    const engine::Vec2 point = event.getPoint() + offset;
    if (event.isDown())
        actionDown(point);
    else if (event.isUp())
        actionUp();
    return event.isMove() && actionMove(point);
}

void UIScrollView::actionDown(engine::Vec2 point) {
    content->stopAllActions();
    startTouchY = lastTouchY = point.y;
    if (getBounds().contains(point))
        dragging = true;
}

bool UIScrollView::actionMove(engine::Vec2 point) {
    if (!dragging)
        return false;
    const float step = point.y - std::exchange(lastTouchY, point.y);
    const float overshoot = step > 0 ? getOffset() : getSize().height - contentHeight - getOffset();
    content->setPosition({0, getOffset() + step * flerp(1, 0, overshoot / rubberBand)});
    disableHiddenChildren();
    return std::abs(startTouchY - point.y) > tapSlop;
}

void UIScrollView::actionUp() {
    dragging = false;
    content->stopAllActions();
    if (getOffset() != getRestingOffset())
        content->run(ScrollAndHideChildren::create(getRestingOffset(), *this));
}

float UIScrollView::getRestingOffset() const {
    return fclamp(std::min(getSize().height - contentHeight, 0.f), 0, getOffset());
}

void UIScrollView::disableHiddenChildren() {
    for (const engine::NodePtr& row : content->getChildren())
        updateVisibility(*row);
}

void UIScrollView::updateVisibility(engine::Node& row) const {
    const engine::Rect bounds = row.getBounds();
    row.setVisible(getOffset() + bounds.bottom() >= 0 && getOffset() + bounds.y <= getSize().height);
}
