#pragma once

#include "adapter/widgets/UIButton.h"

namespace objects {
class Item;
}

/// One row of the equipment and inventory lists: an item with its five bonuses, or an empty slot.
class EquipmentListItem : public UIButton {
public:
    EquipmentListItem(float x, float y, const Shared<objects::Item>& item, const std::string& slotPicture, bool light,
                      Callback callback, bool showQuantity);

    /// Empty for an empty slot.
    const Shared<objects::Item>& getItem() const { return item; }

private:
    Shared<objects::Item> item;
};
