/*
 * Draws a titled panel and sets added buttons on one fixed row, calling a hook for sub-classes
 * after each is attached.
 */
#include "hud/controls/Window.h"

#include "adapter/widgets/UIWindow.h"
#include "app/Shortcuts.h"
#include "pools/IconPool.h"

namespace hud::controls {
namespace {

constexpr float buttonRowY = 182;

} // namespace

Window::Window(const std::string& titleText)
    : Sprite(90, 33, 300, 240, icons().getWindow()), title(makeWindowTitle(getWidth() / 2, 14, titleText)) {
    Sprite::attachChild(title);
}

void Window::addButton(const Shared<Sprite>& button) {
    // With the panel at x = 90, a button 40 wide goes to x = 110.
    button->setPosition(getX() + button->getWidth() / 2, buttonRowY);
    attachChild(button);
    onAddButton();
}

} // namespace hud::controls
