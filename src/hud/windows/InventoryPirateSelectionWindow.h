#pragma once

#include "adapter/widgets/UIWindow.h"

class BeingListItem;

namespace creatures {
class Pirate;
}

/// The list from which the pirate to be equipped is picked.
class InventoryPirateSelectionWindow : public UIWindow {
public:
    explicit InventoryPirateSelectionWindow(Scene* scene);

    using UIWindow::show;
    /// The flag is for the formation window: only the mission team is listed, and cancelling leads back there.
    void show(bool onlyTeam);
    void close() override;

    const std::vector<Shared<BeingListItem>>& getRows() const { return rows; }

private:
    void okCallback(const Shared<creatures::Pirate>& pirate);
    void cancelCallback();

    std::vector<Shared<BeingListItem>> rows;
    std::shared_ptr<UIScrollView> list = makeStandardList();
    bool teamOnly = false;
};
