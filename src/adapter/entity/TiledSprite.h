#pragma once

#include "adapter/entity/Sprite.h"

/// Shows one tile of a sheet. As seen on the screen, tiles number from the top left, rightwards and then downwards.
class TiledSprite : public Sprite {
public:
    TiledSprite() = default;
    TiledSprite(float x, float y, const Shared<TiledTextureRegion>& region);
    /// Each tile is scaled to width x height.
    TiledSprite(float x, float y, float width, float height, const Shared<TiledTextureRegion>& region);

    /// A number that the sheet lacks is ignored.
    virtual void setCurrentTileIndex(int index);
    const Shared<TiledTextureRegion>& getTextureRegion() const { return region; }

protected:
    int getTileCount() const;
    engine::Rect getTileRect(int index) const;

private:
    Shared<TiledTextureRegion> region;
    engine::Size tileSize;
};
