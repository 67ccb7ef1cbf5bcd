/*
 * Builds its rows anew from the stacks of the HUD's inventory windows at each showing, and takes
 * them down on closing. A sale changes the stack itself and pays the island. While pieces remain,
 * the row just rewrites its count; the last piece has the whole list rebuilt. The sell buttons
 * double as the record of whether there are rows.
 */
#include "hud/windows/ShopWindow.h"

#include "app/Shortcuts.h"
#include "hud/MainHUD.h"
#include "hud/windows/InventoryWindow.h"
#include "hud/windows/ItemList.h"
#include "hud/windows/ShopListItem.h"
#include "island/GameScene.h"

namespace {

constexpr Color sellTextColor{1, 203 / 255.f, 153 / 255.f};

} // namespace

ShopWindow::ShopWindow(Scene* scene) : UIWindow(scene) {
    setTitle(localized("menuShopButton"));
    addButtonBelowList(203, "cancel_button.png", [this] { cancelCallback(); });
}

// Each showing needs a close before the next, since addItemList adds to what is there.
void ShopWindow::show() {
    UIWindow::show();
    addItemList();
}

void ShopWindow::close() {
    UIWindow::close();
    cleanupSprites();
}

void ShopWindow::cancelCallback() {
    close();
    mainHud().onUIWindowClose();
}

void ShopWindow::addItemList() {
    const auto list = UIScrollView::create(105, 85, {itemList::width, 130});
    addScrollView(list);

    // All the stashes flow into one list: the content height carries on from one to the next.
    for (const Shared<InventoryWindow>& stash : mainHud().getInventoryWindows()) {
        // The shades alternate by place in the stash, so a row keeps its own when another is sold out.
        bool light = false;
        for (const Shared<objects::Item>& stack : stash->getItems()) {
            // A stack may stand in the stash with nothing left in it; it gets no row.
            if (stack->getQuantity() > 0) {
                const auto row = make<ShopListItem>(0, list->getContentHeight(), stack, light);
                addSellButton(*row);
                list->addChild(row);
            }
            light = !light;
        }
    }

    // Each row has added one button, so no buttons means no rows. This holds only if
    // cleanupSprites has emptied the vector before a rebuild.
    if (sellButtons.empty())
        attachNoItemMessage();
    else
        list->addChild(itemList::makeBottomEdge(list->getContentHeight()));
}

void ShopWindow::attachNoItemMessage() {
    noItemsMessage = itemList::makeEmptyMessage("no-items-available-shop");
    attachChild(noItemsMessage);
}

void ShopWindow::addSellButton(ShopListItem& row) {
    // The action refers to the row without owning it, so it may run only while the row is alive.
    const auto button = row.add<UIButton>(200, 1, "sellButton.png", [this, &row] { sellItem(row); });
    tinted(button->add<Text>(34, 8, normalFont(), localized("sell-button"), engine::Size{50, 16}, HAlign::Center,
                             VAlign::Center, 12),
           sellTextColor);
    // The button is the row's child, not the window's, so it is switched on by hand and noted for
    // cleanupSprites to switch off.
    activateButton(button);
    sellButtons.push_back(button);
}

// Serves both closing and rebuilding. The message is there only when the list was empty, hence the
// test.
void ShopWindow::cleanupSprites() {
    removeAllScrollViews();
    for (const Shared<UIButton>& button : std::exchange(sellButtons, {}))
        deactivateButton(button);
    if (noItemsMessage)
        detachChild(std::exchange(noItemsMessage, {}));
}

void ShopWindow::sellItem(ShopListItem& row) {
    // This is the stash's own stack, so the sale shows in the inventory too. From three pieces
    // worth 10 each, one tap pays 10 and leaves two.
    objects::Item& stack = *row.getItem();
    stack.decrementQuantity();
    island().addMoney(stack.value);
    if (stack.getQuantity() > 0) {
        row.refreshQuantity();
        return;
    }
    // This drops the row whose button is calling; the scroll view keeps it alive until the frame ends.
    cleanupSprites();
    addItemList();
}
