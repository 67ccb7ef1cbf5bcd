#pragma once

#include "util/Shared.h"

namespace objects {
class Item;
}

namespace quest {

/// A chest that the crew finds on its voyage; it holds one item or nothing.
class Chest {
public:
    explicit Chest(Shared<objects::Item> item = {}) : item(std::move(item)) {}

    bool isEmpty() const { return !item; }
    const Shared<objects::Item>& getItem() const { return item; }
    void setItem(const Shared<objects::Item>& value) { item = value; }
    /// Announces the find. The island keeps it as loot, which is paid only if the quest is won.
    void open() const;

private:
    Shared<objects::Item> item;
};

} // namespace quest
