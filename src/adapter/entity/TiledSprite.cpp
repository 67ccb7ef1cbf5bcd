/*
 * Cuts a sheet into equal tiles and shows one by setting the picture's source rectangle. The
 * constructor works out the tile size from the sheet, and getTileRect relies on it afterwards.
 */
#include "adapter/entity/TiledSprite.h"

#include "engine/Picture.h"

TiledSprite::TiledSprite(float x, float y, const Shared<TiledTextureRegion>& region)
    : Sprite(x, y, region), region(region) {
    // Without a region, or with no columns or rows, the divisions below cannot be done.
    if (getTileCount() == 0)
        return;
    const engine::Size sheet = getNode()->getSize();
    tileSize = {std::floor(sheet.width / float(region->getColumns())),
                std::floor(sheet.height / float(region->getRows()))};
    TiledSprite::setCurrentTileIndex(0);
}

TiledSprite::TiledSprite(float x, float y, float width, float height, const Shared<TiledTextureRegion>& region)
    : TiledSprite(x, y, region) {
    setSize(width, height);
}

void TiledSprite::setCurrentTileIndex(int index) {
    if (index >= 0 && index < getTileCount())
        getPicture()->setSource(getTileRect(index));
}

int TiledSprite::getTileCount() const {
    return region ? std::max(region->getColumns(), 0) * std::max(region->getRows(), 0) : 0;
}

engine::Rect TiledSprite::getTileRect(int index) const {
    // A file's last rows are drawn at the top.
    const int column = index % region->getColumns();
    // With 4 columns and 3 rows, tile 5 is in column 1 and file row 3 - 1 - 1 = 1.
    const int fileRow = region->getRows() - 1 - index / region->getColumns();
    return {float(column) * tileSize.width, float(fileRow) * tileSize.height, tileSize.width, tileSize.height};
}
