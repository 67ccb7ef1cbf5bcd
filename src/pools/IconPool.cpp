/*
 * Turns codes into new sprites and regions: a code selects a resource key, localized gives the
 * file name for it, and picture cuts the file into columns and rows. getIcon searches a table,
 * whereas getSprite and getButton index arrays whose order has to follow the enums. An unfit code
 * gives an empty pointer, but an unfit button style gives a default.
 */
#include "pools/IconPool.h"

#include "app/Shortcuts.h"

namespace pools {
namespace {

struct Icon {
    int code;
    const char* key;
};

// Searched by code, so the order is free and the gaps in the enum do no harm. The ITEM_TYPES
// offsets follow Item::ITEM_TYPE, where HEAD is 1 and POCKET is 4.
constexpr Icon plainIcons[] = {
    {IconPool::HEALTH, "iconHealthFile"},
    {IconPool::STAMINA, "iconStaminaFile"},
    {IconPool::POWER, "iconPowerFile"},
    {IconPool::DEXTERITY, "iconDexterityFile"},
    {IconPool::LUCK, "iconLuckFile"},
    {IconPool::SAILING, "iconSailingFile"},
    {IconPool::HEALTH_BAR, "iconHealthBarFile"},
    {IconPool::EQUIPMENT_WINDOW_TOP, "equipmentWindowTopFile"},
    {IconPool::EQUIPMENT_WINDOW_BOTTOM, "equipmentWindowBottomFile"},
    {IconPool::ITEM_TYPES, "weaponIconFile"},
    {IconPool::ITEM_TYPES + 1, "headIconFile"},
    {IconPool::ITEM_TYPES + 2, "bodyIconFile"},
    {IconPool::ITEM_TYPES + 3, "handIconFile"},
    {IconPool::ITEM_TYPES + 4, "pocketIconFile"},
    {IconPool::DETAIL_MINI_ICON_BACK, "detailMiniIconBackFile"},
    {IconPool::PROGRESS_ISLAND_1, "missionProgressIsland1File"},
    {IconPool::PROGRESS_ISLAND_2, "missionProgressIsland2File"},
    {IconPool::PROGRESS_ISLAND_3, "missionProgressIsland3File"},
    {IconPool::LIST_WINDOW_TOP, "listWindowTopFile"},
    {IconPool::WINDOW_TOP, "windowTopFile"},
    {IconPool::GOLD, "goldFile"},
    {IconPool::EVENT_ARROW, "eventArrowFile"},
    {IconPool::ZIPFEL, "zipfelFile"},
};

// Indexed by code - BONUS_HEALTH, so BONUS_LUCK, 10 - 6, finds entry 4. The order must match the
// enum.
constexpr const char* bonusKeys[] = {"iconBonusHealthFile",    "iconBonusStaminaFile", "iconBonusPowerFile",
                                     "iconBonusDexterityFile", "iconBonusLuckFile",    "iconBonusSailingFile"};
constexpr int bonusFrames = 6;

// Indexed by ButtonStyle; a new style needs its key at the same place.
constexpr const char* buttonKeys[] = {"okButtonFile",        "cancelButtonFile", "deleteButtonFile",
                                      "buildingsButtonFile", "houseButtonFile",  "treeButtonFile"};

Shared<TiledTextureRegion> region(const char* key, int columns = 1, int rows = 1) {
    return picture(localized(key), columns, rows);
}

} // namespace

Shared<Sprite> IconPool::getIcon(int code) const {
    // Handled apart because its file is named outright, while the table holds keys for localized.
    if (code == FAME)
        return make<Sprite>(0, 0, picture("iconFame.png"));
    for (const Icon& icon : plainIcons)
        if (icon.code == code)
            return make<Sprite>(0, 0, region(icon.key));
    return {};
}

Shared<Sprite> IconPool::getStatisticIcon(int stat) const {
    // STAMINA + 4 is SAILING. Without the lower bound, -1 would give the health icon.
    return stat >= 0 && stat <= SAILING - STAMINA ? getIcon(STAMINA + stat) : nullptr;
}

Shared<AnimatedSprite> IconPool::getSprite(int code, const util::Point& point) const {
    // The ship and the chest stay at 0, 0; the point serves the bonus sheets alone.
    if (code == PROGRESS_EVIL_SHIP)
        return make<AnimatedSprite>(0, 0, region("missionProgressEvilShipFile"));
    if (code == PROGRESS_CHEST)
        return make<AnimatedSprite>(0, 0, region("missionProgressChestFile"));
    if (code < BONUS_HEALTH || code > BONUS_SAILING)
        return {};
    auto sprite = make<AnimatedSprite>(0, 0, region(bonusKeys[code - BONUS_HEALTH], bonusFrames));
    // The position is that of the upper left corner, so half the size is taken off: a sprite 40
    // wide centred on x 100 starts at 80.
    sprite->setPosition(point.getX() - sprite->getWidth() / 2, point.getY() - sprite->getHeight() / 2);
    return sprite;
}

Shared<TiledTextureRegion> IconPool::getButton(int style) const {
    // With six keys, both -1 and 6 end up as the ok button.
    return region(buttonKeys[style >= 0 && style < std::ssize(buttonKeys) ? style : OK_BUTTON]);
}

Shared<TiledTextureRegion> IconPool::getButton() const {
    // Not the ok button, but a picture of its own cut into two rows.
    return region("buttonFile", 1, 2);
}

Shared<TiledTextureRegion> IconPool::getWindow() const {
    return region("windowFile");
}

Shared<TiledTextureRegion> IconPool::getWindowButton() const {
    return region("windowButtonFile");
}

Shared<TiledTextureRegion> IconPool::getListItem() const {
    return region("listItemFile", 1, 2);
}

Shared<TiledTextureRegion> IconPool::getDarkPixel() const {
    // This key has no File ending, unlike most here; it has to match the resource name exactly.
    return region("sceneDarkener");
}

Shared<TiledTextureRegion> IconPool::getBattleMenuButton() const {
    return region("battleMenuButtonFile");
}

Shared<TiledTextureRegion> IconPool::getHudDetailBack() const {
    return region("hudDetailBackFile");
}

Shared<TiledTextureRegion> IconPool::getBuildMenuDarkener() const {
    return region("buildMenuDarkener", 2, 1);
}

Shared<TiledTextureRegion> IconPool::getBuildMenuDetailFrame() const {
    return region("buildMenuDetailFrameFile");
}

Shared<TiledTextureRegion> IconPool::getBuildMenuSelectFrame() const {
    return region("buildMenuSelectFrameFile");
}

Shared<TiledTextureRegion> IconPool::getSeagullTexture() const {
    return region("seagullFile", 12, 1);
}

Shared<Sprite> IconPool::getPirateDetailBar() const {
    return make<Sprite>(0, 0, region("pirateDetailBarFile"));
}

Shared<TiledSprite> IconPool::getPirateSelectionList() const {
    return make<TiledSprite>(0, 0, region("pirateSelectionListFile", 1, 2));
}

Shared<TiledSprite> IconPool::getEmptyPirateSelectionList() const {
    // Like the fame icon, this is a fixed file name that bypasses localized.
    return make<TiledSprite>(0, 0, picture("emptyPirateSelectionList.png", 1, 2));
}

Shared<TiledSprite> IconPool::getListEntry() const {
    return make<TiledSprite>(0, 0, region("listItemThin", 1, 2));
}

} // namespace pools
