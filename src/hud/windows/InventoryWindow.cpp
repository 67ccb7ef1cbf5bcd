/*
 * Keeps the stash of one item type as stacks, and lets a pirate swap the worn item for one from
 * it. show() builds an overview of the pirate and a list of choices; selecting a row leads to
 * onItemSelected(), which moves pieces between pirate and stash and then brings the selection and
 * overview up to date. The stash outlives each showing, while rows and sprites are dropped by
 * close().
 */
#include "hud/windows/InventoryWindow.h"

#include "app/Shortcuts.h"
#include "balloon/TipBalloonManager.h"
#include "creatures/Pirate.h"
#include "hud/MainHUD.h"
#include "hud/windows/ItemList.h"
#include "hud/windows/PirateOverview.h"
#include "pools/ItemPool.h"

#include <algorithm>

using objects::Item;

namespace {

// Indexed by item type, so the order must match Item::ITEM_TYPE.
constexpr const char* titleKeys[Item::typeCount] = {"inventoryWeaponsTitle", "inventoryHeadTitle", "inventoryBodyTitle",
                                                    "inventoryHandFeetTitle", "inventoryPocketTitle"};

/// Empty for an id that the catalogue lacks.
Shared<Item> makeStack(const std::string& itemId, int quantity) {
    Shared<Item> stack = hub().getItemPool()->getItem(itemId);
    if (stack)
        stack->setQuantity(quantity);
    return stack;
}

// An empty id stands for "no item", so worn and chosen items can be compared without null checks.
std::string idOf(const Shared<Item>& item) {
    return item ? item->getItemId() : "";
}

void discard(Shared<Sprite>& sprite) {
    // The member is emptied as the sprite is detached, so a second call does nothing.
    if (sprite)
        std::exchange(sprite, {})->detachSelf();
}

} // namespace

InventoryWindow::InventoryWindow(Item::ITEM_TYPE type, Scene* scene) : UIWindow(scene), type(type) {
    setTitle(localized(titleKeys[type]));
    addSprite(103, 48, itemList::slotPicture(type));
    addSprite(361, 48, itemList::slotPicture(type));
    addButton(203, 220, "previous_button.png", [this] { backToEquipmentWindow(); });
}

Shared<Item> InventoryWindow::findStack(const std::string& itemId) const {
    const auto found = std::ranges::find(items, itemId, idOf);
    return found == items.end() ? nullptr : *found;
}

int InventoryWindow::getQuantity(const std::string& itemId) const {
    const Shared<Item> stack = findStack(itemId);
    return stack ? stack->getQuantity() : 0;
}

void InventoryWindow::addQuantity(const std::string& itemId, int count) {
    if (count < 1)
        return;
    if (const Shared<Item> stack = findStack(itemId))
        stack->setQuantity(stack->getQuantity() + std::min(count, Item::maxQuantity));
    else if (const Shared<Item> newStack = makeStack(itemId, count))
        items.push_back(newStack);
}

void InventoryWindow::decrementQuantity(const std::string& itemId) {
    // This copy keeps the stack alive while the stash's own pointer is erased.
    const Shared<Item> stack = findStack(itemId);
    if (!stack)
        return;
    stack->decrementQuantity();
    if (stack->getQuantity() == 0)
        std::erase(items, stack);
}

std::vector<std::pair<std::string, int>> InventoryWindow::getItemPairs() const {
    std::vector<std::pair<std::string, int>> pairs;
    for (const Shared<Item>& stack : items)
        if (stack->getQuantity() > 0)
            pairs.emplace_back(stack->getItemId(), stack->getQuantity());
    return pairs;
}

/// What the pirate can choose from. Its own item comes first, counted together with the equal pieces in the stash.
InventoryWindow::Items InventoryWindow::buildInclusiveItemList() const {
    const std::string wornId = idOf(pirate->getItemOfType(type));
    // The worn item gets a stack made for the list; the other choices are the stash's own stacks.
    // A pirate wearing A, with 2 A and 1 B in the stash, is offered 3 A and 1 B.
    Items choices;
    if (!wornId.empty())
        choices.push_back(makeStack(wornId, getQuantity(wornId) + 1));
    for (const Shared<Item>& stack : items)
        if (stack->getQuantity() > 0 && stack->getItemId() != wornId)
            choices.push_back(stack);
    return choices;
}

