/*
 * Shows a pirate's overview and a list of five item rows, and leads on to other windows. The
 * content is added on show and removed on close, so showing twice without closing would add it
 * twice. Both ways out close this window first and then ask the main HUD for the next one, passing
 * the crew flag along.
 */
#include "hud/windows/EquipmentWindow.h"

#include "app/Shortcuts.h"
#include "balloon/TipBalloonManager.h"
#include "creatures/Pirate.h"
#include "hud/MainHUD.h"
#include "hud/windows/EquipmentListItem.h"
#include "hud/windows/ItemList.h"
#include "hud/windows/PirateOverview.h"

using objects::Item;

void EquipmentWindow::show(const Shared<creatures::Pirate>& wearer, bool onlyTeam) {
    UIWindow::show();
    teamOnly = onlyTeam;
    addButton(203, 220, "previous_button.png", [this] { backToPirateSelection(); });
    // Without a pirate the window has just its back button, and the pirate shown before is kept.
    if (!wearer)
        return;

    pirate = wearer;
    setTitle(pirate->getName());
    add<PirateOverview>(*pirate);
    addList();
    TipBalloonManager::s_instance->attachTipAt(118, 128, getScene(), "tip-equipment-window");
}

void EquipmentWindow::close() {
    UIWindow::close();
    detachAllButtonsAndSprites();
}

void EquipmentWindow::addList() {
    constexpr float left = 106;
    float y = 120;
    for (const Item::ITEM_TYPE type : {Item::WEAPON, Item::HEAD, Item::BODY, Item::HAND_FEET, Item::POCKET}) {
        const Callback open = [this, type] { openInventory(type); };
        addButton(make<EquipmentListItem>(left, y, pirate->getItemOfType(type), itemList::slotPicture(type), true, open,
                                          false));
        y += itemList::rowHeight;
    }
    // After the loop y lies one row height below the top of the last row, where the bottom edge
    // joins on.
    addSprite(left, y, itemList::bottomEdgePicture);
}

void EquipmentWindow::openInventory(Item::ITEM_TYPE type) {
    close();
    mainHud().attachInventoryWindow(type, pirate, teamOnly);
}

void EquipmentWindow::backToPirateSelection() {
    close();
    mainHud().attachInventoryPirateSelectionWindow(teamOnly);
}
