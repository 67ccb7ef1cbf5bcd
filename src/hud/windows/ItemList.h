#pragma once

#include "adapter/entity/Text.h"
#include "objects/Item.h"

/// What the item lists of the equipment window, the inventory windows and the shop have in common.
namespace itemList {

constexpr float rowHeight = 19;
constexpr float rowMiddle = 10;
constexpr float width = 272;
constexpr const char* bottomEdgePicture = "listItemBottom.png";

const char* rowPicture(bool light);
const char* slotPicture(objects::Item::ITEM_TYPE type);

/// "3x Cutlass".
std::string countedName(const objects::Item& item);

/// The black text of a row's column, vertically centred in the row.
Shared<Text> makeRowText(float x, const std::string& text, HAlign alignment);
/// The line that closes a scrolling list whose rows end at y.
Shared<Sprite> makeBottomEdge(float y);
/// Stands in the middle of the window in place of an empty list.
Shared<Text> makeEmptyMessage(const std::string& key);

} // namespace itemList
