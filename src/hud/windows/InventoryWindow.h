#pragma once

#include "adapter/widgets/UIRadioGroup.h"
#include "adapter/widgets/UIWindow.h"
#include "hud/windows/EquipmentListItem.h"
#include "objects/Item.h"

#include <utility>

namespace creatures {
class Pirate;
}

/// The stash of one item type, and the window in which a pirate's item of that type is chosen from it.
class InventoryWindow : public UIWindow {
public:
    using Items = std::vector<Shared<objects::Item>>;

    InventoryWindow(objects::Item::ITEM_TYPE type, Scene* scene);

    /// A stack stops at Item::maxQuantity. An unknown id, or a count below 1, adds nothing.
    void addQuantity(const std::string& itemId, int count);
    void decrementQuantity(const std::string& itemId);
    /// The stash's own stacks in order of arrival, sold-out ones included.
    const Items& getItems() const { return items; }
    /// The id and quantity of every stack that is not sold out.
    std::vector<std::pair<std::string, int>> getItemPairs() const;

    using UIWindow::show;
    /// The flag is only handed back to the equipment window.
    void show(const Shared<creatures::Pirate>& wearer, bool onlyTeam);
    void close() override;

    const std::vector<Shared<EquipmentListItem>>& getRows() const { return rows.getItems(); }

private:
    Shared<objects::Item> findStack(const std::string& itemId) const;
    int getQuantity(const std::string& itemId) const;
    Items buildInclusiveItemList() const;

    void addList();
    void attachNoItemMessage();
    void showOverview();
    void selectPiratesItem();
    void onItemSelected();
    void swapPiratesItem();
    void backToEquipmentWindow();

    Items items;
    objects::Item::ITEM_TYPE type = objects::Item::WEAPON;
    Shared<creatures::Pirate> pirate;
    bool teamOnly = false;
    UIRadioGroup<Shared<EquipmentListItem>> rows{[this](const Shared<EquipmentListItem>&) { onItemSelected(); }, 1,
                                                 true};
    Shared<Sprite> overview;
    Shared<Sprite> noItemsMessage;
};
