/*
 * Builds one list row for a pirate or a plain warrior. Both public constructors pass their
 * caption, spacing and portrait place to the private one, which draws everything the two rows
 * share.
 */
#include "hud/windows/BeingListItem.h"

#include "adapter/entity/Text.h"
#include "adapter/widgets/UIWindow.h"
#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "hud/IconSet.h"

BeingListItem::BeingListItem(const Shared<creatures::Pirate>& pirate)
    : BeingListItem(pirate, pirate->getName() + ", " + pirate->getLevelString(), 45, {8, 2},
                    creatures::Pirate::portraitTile) {
    // stats exists by now, since the delegated constructor has run to its end; sailing is added
    // after the values from setWarrior.
    stats->icon(IconSet::SAILING, pirate->getSailing());
}

BeingListItem::BeingListItem(const Shared<creatures::Warrior>& warrior)
    : BeingListItem(warrior, warrior->getName(), 50, {1, 3}, 0) {}

BeingListItem::BeingListItem(const Shared<creatures::Warrior>& warrior, const std::string& caption, float statSpacing,
                             engine::Vec2 portraitPosition, int portraitTile)
    : UIButton(0, 0, "singleListItem.png"), being(warrior) {
    setSelectColor(UIWindow::LIST_ITEM_SELECT_COLOR);
    tinted(add<Text>(37, 2, boldFont(), caption, engine::Size{250, 15}, HAlign::Left, VAlign::Top, 12), colors::black);
    stats = add<IconSet>(37, 17, engine::Vec2{statSpacing, 0});
    stats->setWarrior(warrior);
    addSprite(18, 18, "detailMiniIconBack.png")->setAnchor(0.5f, 0.5f);
    // The row gets its own copy of the region, so that choosing a tile here does not change the
    // picture of the creature itself.
    add<TiledSprite>(portraitPosition.x, portraitPosition.y, warrior->getTextureRegion()->deepCopy())
        ->setCurrentTileIndex(portraitTile);
}

Shared<creatures::Pirate> BeingListItem::getPirate() const {
    return as<creatures::Pirate>(being);
}
