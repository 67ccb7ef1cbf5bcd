#pragma once

#include "adapter/entity/AnimatedSprite.h"

namespace pools {

/// The shared art of the HUD and its windows. Every call hands out a region or sprite of the caller's own.
class IconPool {
public:
    /// The bonus sheets, the enemy ship and the chest belong to getSprite, all others to getIcon.
    enum Code {
        HEALTH = 0,
        STAMINA,
        POWER,
        DEXTERITY,
        LUCK,
        SAILING,
        BONUS_HEALTH,
        BONUS_STAMINA,
        BONUS_POWER,
        BONUS_DEXTERITY,
        BONUS_LUCK,
        BONUS_SAILING,
        HEALTH_BAR = 16,
        EQUIPMENT_WINDOW_TOP,
        EQUIPMENT_WINDOW_BOTTOM,
        /// The five item types follow in their own order.
        ITEM_TYPES,
        DETAIL_MINI_ICON_BACK = 24,
        PROGRESS_EVIL_SHIP,
        PROGRESS_CHEST,
        PROGRESS_ISLAND_1,
        PROGRESS_ISLAND_2,
        PROGRESS_ISLAND_3,
        LIST_WINDOW_TOP,
        WINDOW_TOP,
        GOLD,
        EVENT_ARROW,
        ZIPFEL = 35,
        FAME,
    };
    enum ButtonStyle { OK_BUTTON, CANCEL_BUTTON, DELETE_BUTTON, BUILDINGS_BUTTON, HOUSE_BUTTON, TREE_BUTTON };

    /// Empty for a code that is not an icon's.
    Shared<Sprite> getIcon(int code) const;
    /// 0 stamina, 1 power, 2 dexterity, 3 luck, 4 sailing.
    Shared<Sprite> getStatisticIcon(int stat) const;
    /// A bonus sheet is centred on the point.
    Shared<AnimatedSprite> getSprite(int code, const util::Point& point = {}) const;

    /// An unknown style gives the ok button.
    Shared<TiledTextureRegion> getButton(int style) const;
    Shared<TiledTextureRegion> getButton() const;
    Shared<TiledTextureRegion> getWindow() const;
    Shared<TiledTextureRegion> getWindowButton() const;
    Shared<TiledTextureRegion> getListItem() const;
    Shared<TiledTextureRegion> getDarkPixel() const;
    Shared<TiledTextureRegion> getBattleMenuButton() const;
    Shared<TiledTextureRegion> getHudDetailBack() const;
    Shared<TiledTextureRegion> getBuildMenuDarkener() const;
    Shared<TiledTextureRegion> getBuildMenuDetailFrame() const;
    Shared<TiledTextureRegion> getBuildMenuSelectFrame() const;
    Shared<TiledTextureRegion> getSeagullTexture() const;

    Shared<Sprite> getPirateDetailBar() const;
    Shared<TiledSprite> getPirateSelectionList() const;
    Shared<TiledSprite> getEmptyPirateSelectionList() const;
    Shared<TiledSprite> getListEntry() const;
};

} // namespace pools