void InventoryWindow::show(const Shared<creatures::Pirate>& wearer, bool onlyTeam) {
    UIWindow::show();
    // Without a wearer the window opens with neither overview nor list, since both read the
    // pirate.
    if (!wearer)
        return;
    pirate = wearer;
    teamOnly = onlyTeam;
    showOverview();
    addList();
}

void InventoryWindow::close() {
    UIWindow::close();
    discard(overview);
    discard(noItemsMessage);
    // The rows' buttons are switched off while the group still holds the rows; after clear() they
    // could no longer be reached from here.
    for (const Shared<EquipmentListItem>& row : rows.getItems())
        deactivateButton(row);
    rows.clear();
    removeAllScrollViews();
}

void InventoryWindow::showOverview() {
    discard(overview);
    overview = add<PirateOverview>(*pirate);
}

void InventoryWindow::addList() {
    const Items choices = buildInclusiveItemList();
    if (choices.empty()) {
        attachNoItemMessage();
        return;
    }

    const auto list = UIScrollView::create(106, 120, {itemList::width, 95});
    for (const Shared<Item>& item : choices) {
        const auto row = make<EquipmentListItem>(0, 0, item, itemList::slotPicture(type), true, Callback(), true);
        addRow(*list, row);
        rows.push_back(row);
    }
    // The selection can be set only now that all rows are in the group. The bottom edge also waits
    // for them, as it is placed at the height they fill.
    selectPiratesItem();
    list->addChild(itemList::makeBottomEdge(list->getContentHeight()));
    addScrollView(list);
    TipBalloonManager::s_instance->attachTipAt(118, 128, getScene(), "tip-inventory-window");
}

void InventoryWindow::attachNoItemMessage() {
    noItemsMessage = itemList::makeEmptyMessage("no-items-available");
    attachChild(noItemsMessage);
}

void InventoryWindow::selectPiratesItem() {
    const std::string wornId = idOf(pirate->getItemOfType(type));
    for (const Shared<EquipmentListItem>& row : rows.getItems()) {
        // If the pirate wears nothing, the worn id is empty and the rows end up unselected.
        if (row->getItem()->getItemId() == wornId)
            row->select();
        else
            row->unselect();
    }
}

// The rows are not rebuilt: a swap moves pieces between pirate and stash, so the count of an id,
// worn piece included, stays the same.
void InventoryWindow::onItemSelected() {
    TipBalloonManager::s_instance->clearTips();
    swapPiratesItem();
    // The swap may have been refused.
    selectPiratesItem();
    showOverview();
}

void InventoryWindow::swapPiratesItem() {
    const Shared<EquipmentListItem> row = rows.getAnySelectedItem();
    // With no row selected the chosen id is empty, which means the worn item is taken off and
    // nothing replaces it.
    const std::string chosenId = row ? row->getItem()->getItemId() : "";
    const std::string wornId = idOf(pirate->getItemOfType(type));
    // A full stack has no room for the worn piece, which would be lost.
    if (chosenId == wornId || getQuantity(wornId) == Item::maxQuantity)
        return;

    // The worn piece goes back before the new one is placed. Wearing A with 2 A and 1 B in the
    // stash, choosing B leaves 3 A in the stash, B on the pirate and no stack of B.
    if (!wornId.empty()) {
        addQuantity(wornId, 1);
        pirate->removeItem(type);
    }
    if (!chosenId.empty()) {
        // The pirate gets a separate stack of one, so later changes to the stash's stack don't
        // affect the worn item.
        pirate->placeItem(makeStack(chosenId, 1));
        decrementQuantity(chosenId);
    }
}

void InventoryWindow::backToEquipmentWindow() {
    // close() leaves the pirate and the team flag alone, so both can still be handed on.
    close();
    mainHud().attachEquipmentWindow(pirate, teamOnly);
}
