#pragma once

#include "adapter/widgets/UIWindow.h"
#include "objects/Item.h"

namespace creatures {
class Pirate;
}

/// One pirate with its five item slots; a slot's row leads to the inventory window of its type.
class EquipmentWindow : public UIWindow {
public:
    explicit EquipmentWindow(Scene* scene) : UIWindow(scene) {}

    using UIWindow::show;
    /// The flag tells which crew picker the back button leads to.
    void show(const Shared<creatures::Pirate>& wearer, bool onlyTeam);
    void close() override;

    const Shared<creatures::Pirate>& getPirate() const { return pirate; }

private:
    void addList();
    void openInventory(objects::Item::ITEM_TYPE type);
    void backToPirateSelection();

    Shared<creatures::Pirate> pirate;
    bool teamOnly = false;
};
