#pragma once

#include "adapter/entity/TiledSprite.h"
#include "hud/controls/Window.h"

#include <array>

namespace hud::controls {
class UnlockedItem;
}

namespace hud::windows {

/// Shows what a story quest has unlocked, each kind of reward in a frame of its own. The HUD grants them.
class AfterQuestWindow : public controls::Window {
public:
    AfterQuestWindow();

    /// An unknown id leaves its frame empty.
    void addShip(const std::string& id);
    void addBuilding(const std::string& id) { addPanel(BUILDING, id); }
    void addBuilding2(const std::string& id) { addPanel(BUILDING2, id); }
    void addDecoration(const std::string& id) { addPanel(DECORATION, id); }
    void addEvent(const std::string& eventReward);
    void addItem(const std::string& id);
    void clearContents();

    bool onAreaTouched(const TouchEvent& event) override;

private:
    /// In reading order.
    enum Slot { SHIP, BUILDING, DECORATION, EVENT, BUILDING2, ITEM, SLOT_COUNT };

    void addPanel(Slot slot, const std::string& id);
    /// The entry is placed in its frame, with its picture where the entry puts it.
    Shared<controls::UnlockedItem> fill(Slot slot, const Shared<TiledTextureRegion>& region, const std::string& name);

    std::array<Shared<controls::UnlockedItem>, SLOT_COUNT> unlockedItems;
    Shared<TiledSprite> okButton;
    bool okButtonPressed = false;
};

} // namespace hud::windows
