/*
 * Passes the touches of a window on to its scroll views and buttons. A touch goes to the views
 * first, so that the rows are moved and shown or hidden before the buttons are asked. The buttons
 * are kept sorted by priority, and the first to accept a touch ends the search. Rows of a scroll
 * view are in that same list, though they are attached to the view and not to the window.
 */
#include "adapter/widgets/UIWindow.h"

#include "adapter/entity/Text.h"
#include "adapter/entity/scene/Scene.h"
#include "app/Shortcuts.h"
#include "balloon/TipBalloonManager.h"

#include <algorithm>

UIWindow::UIWindow(float x, float y, Scene* scene, const std::string& image)
    : Sprite(x, y, picture(image)), scene(scene) {}

void UIWindow::show() {
    shown = true;
    // The window must already be held by a shared pointer, so this cannot be called from a
    // constructor.
    scene->registerTouchArea(shared_from_this());
}

void UIWindow::close() {
    TipBalloonManager::s_instance->clearTips();
    shown = false;
    scene->unregisterTouchArea(shared_from_this());
    // Detaching comes last, since the parent's reference may be the one that keeps the window
    // alive.
    detachSelf();
}

Shared<UIButton> UIWindow::addButton(float x, float y, const std::string& image, Callback callback, int priority) {
    auto button = make<UIButton>(x, y, image, std::move(callback));
    // Set before the button is listed, because its place is found by priority. A later change
    // would leave the list unsorted, and the search in activateButton relies on its order.
    button->priority = priority;
    addButton(button);
    return button;
}

void UIWindow::addButton(const Shared<UIButton>& button) {
    attachChild(button);
    activateButton(button);
}

void UIWindow::addButtonBelowList(float x, const std::string& image, Callback callback) {
    constexpr int beforeRows = 2;
    addButton(x, 220, image, std::move(callback), beforeRows);
}

void UIWindow::activateButton(const Shared<UIButton>& button) {
    // After those of its priority, as a stable sort would put it. Sorting anew for each row made a saved list of
    // thousands take minutes to load.
    buttons.insert(std::ranges::upper_bound(buttons, button, sortButtonPriority), button);
}

void UIWindow::deactivateButton(const Shared<UIButton>& button) {
    // The copy matters when the argument is itself an element of the list: erasing shifts the
    // elements, and the value compared against would change on the way.
    std::erase(buttons, Shared<UIButton>(button));
}

void UIWindow::removeButton(const Shared<UIButton>& button) {
    detachChild(button);
    deactivateButton(button);
}

void UIWindow::detachAllButtonsAndSprites() {
    buttons.clear();
    detachChildren();
}

void UIWindow::addScrollView(const std::shared_ptr<UIScrollView>& view) {
    scrollViews.push_back(view);
    attachChild(view);
}

void UIWindow::removeAllScrollViews() {
    for (const auto& view : std::exchange(scrollViews, {})) {
        view->clearContents();
        view->removeFromParent();
    }
}

void UIWindow::addRow(UIScrollView& view, const Shared<UIButton>& row) {
    // The height is read before addChild raises it: the first row lands at 0 and, if it is 30
    // high, the next at 30.
    row->setPosition(0, view.getContentHeight());
    view.addChild(row);
    activateButton(row);
}

Shared<Text> UIWindow::setTitle(const std::string& title) {
    Shared<Text> text = makeWindowTitle(getWidth() / 2, 55, title);
    attachChild(text);
    return text;
}

void UIWindow::updateScrollViews(const TouchEvent& event) {
    for (const auto& view : scrollViews)
        if (view->onTouch(event))
            for (const Shared<UIButton>& button : buttons)
                button->unHover();
}

bool UIWindow::onAreaTouched(const TouchEvent& event) {
    updateScrollViews(event);
    // A copy, since a callback may rebuild the list.
    const std::vector<Shared<UIButton>> asked = buttons;
    for (const Shared<UIButton>& button : asked)
        if (button->checkButtonAction(event))
            break;
    // All the buttons are gone through again, those after the accepting one included. A release
    // ends the hover of each, a move that of the buttons it has left.
    for (const Shared<UIButton>& button : asked)
        if (event.isUp() || (event.isMove() && !button->isUnder(event)))
            button->unHover();
    return true;
}

bool UIWindow::onAreaWheeled(engine::Vec2 screenPoint, float notches) {
    // Like the touches, the point is taken as the window's own, which lies at the origin of its scene.
    return std::ranges::any_of(std::vector(scrollViews),
                               [&](const auto& view) { return view->onWheel(screenPoint, notches); });
}

Shared<Text> makeWindowTitle(float x, float y, const std::string& title) {
    return tinted(make<Text>(x, y, boldFont(), title, engine::Size{260, 20}, HAlign::Center, VAlign::Center, 14),
                  colors::title);
}
