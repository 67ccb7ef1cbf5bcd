/*
 * Supplies the pictures and texts that item lists are built from, so that lists in different
 * windows look alike. The functions keep no state, and each sprite or text returned is new and
 * still has to be attached by the caller.
 */
#include "hud/windows/ItemList.h"

#include "app/Shortcuts.h"

namespace itemList {

const char* rowPicture(bool light) {
    return light ? "listItemThinLight.png" : "listItemThinDark.png";
}

const char* slotPicture(objects::Item::ITEM_TYPE type) {
    // Indexed by item type, so the order must match objects::Item::ITEM_TYPE.
    constexpr const char* pictures[objects::Item::typeCount] = {"iconWeapon.png", "iconHead.png", "iconBody.png",
                                                                "iconHand.png", "iconPocket.png"};
    return pictures[type];
}

std::string countedName(const objects::Item& item) {
    return toString(item.getQuantity()) + "x " + item.getName();
}

Shared<Text> makeRowText(float x, const std::string& text, HAlign alignment) {
    return tinted(make<Text>(x, rowMiddle, normalFont(), text, engine::Size{111, 21}, alignment, VAlign::Center, 12),
                  colors::black);
}

Shared<Sprite> makeBottomEdge(float y) {
    auto edge = make<Sprite>(0, 0, picture(bottomEdgePicture));
    // Centres the edge across the list and on the line y: one 252 wide and 10 high, with y = 95,
    // goes to 10, 90.
    edge->setPosition((width - edge->getWidth()) / 2, y - edge->getHeight() / 2);
    return edge;
}

Shared<Text> makeEmptyMessage(const std::string& key) {
    return tinted(make<Text>(240, 160, boldFont(), localized(key), 12, 150, HAlign::Center, VAlign::Center),
                  colors::black);
}

} // namespace itemList
