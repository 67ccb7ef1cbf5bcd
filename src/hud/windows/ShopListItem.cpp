/*
 * Lays out one row from a stack: name with count, picture, coin and price. The name text alone is
 * kept, since it carries the count; the price is written once.
 */
#include "hud/windows/ShopListItem.h"

#include "hud/IconSet.h"
#include "hud/windows/ItemList.h"
#include "util/Utils.h"

ShopListItem::ShopListItem(float x, float y, const Shared<objects::Item>& item, bool light)
    : Sprite(x, y, picture(itemList::rowPicture(light))), item(item),
      name(itemList::makeRowText(80, itemList::countedName(*item), HAlign::Center)) {
    attachChild(name);
    add<TiledSprite>(2, 2, item->getTextureRegion());
    add<Sprite>(155, itemList::rowMiddle, picture(IconSet::GOLD))->setAnchor(0.5f, 0.5f);
    attachChild(itemList::makeRowText(165, toString(item->value), HAlign::Left));
}

// The count is read from the shared stack, so change the stack before calling this.
void ShopListItem::refreshQuantity() {
    name->setText(itemList::countedName(*item));
}
