#pragma once

#include "adapter/entity/Sprite.h"

class Text;

namespace objects {
class Item;
}

/// One row of the shop: a stack of the stash, and what one piece of it fetches.
class ShopListItem : public Sprite {
public:
    ShopListItem(float x, float y, const Shared<objects::Item>& item, bool light);

    /// The stash's own stack.
    const Shared<objects::Item>& getItem() const { return item; }
    void refreshQuantity();

private:
    Shared<objects::Item> item;
    Shared<Text> name;
};
