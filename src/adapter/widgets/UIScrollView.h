#pragma once

#include "adapter/entity/Sprite.h"

/// A clipped column of rows that is dragged up and down, with a rubber band at either end. Its owner feeds it the
/// touches and the turns of a mouse wheel. Rows wholly outside the area are invisible, so they cannot be pressed.
class UIScrollView : public engine::Node {
public:
    static std::shared_ptr<UIScrollView> create(float x, float y, engine::Size size);

    void setScrollArea(float x, float y, engine::Size size);
    /// Place the row first, usually at (0, getContentHeight()). The view holds it until it is cleared.
    void addChild(const Shared<Sprite>& row);
    float getContentHeight() const { return contentHeight; }
    /// 0 at the top of the list, negative when scrolled down.
    float getOffset() const { return content->getPosition().y; }
    /// Keeps the offset, as far as the rows that are added next allow.
    void clearContents(engine::Actions actions = engine::Actions::Stop);
    /// Clears the rows and scrolls back to the top.
    void removeAllChildren(engine::Actions actions = engine::Actions::Stop) override;

    /// The offset brings the touch into the parent's coordinates. True once a drag has gone too far to be a tap.
    bool onTouch(const TouchEvent& event, engine::Vec2 offset = {});
    /// Scrolls by about a row a notch, as far as a drag would go, when the pointer is over the area; positive notches
    /// bring the top of the list nearer. True when the pointer is over the area, so that the turn zooms nothing.
    bool onWheel(engine::Vec2 pointer, float notches, engine::Vec2 offset = {});
    void disableHiddenChildren();

    bool clipsChildren() const override { return true; }

private:
    class ScrollAndHideChildren;

    void actionDown(engine::Vec2 point);
    bool actionMove(engine::Vec2 point);
    void actionUp();
    /// Moves the content as a finger would, the rubber band included.
    void pull(float step);
    float getRestingOffset() const;
    void updateVisibility(engine::Node& row) const;

    engine::NodePtr content = std::make_shared<engine::Node>();
    std::vector<Shared<Sprite>> rows;
    float contentHeight = 0;
    float startTouchY = 0;
    float lastTouchY = 0;
    bool dragging = false;
};
