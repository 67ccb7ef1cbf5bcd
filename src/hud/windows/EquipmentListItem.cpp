/*
 * Builds one list row from a slot picture, a name and five bonus figures in fixed columns. A
 * missing item still gives a complete row, with a placeholder name and dashes, but no item
 * picture.
 */
#include "hud/windows/EquipmentListItem.h"

#include "adapter/widgets/UIWindow.h"
#include "app/Shortcuts.h"
#include "hud/windows/ItemList.h"

#include <array>

namespace {

constexpr float firstBonusX = 160;
constexpr float bonusSpacing = 24;

// The order sets the columns: stamina at x 160, power at 184, dexterity at 208, luck at 232 and
// sailing at 256. No item gives five zeros.
std::array<int, 5> bonusesOf(const Shared<objects::Item>& item) {
    if (!item)
        return {};
    return {item->getStamina(), item->getPower(), item->getDexterity(), item->getLuck(), item->getSailing()};
}

// A negative number brings its own sign, so 3 becomes "+3", -2 stays "-2" and 0 becomes "--".
std::string bonusText(int bonus) {
    if (bonus == 0)
        return "--";
    return (bonus > 0 ? "+" : "") + toString(bonus);
}

std::string nameOf(const Shared<objects::Item>& item, bool showQuantity) {
    if (!item)
        return localized("no-item-attached");
    return showQuantity ? itemList::countedName(*item) : item->getName();
}

} // namespace

EquipmentListItem::EquipmentListItem(float x, float y, const Shared<objects::Item>& item,
                                     const std::string& slotPicture, bool light, Callback callback, bool showQuantity)
    : UIButton(x, y, itemList::rowPicture(light), std::move(callback)), item(item) {
    setSelectColor(UIWindow::LIST_ITEM_SELECT_COLOR);
    addSprite(2, 2, slotPicture);
    attachChild(itemList::makeRowText(98, nameOf(item, showQuantity), HAlign::Center));

    float bonusX = firstBonusX;
    for (const int bonus : bonusesOf(item)) {
        tinted(add<Text>(bonusX, itemList::rowMiddle, pools::Fonts::normalFile, bonusText(bonus), 12, HAlign::Center,
                         VAlign::Center),
               colors::black);
        bonusX += bonusSpacing;
    }

    if (item)
        add<TiledSprite>(21, 2, item->getTextureRegion());
}
