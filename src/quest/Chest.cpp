/*
 * Opening a chest plays its sound, hands the id of an item, if there is one, to the island, and
 * posts a message with the item's name or the text for an empty chest.
 */
#include "quest/Chest.h"

#include "app/Shortcuts.h"
#include "engine/LineBreaks.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "objects/Item.h"

namespace quest {

void Chest::open() const {
    playSound("R::id::fxChest");
    if (item)
        island().addChestLootItem(item->getItemId());
    const std::string contents = item ? item->getName() + " ." : localized("bottleMessageEmptyChest");
    mainHud().addMessage(engine::joinWords(localized("bottleMessageFoundChest"), contents));
}

} // namespace quest
