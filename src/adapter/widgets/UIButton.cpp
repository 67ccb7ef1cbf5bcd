#include "adapter/widgets/UIButton.h"

#include "app/Shortcuts.h"

namespace {

/// The part of a row that is scrolled out of its list cannot be seen, so it cannot be pressed.
bool isClippedAway(const engine::Node& node, engine::Vec2 point) {
    for (const engine::Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        const engine::Size size = ancestor->getSize();
        if (ancestor->clipsChildren() && !ancestor->toScene().bounds({0, 0, size.width, size.height}).contains(point))
            return true;
    }
    return false;
}

} // namespace

UIButton::UIButton(float x, float y, const std::string& image, Callback callback)
    : Sprite(x, y, picture(image)), callback(std::move(callback)) {}

bool UIButton::checkButtonAction(const TouchEvent& event) {
    if (!isVisible() || hidden || isParentHidden() || !isUnder(event) || isClippedAway(*getNode(), event.getPoint()))
        return false;
    if (event.isDown())
        hover();
    if (!event.isUp() || !hovered)
        return false;

    unHover();
    // A copy, since the callback may replace itself.
    const Callback action = callback;
    if (action)
        action();
    return !action.empty();
}

void UIButton::hover() {
    hovered = true;
    setColor(selectColor);
}

void UIButton::unHover() {
    // A selected row keeps its tint, but it too must forget a touch that has left it or has scrolled the list.
    const bool wasHovered = std::exchange(hovered, false);
    if (selected)
        return;
    if (wasHovered)
        playSound("R::id::fxButton1");
    setColor(colors::white);
}

void UIButton::select() {
    setColor(selectColor);
    hovered = false;
    selected = true;
}

void UIButton::unselect() {
    setColor(colors::white);
    hovered = false;
    selected = false;
}

void UIButton::hide() {
    setVisible(false);
    hidden = true;
}

void UIButton::unhide() {
    setVisible(true);
    hidden = false;
}

void UIButton::disable() {
    unselect();
    hidden = true;
}

bool UIButton::isParentHidden() const {
    const engine::Node* parentNode = getNode()->getParent();
    return parentNode && !parentNode->isVisible();
}

bool sortButtonPriority(const Shared<UIButton>& a, const Shared<UIButton>& b) {
    return a->priority > b->priority;
}
