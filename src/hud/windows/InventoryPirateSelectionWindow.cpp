/*
 * Lists pirates, either the mission team or the whole island's, and opens the equipment window for
 * the one picked. show() fills the list and close() empties it, so each showing reflects the
 * current pirates.
 */
#include "hud/windows/InventoryPirateSelectionWindow.h"

#include "app/Shortcuts.h"
#include "hud/MainHUD.h"
#include "hud/windows/BeingListItem.h"
#include "island/GameScene.h"

InventoryPirateSelectionWindow::InventoryPirateSelectionWindow(Scene* scene) : UIWindow(scene) {
    addButtonBelowList(203, "cancel_button.png", [this] { cancelCallback(); });
    setTitle(localized("pirateSelectionWindowTitle"));
    addScrollView(list);
}

void InventoryPirateSelectionWindow::show(bool onlyTeam) {
    // Kept for the callbacks: picking hands it on to the equipment window, and cancelling uses it
    // to decide whether to open the tactics map.
    teamOnly = onlyTeam;
    for (const Shared<creatures::Pirate>& pirate : teamOnly ? hub().getMissionTeam() : island().getPirates()) {
        const auto row = make<BeingListItem>(pirate);
        row->setCallback([this, pirate] { okCallback(pirate); });
        addRow(*list, row);
        rows.push_back(row);
    }
    UIWindow::show();
}

void InventoryPirateSelectionWindow::close() {
    list->removeAllChildren();
    // Taking the rows off the list does not switch off their buttons, so each is deactivated as
    // well.
    for (const Shared<BeingListItem>& row : std::exchange(rows, {}))
        deactivateButton(row);
    mainHud().onUIWindowClose();
    UIWindow::close();
}

void InventoryPirateSelectionWindow::okCallback(const Shared<creatures::Pirate>& pirate) {
    close();
    mainHud().attachEquipmentWindow(pirate, teamOnly);
}

void InventoryPirateSelectionWindow::cancelCallback() {
    close();
    if (teamOnly)
        mainHud().attachTacticsMap({});
}
